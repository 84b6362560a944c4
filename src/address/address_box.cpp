#include "address/address_box.h"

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

} // namespace rupora
