// The program's display-size set-up in a process of its own, on whatever screen the environment gives:
//   display_size_probe STORED   (STORED: 100, 125, 150, 200, or 0 for no stored size)
// puts the size into force as the program does at start, shows a window of the main window's size, and
// prints "used largest scale screenWidth screenHeight windowFits": the scale is every factor together (the
// device-pixel ratio times the program's zoom), the screen's available area is in pixels of the
// program's size (Qt's logical pixels over the zoom).
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "drawing/twips.h"
#include "window_kit/display_scale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int stored = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const rupora::DisplayFit fit =
        rupora::ApplyDisplaySize(stored ? std::optional<int>(stored) : std::nullopt);
    QWidget window;
    window.setFixedSize(rupora::Px(rupora::kWindowWidthTwips), rupora::Px(rupora::kMainWindowHeightTwips));
    window.show();
    const QScreen* screen = window.screen();
    const QRect room = screen->availableGeometry();
    const double zoom = rupora::DisplayZoom();
    std::printf("%d %d %g %d %d %d\n", fit.used, fit.largest, screen->devicePixelRatio() * zoom,
                int(room.width() / zoom), int(room.height() / zoom),
                room.width() >= window.width() && room.height() >= window.height() ? 1 : 0);
    return 0;
}
