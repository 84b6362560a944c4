/*
 * Tries the asker's window, the active window and the active modal widget in turn, then scans the
 * visible top-level windows.
 */
#include "platform/asking_window.h"

#include <QApplication>
#include <QWidget>

namespace rupora {

QWidget* AskingWindow(const QObject* asker) {
    if (const auto* widget = qobject_cast<const QWidget*>(asker)) return widget->window();
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        if (w->windowModality() != Qt::NonModal) return w;
        // With a parentless window and a child window both shown, the child wins in whichever
        // order they are listed.
        if (!shown || w->parentWidget()) shown = w; // a window over another before that one
    }
    // Null when the scan found no window to take.
    return shown;
}

} // namespace rupora
