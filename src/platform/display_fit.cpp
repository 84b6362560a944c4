/*
 * Works out by arithmetic alone which display size fits the screen: FitDisplaySize tries each size
 * with MainWindowFits, and its result feeds the message text.
 */
#include "platform/display_fit.h"

#include "store/display_size.h"

namespace rupora {

bool MainWindowFits(const ScreenRoom& screen, int percent) {
    // In device pixels: the window grows with every factor, its frame only with the desktop's.
    const double windowScale = screen.desktopFactor * screen.userFactor * percent / 100.0;
    // With both factors 1, 100 % needs 816 x 669 pixels: 800 x 621 for the window plus the frame.
    const double width =
        windowScale * kWindowWidthTwips / 15.0 + screen.desktopFactor * kWindowFrameAllowance.width();
    const double height =
        windowScale * kMainWindowHeightTwips / 15.0 + screen.desktopFactor * kWindowFrameAllowance.height();
    return width <= screen.available.width() && height <= screen.available.height();
}

DisplayFit FitDisplaySize(const ScreenRoom& screen, std::optional<int> stored) {
    DisplayFit fit;
    fit.stored = stored;
    fit.largest = kDisplaySizes.front();
    // The last size that fits wins, so kDisplaySizes must ascend.
    for (int percent : kDisplaySizes)
        if (MainWindowFits(screen, percent)) fit.largest = percent;
    // Without a stored size this is 100, even where larger ones fit.
    fit.used = std::min(stored.value_or(100), fit.largest);
    return fit;
}

QString LoweredDisplaySizeText(const DisplayFit& fit) {
    if (!fit.lowered()) return {};
    return QStringLiteral("画面の大きさ %1 % ではウィンドウが画面に収まらないため、%2 % で表示しています。")
        .arg(*fit.stored)
        .arg(fit.used);
}

} // namespace rupora
