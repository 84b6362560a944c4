#pragma once
// A one-line text box on the address card. It reports a mouse press (the address fields become the
// selected field by a click); a postal-code box (`selectOnFocus`) selects its character whenever it gets
// the focus or is clicked, and a typed character always replaces the one it holds. What an input method
// commits into a postal-code box is not cut to the box's one character: it is handed on whole
// (`committed`) for the window to spread over the boxes.
#include <QLineEdit>

namespace rupora {

class AddressBox : public QLineEdit {
    Q_OBJECT
public:
    AddressBox(bool selectOnFocus, QWidget* parent);

Q_SIGNALS:
    void clicked();
    // A postal-code box was given text by an input method; the box took none of it.
    void committed(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool selectOnFocus_;
};

} // namespace rupora
