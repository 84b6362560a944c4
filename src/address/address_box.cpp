#include "address/address_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace rupora {

AddressBox::AddressBox(bool selectOnFocus, QWidget* parent)
    : QLineEdit(parent), selectOnFocus_(selectOnFocus) {}

void AddressBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (selectOnFocus_) selectAll();
}

void AddressBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnFocus_) selectAll();
    Q_EMIT clicked();
}

void AddressBox::keyPressEvent(QKeyEvent* event) {
    if (selectOnFocus_ && !event->text().isEmpty() && event->text().front().isPrint()) selectAll();
    QLineEdit::keyPressEvent(event);
}

void AddressBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!selectOnFocus_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends without a character in this box.
    QInputMethodEvent ended(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&ended);
    event->accept();
    Q_EMIT committed(event->commitString());
}

} // namespace rupora
