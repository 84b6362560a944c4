/*
 * Lets the keyboard work the board through an event filter on the picture widget. Focus events
 * draw or clear a square, arrow keys shift the stored column and row, and the press keys emit a
 * signal with the point's place in twips. Each time the square is shown, the spoken description is
 * rebuilt from the current position and stones.
 */
#include "mainwin/board_cursor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "board/board_geometry.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "mainwin/board_points.h"
#include "reply/reply_text.h"
#include "store/board_array.h"

namespace rupora {

// The geometry is copied but the stones are held by reference, so they must outlive the cursor,
// which the board owns as its QObject parent.
BoardCursor::BoardCursor(PictureBox* board, const BoardGeometry& geometry, const BoardArray& stones,
                         std::function<QString()> position)
    : QObject(board), board_(board), geometry_(geometry), stones_(stones), position_(std::move(position)) {
    ExposeBoardPoints(this);
    // From Tab only: a click on the board leaves the focus where it is (in the comment, say).
    board->setFocusPolicy(Qt::TabFocus);
    board->setAccessibleName(QStringLiteral("碁盤"));
    board->installEventFilter(this);
}

// Neighbouring squares stay apart: with a pitch of 270 twips, half is 120, so each square is 240
// wide and 30 remain between two. The horizontal pitch sets the height too.
QRect BoardCursor::pointRect(int column, int row) const {
    const double half = geometry_.pitchX / 2 - 15;
    const QRectF square(geometry_.px(column) - half, geometry_.py(row) - half, 2 * half, 2 * half);
    return QRect(qRound(PxF(square.x())), qRound(PxF(square.y())), qRound(PxF(square.width())),
                 qRound(PxF(square.height())));
}

// An empty rectangle clears the mark; the description then stays as last set until the next
// showing.
void BoardCursor::show(bool shown, bool moved) {
    board_->setMark(shown ? pointRect(column_, row_) : QRect());
    if (!shown) return;
    // Read with the board when it takes the focus (the cursor's point is its end). A moved cursor moves
    // the focus to its point, which a screen reader reads.
    board_->setAccessibleDescription(description());
    if (moved) FocusPointUnderCursor(*this);
}

QString BoardCursor::pointInWords(int column, int row) const {
    const QString here = stones_.hasStone(column, row)
                             ? QStringLiteral("%1 番の石").arg(stones_.at(column, row))
                             : QStringLiteral("空き");
    return QStringLiteral("%1・%2、%3").arg(ColumnLabel(column), RowLabel(row), here);
}

QString BoardCursor::description() const {
    return QStringLiteral("%1。カーソル %2").arg(position_(), pointInWords(column_, row_));
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        show(true);
        break;
    case QEvent::FocusOut:
        show(false);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad keys carry their own modifier, so it is ignored; combinations with Shift, Ctrl or
        // Alt go on to the widget.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        const auto move = [this](int dx, int dy) {
            // At an edge the point stays put: Right on column 19 gives 20, clamped to 19.
            column_ = std::clamp(column_ + dx, 1, 19);
            row_ = std::clamp(row_ + dy, 1, 19);
            show(true, true);
        };
        switch (key->key()) {
        case Qt::Key_Left:
            move(-1, 0);
            return true;
        case Qt::Key_Right:
            move(1, 0);
            return true;
        case Qt::Key_Up:
            move(0, -1);
            return true;
        case Qt::Key_Down:
            move(0, 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Delete: {
            // A held key presses once; its repeats are swallowed.
            if (key->isAutoRepeat()) return true;
            const int button = key->key() == Qt::Key_Delete ? 2 : 1;
            Q_EMIT pressed(button, geometry_.px(column_), geometry_.py(row_));
            // Handling the press may have taken the focus away, and then no square may be drawn.
            if (board_->hasFocus()) show(true); // the position changed
            return true;
        }
        default:
            return false;
        }
    }
    default:
        break;
    }
    return false;
}

} // namespace rupora
