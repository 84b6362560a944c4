/*
 * Gives a window that takes the main window's place a fixed size and the main window's position.
 * The height is chosen at construction from the screen's height. Leaving hides the window, brings
 * the main one back and then emits returned().
 */
#include "platform/secondary_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "platform/twips.h"

namespace rupora {
namespace {

constexpr int kTallWindowHeight = 9255;
constexpr int kShortWindowHeight = 9000;

// With no screen to ask, the result is one above the limit, so the strict comparison in the
// constructor picks the tall window.
int ScreenHeight(const QWidget* mainWindow, std::optional<QSize> screenPixels) {
    if (screenPixels) return screenPixels->height();
    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : kShortScreenPixels + 1;
}

} // namespace

SecondaryWindow::SecondaryWindow(Platform& platform, QWidget* mainWindow, QWidget* parent,
                                 std::optional<QSize> screenPixels)
    : QWidget(parent, Qt::Window), platform_(platform), mainWindow_(mainWindow),
      tallScreen_(ScreenHeight(mainWindow, screenPixels) > kShortScreenPixels) {}

void SecondaryWindow::sizeAndPlace() {
    setFixedSize(Px(kWindowWidth), Px(tallScreen_ ? kTallWindowHeight : kShortWindowHeight));
    if (mainWindow_) move(mainWindow_->pos());
}

void SecondaryWindow::leave() {
    hide();
    if (mainWindow_) {
        mainWindow_->show();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    Q_EMIT returned();
}

void SecondaryWindow::tell(const Notice& notice) {
    platform_.boxes.show(notice.prompt, notice.title, MsgButtons::Ok, MsgIcon::None, this);
}

bool SecondaryWindow::confirm(const Notice& notice, MsgIcon icon) {
    return platform_.boxes.show(notice.prompt, notice.title, MsgButtons::OkCancel, icon, this) ==
           MsgAnswer::Ok;
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring a minimised window can also send a show event, a spontaneous one, which does not
    // run Form_Activate() again.
    if (!event->spontaneous()) Form_Activate();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    // A close from the window's frame is refused and only hides the window through leave(); a
    // close() from the program goes on to QWidget.
    if (event->spontaneous()) {
        event->ignore();
        leave();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace rupora
