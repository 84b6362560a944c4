#include "platform/display_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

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
        // Qt's logical pixels are device pixels divided by every factor in force: the desktop's and,
        // so far, the user's.
        const double ratio = screen->devicePixelRatio();
        room.available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
        room.desktopFactor = ratio / user;
    }
    const DisplayFit fit = FitDisplaySize(room, stored);
    // Qt's own function for this: there is no public one once the application object exists.
    if (fit.used != 100) QHighDpiScaling::setGlobalFactor(GlobalScaleFactor(user, fit.used));
    return fit;
}

} // namespace rupora
