#pragma once
// Which display size the windows are drawn at. The size chosen on the registration window (100 … 200 %,
// store/display_size.h) multiplies the scaling the desktop and the user have already set (the desktop's
// device-pixel ratio from Xft.dpi or the Wayland output, QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR); it
// never replaces it. A size whose main window would not fit the screen's available area is not used: the
// program takes the largest size, up to the stored one, that fits, and the options offer only those.
#include <QSize>
#include <QString>
#include <optional>

namespace rupora {

// Every window of the program is this wide, in twips: the main window and the windows laid over it.
inline constexpr int kWindowWidthTwips = 12000;
// The main window's height at the program's own size (100 %), in twips: its full layout, with the top
// number strip.
inline constexpr int kMainWindowHeightTwips = 9315;
// Room kept for the frame the window manager puts around a window (title bar and borders), in pixels at
// the desktop's scaling: the frame is not known before the window is shown.
inline constexpr QSize kWindowFrameAllowance{16, 48};

// The screen as the program finds it at start.
struct ScreenRoom {
    QSize available;          // the screen's available area (without the desktop's panels), in device pixels
    double desktopFactor = 1; // the desktop's own scaling: Xft.dpi, QT_SCREEN_SCALE_FACTORS, the output scale
    double userFactor = 1;    // the user's own QT_SCALE_FACTOR
};

struct DisplayFit {
    int used = 100;            // the size every window is drawn at in this run
    int largest = 200;         // the largest size whose main window fits the screen: the sizes offered
    std::optional<int> stored; // the size in DisplaySize.dat, when there is one
    bool lowered() const { return stored && *stored > used; }
};

// Whether the main window at `percent` fits the screen's available area, frame included.
bool MainWindowFits(const ScreenRoom& screen, int percent);

// The size used and the sizes offered, for the stored size. 100 % is always used when nothing fits.
DisplayFit FitDisplaySize(const ScreenRoom& screen, std::optional<int> stored);

// What the main window says once at start when the stored size did not fit.
QString LoweredDisplaySizeText(const DisplayFit& fit);

} // namespace rupora
