/*
 * A line edit with two extra behaviours that can be set independently: selecting its whole text on
 * focus and click, and showing its text down a column. The base class keeps the text, cursor and
 * selection in both cases. In a column, painting, clicks and the up and down keys are handled
 * here, in steps of one em per character.
 */
#include "address/address_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "address/vertical_text.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"

namespace rupora {

AddressBox::AddressBox(bool selectOnFocus, QWidget* parent)
    : QLineEdit(parent), selectOnFocus_(selectOnFocus) {}

void AddressBox::focusInEvent(QFocusEvent* event) {
    // The base class runs first, so that its own handling of the focus can't undo the selection
    // made after it.
    QLineEdit::focusInEvent(event);
    if (selectOnFocus_) selectAll();
}

void AddressBox::setColumn(std::optional<SurfaceFont> font) {
    if (column_ == font) return;
    column_ = std::move(font);
    update();
}

void AddressBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (column_) {
        // An em is the font size in twips, 20 to a point: 13.5 points give 270. The click's
        // distance down is rounded to the nearest character boundary, so 1.6 ems puts the cursor
        // after the second character.
        const double em = column_->points * 20;
        setCursorPosition(int(std::lround(event->position().y() * TwipsPerPixel() / em)));
    }
    if (selectOnFocus_) selectAll();
    Q_EMIT clicked();
}

void AddressBox::keyPressEvent(QKeyEvent* event) {
    static constexpr int kLayoutKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                          Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    // The keypad flag is masked out, so arrows that carry it match too; Alt with Shift or Ctrl
    // does not.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
        std::ranges::find(kLayoutKeys, event->key()) != std::end(kLayoutKeys)) {
        Q_EMIT layoutKey(event->key());
        return;
    }
    if (column_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        cursorForward(event->modifiers() & Qt::ShiftModifier, event->key() == Qt::Key_Down ? 1 : -1);
        return;
    }
    // Selecting first makes the typed character replace the old one. Backspace and other control
    // characters are not printable and leave the selection as it is.
    if (selectOnFocus_ && !event->text().isEmpty() && event->text().front().isPrint()) selectAll();
    QLineEdit::keyPressEvent(event);
}

void AddressBox::inputMethodEvent(QInputMethodEvent* event) {
    preedit_ = event->preeditString();
    if (column_) update();
    if (!selectOnFocus_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends without a character in this box.
    QInputMethodEvent ended(event->preeditString(), event->attributes());
    // The copy carries no commit string, so the base class updates its composition without
    // inserting anything. The original event is accepted separately, since the base class never
    // sees it.
    QLineEdit::inputMethodEvent(&ended);
    event->accept();
    Q_EMIT committed(event->commitString());
}

void AddressBox::paintEvent(QPaintEvent* event) {
    if (!column_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    PainterSurface column(painter, PainterSurface::Kind::Screen);
    const int cursor = cursorPosition();
    // The composed text is spliced in at the cursor, though it isn't part of text() yet: "AB" with
    // the cursor at 1 and "x" being composed shows "AxB".
    const QString shown = text().left(cursor) + preedit_ + text().mid(cursor);
    const Colour black{0, 0, 0};
    DrawColumn(column, kTwipsPerPixel, 0, shown, *column_, black);
    const double em = column_->points * 20;
    const double across = PxF(em + 2 * kTwipsPerPixel);
    if (!preedit_.isEmpty()) {
        const double x = across - 1.5;
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        // With the cursor at 2 and three characters being composed, the line runs from 2 to 5 ems
        // down.
        painter.drawLine(QPointF(x, PxF(cursor * em)), QPointF(x, PxF((cursor + preedit_.size()) * em)));
    }
    if (hasFocus()) {
        const double y = PxF((cursor + preedit_.size()) * em);
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawLine(QPointF(1, y), QPointF(across - 1, y));
    }
}

} // namespace rupora
