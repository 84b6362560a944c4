#pragma once
// A label used as a button: it reports clicks and the mouse moving over it. From the keyboard it is a
// button too: it takes the focus, Enter and Space press it, it may have a shortcut (named in its tooltip),
// and assistive technology sees a button named by its caption that can be pressed.
//
// A label that takes the focus lays its caption out in a text document of its own, and paints it from
// there. QLabel makes that document when the label is polished, before its window is mapped, which
// loaded the menu's two bold fonts then; a ClickLabel makes it at its first paint instead, so that the
// window is mapped first and the caption is painted as before.
#include <QLabel>

class QKeySequence;

namespace rupora {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // `keys` anywhere in the label's window presses it; the tooltip names them.
    void setShortcut(const QKeySequence& keys);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
    bool laidOut_ = false; // the caption's document is made (see above)
};

} // namespace rupora
