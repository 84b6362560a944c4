#include "window_kit/secondary_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "access/accessible_names.h"
#include "access/cramped_controls.h"
#include "access/enter_presses_buttons.h"
#include "access/visual_tab_order.h"
#include "drawing/twips.h"
#include "platform/display_fit.h"
#include "window_kit/window_zoom.h"

namespace rupora {
namespace {

constexpr int kTallWindowHeight = 9255;
constexpr int kShortWindowHeight = 9000;

int ScreenHeight(const QWidget* mainWindow, std::optional<QSize> screenPixels) {
    if (screenPixels) return screenPixels->height();
    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : kShortScreenPixels + 1;
}

} // namespace

SecondaryWindow::SecondaryWindow(Platform& platform, QWidget* mainWindow, QWidget* parent,
                                 std::optional<QSize> screenPixels)
    : QWidget(parent, Qt::Window), platform_(platform), mainWindow_(mainWindow),
      tallScreen_(TallScreen(ScreenHeight(mainWindow, screenPixels))) {
    // The window lies over the main window and takes its place until it is left: the main window takes
    // no input meanwhile, on desktops that place the window elsewhere (Wayland) too.
    if (mainWindow) setWindowModality(Qt::WindowModal);
}

void SecondaryWindow::sizeAndPlace() {
    // Grows with the screen: resized or maximised, the layout follows at the zoom that fits.
    MakeZoomable(
        this, tallScreen_ ? kTallWindowHeight : kShortWindowHeight, [this] { zoomChanged(); }, mainWindow_);
    if (mainWindow_) move(mainWindow_->pos());
}

void SecondaryWindow::setBackButton(QAbstractButton* button) {
    backButton_ = button;
}

bool SecondaryWindow::pressBack() {
    if (!backButton_ || !backButton_->isVisible() || !backButton_->isEnabled()) return false;
    backButton_->click();
    return true;
}

// As a dialog does: Esc that no control took (a field, a list) reaches the window.
void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && pressBack()) return;
    QWidget::keyPressEvent(event);
}

void SecondaryWindow::leave() {
    // Asked while this window still has the keyboard, as a message box does (QtMessageBoxes): under
    // Wayland only then can the compositor be asked to hand it to the main window; X11 is asked again.
    if (mainWindow_) mainWindow_->activateWindow();
    hide();
    if (mainWindow_) {
        mainWindow_->show();
        FitZoomToWindow(mainWindow_);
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

bool SecondaryWindow::confirmDiscarding(const Notice& notice, MsgIcon icon) {
    return platform_.boxes.show(notice.prompt, notice.title, MsgButtons::OkCancelSafe, icon, this) ==
           MsgAnswer::Ok;
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!prepared_) {
        if (!keepTabOrder_) SetVisualTabOrder(this, tabColumns_);
        NameFromCaptions(this);
        LetEnterPressButtons(this);
        DrawCrampedControlsCompact(this);
        prepared_ = true;
    }
    if (!event->spontaneous()) Form_Activate();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        leave();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace rupora
