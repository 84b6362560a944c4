#pragma once
// A label used as a button: it reports clicks and the mouse moving over it. From the keyboard it is a
// button too: it takes the focus, Enter and Space press it, it may have a shortcut (named in its tooltip),
// and assistive technology sees a button named by its caption that can be pressed.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace rupora
