#pragma once
// A one-line text box on the address card. It reports a mouse press (the address fields become the
// selected field by a click); a postal-code box (`selectOnFocus`) selects its character whenever it gets
// the focus or is clicked, and a typed character always replaces the one it holds.
#include <QLineEdit>

namespace rupora {

class AddressBox : public QLineEdit {
    Q_OBJECT
public:
    AddressBox(bool selectOnFocus, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectOnFocus_;
};

} // namespace rupora
