#pragma once
// What every window beside the main window shares: it is a window of its own, made at its first showing
// and kept (hidden) for the rest of the run.
//   - Size: kWindowWidthTwips wide, 9255 high, or 9000 on a screen at most 600 pixels high (tallScreen()),
//     at the zoom in force; it can be resized and maximised, its layout following (window_zoom.h).
//   - Place: the main window's top left (its frame's corner), so that it lies over the main window. It is
//     a child window of the main window (the desktop keeps it above) and modal to it: while it is shown
//     the main window takes no input, so that on a desktop that places windows itself (Wayland) the two
//     still act as one window.
//   - Leaving ("戻　る" or the frame's close button): hidden, the main window shown and raised, returned()
//     emitted. The program's own close at its end goes through.
//   - Esc presses the window's "戻　る" (setBackButton), so that leaving by the keyboard asks what the
//     button asks.
//   - Tab follows the visual order (visual_tab_order.h), and controls are named by their captions
//     (accessible_names.h), set at the first showing, when every control is made; a window whose order
//     follows something else says so with keepTabOrder().
//   - Every showing by the program runs Form_Activate (the desktop's restoring of a minimised window does
//     not).
//   - Message boxes: tell() with OK, confirm() with OK and Cancel.
#include <QList>
#include <QSize>
#include <QWidget>
#include <optional>

#include "platform/notice.h"
#include "platform/platform.h"

class QAbstractButton;

namespace rupora {

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is the main window, over which the window is placed and which leaving brings back; with
    // none the window stays where the desktop puts it. `screenPixels` is the size of the screen; without
    // it, that of the main window's screen.
    SecondaryWindow(Platform& platform, QWidget* mainWindow, QWidget* parent,
                    std::optional<QSize> screenPixels = std::nullopt);

    // Runs at every showing by the program.
    virtual void Form_Activate() = 0;

    bool tallScreen() const { return tallScreen_; }
    QWidget* mainWindow() const { return mainWindow_; }

Q_SIGNALS:
    // The window has been left: hidden, and the main window brought back to the front.
    void returned();

protected:
    // The window's size by the screen, at the main window's top left.
    void sizeAndPlace();
    // Runs after the window was laid out again at another zoom or size: what the window places by other
    // means than PlaceTw and MoveTw it places again here.
    virtual void zoomChanged() {}
    // The window keeps the Tab order of its making (the address window's follows the card).
    void keepTabOrder() { keepTabOrder_ = true; }
    // Tab reads the window in columns, each beginning at one of these x (window coordinates).
    void setTabColumns(const QList<int>& starts) { tabColumns_ = starts; }
    // The window's "戻　る": Esc presses it while it can be pressed.
    void setBackButton(QAbstractButton* button);
    // Hides the window, shows and raises the main window, emits returned().
    void leave();
    // Shows a message box with OK.
    void tell(const Notice& notice);
    // Shows a message box with OK and Cancel; whether OK was pressed.
    bool confirm(const Notice& notice, MsgIcon icon = MsgIcon::None);
    // As confirm(), for a question that deletes or throws something away: Cancel is the default button.
    bool confirmDiscarding(const Notice& notice, MsgIcon icon = MsgIcon::None);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Platform& platform_;

private:
    // Presses "戻　る" (setBackButton) if it can be pressed now; whether it was.
    bool pressBack();

    QWidget* mainWindow_;
    bool tallScreen_ = true;
    QAbstractButton* backButton_ = nullptr;
    bool keepTabOrder_ = false;
    QList<int> tabColumns_;
    bool prepared_ = false; // Tab order and names set, at the first showing
};

} // namespace rupora
