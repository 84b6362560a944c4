#pragma once
// A clear frame around the control that the keyboard has just brought the focus to (Tab, Shift+Tab, a
// shortcut, or a window opened or brought back while the keyboard is in use: its first control, the
// check box the focus comes back to), in the palette's highlight colour: the styles' own focus marks are
// faint or missing (a radio button's). A control focused by the mouse, or while the mouse is in use, gets
// none, as in a web browser, so the program looks as designed while it is used with the mouse.
#include <QObject>
#include <QPointer>

class QWidget;

namespace rupora {

class KeyboardFocusFrame : public QObject {
public:
    // Watches every widget of the application; made once at start-up.
    explicit KeyboardFocusFrame(QObject* parent = nullptr);
    // The control framed now; none when the focus went elsewhere or came from the mouse.
    QWidget* framed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame(QWidget* target);

    QPointer<QWidget> frame_;
    QPointer<QWidget> target_;
    bool keyboardInUse_ = false; // the last key press came after the last click
};

} // namespace rupora
