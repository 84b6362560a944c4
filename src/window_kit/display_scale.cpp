#include "window_kit/display_scale.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <cmath>

#include "drawing/twips.h"
#include "window_kit/window_zoom.h"

namespace rupora {

double UserScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

DisplayFit ApplyDisplaySize(std::optional<int> stored) {
    const double user = UserScaleFactor();
    ScreenRoom room;
    room.userFactor = user;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt's logical pixels are device pixels divided by every factor in force: the desktop's and the
        // user's.
        const double ratio = screen->devicePixelRatio();
        room.available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
        room.desktopFactor = ratio / user;
    }
    const DisplayFit fit = FitDisplaySize(room, stored);
    SetDisplayZoom(fit.used / 100.0);
    // The controls that keep the desktop's font (message boxes, the text window, dialogs) grow with the
    // windows; the fonts the program names grow in ToQFont.
    ZoomApplicationFont();
    return fit;
}

} // namespace rupora
