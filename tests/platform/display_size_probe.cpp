// The program's display-size set-up in a process of its own, on whatever screen the environment gives:
//   display_size_probe STORED   (STORED: 100, 125, 150, 200, or 0 for no stored size)
// puts the size into force as the program does at start, shows a window of the main window's size, and
// prints "used largest devicePixelRatio screenWidth screenHeight windowFits" (the screen's available area
// in Qt's logical pixels).
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "platform/display_scale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int stored = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const rupora::DisplayFit fit =
        rupora::ApplyDisplaySize(stored ? std::optional<int>(stored) : std::nullopt);
    QWidget window;
    window.setFixedSize(rupora::kWindowWidthTwips / 15, rupora::kMainWindowHeightTwips / 15);
    window.show();
    const QScreen* screen = window.screen();
    const QRect room = screen->availableGeometry();
    std::printf("%d %d %g %d %d %d\n", fit.used, fit.largest, screen->devicePixelRatio(), room.width(),
                room.height(), room.width() >= window.width() && room.height() >= window.height() ? 1 : 0);
    return 0;
}
