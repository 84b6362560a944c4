#pragma once
// A label used as a button: it reports clicks and the mouse moving over it. From the keyboard it is a
// button too: it takes the focus, Enter and Space press it, it may have a shortcut (named in its tooltip),
// and assistive technology sees a button named by its caption that can be pressed.
//
// A label that takes the focus paints its caption from a text document (QLabel makes one, with a text
// control, for every label that takes the focus). QLabel made it when the label was polished, before the
// window was mapped, and laid it out there, which loaded the menu's two bold fonts before the map; made
// later, it is laid out first in the application's font, which is the desktop's by then, a font nothing
// shows. A ClickLabel lays its caption out itself, at its first paint, in a document of its own in its
// own font, and paints it as QLabel paints its document, pixel for pixel. Its caption is plain text.
#include <QLabel>
#include <memory>

class QKeySequence;
class QTextDocument;

namespace rupora {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
    ~ClickLabel() override;

    // `keys` anywhere in the label's window presses it; the tooltip names them.
    void setShortcut(const QKeySequence& keys);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The caption laid out in the label's font, across the room it is centred in (see above).
    QTextDocument& caption(int width);

    bool pressed_ = false;
    std::unique_ptr<QTextDocument> caption_;
};

} // namespace rupora
