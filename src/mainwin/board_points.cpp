/*
 * Gives assistive technology a cell for each point of the board, made when first asked for and
 * kept until the board's interface goes. ExposeBoardPoints hangs the cursor on the board widget as
 * a property, where the factory finds it when Qt wants an interface; before that,
 * FocusPointUnderCursor does nothing. A cell stores only its board and coordinates and asks the
 * cursor anew for its name, rectangle and focus, so a cell once made needs no updating as the
 * position changes.
 */
#include "mainwin/board_points.h"

#include <QLatin1StringView>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "access/accessible_roles.h"
#include "drawing/picture_box.h"
#include "mainwin/board_cursor.h"

namespace rupora {
namespace {

constexpr char kCursorProperty[] = "rupora_boardCursor";

// One point of the board: its cell in the table.
class PointInterface : public QAccessibleInterface {
public:
    PointInterface(QWidget* board, int column, int row) : board_(board), column_(column), row_(row) {}

    bool isValid() const override { return board_ && board(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const BoardInterface* b = board();
        return t == QAccessible::Name && b ? b->cursor().pointInWords(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // In screen coordinates, as Qt expects; the cursor's rectangle is in the board widget's own.
    QRect rect() const override {
        const BoardInterface* b = board();
        if (!b) return {};
        const QRect r = b->cursor().pointRect(column_, row_);
        return QRect(board_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        const BoardInterface* b = board();
        s.focused = b && board_->hasFocus() && b->cursor().column() == column_ && b->cursor().row() == row_;
        s.invisible = !board_ || !board_->isVisible();
        return s;
    }

private:
    // Looked up at each call; null when the widget is gone or its interface is of another type, so
    // callers test it.
    const BoardInterface* board() const {
        return dynamic_cast<const BoardInterface*>(QAccessible::queryAccessibleInterface(board_));
    }

    QPointer<QWidget> board_;
    int column_;
    int row_;
};

// Null leaves the object to Qt's other factories: one of another class, or a PictureBox that
// carries no cursor.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className != QLatin1StringView(PictureBox::staticMetaObject.className())) return nullptr;
    auto* cursor = qobject_cast<BoardCursor*>(object->property(kCursorProperty).value<QObject*>());
    return cursor ? new BoardInterface(static_cast<QWidget*>(object), *cursor) : nullptr;
}

} // namespace

// The cursor is held by reference and must outlive the interface.
BoardInterface::BoardInterface(QWidget* board, const BoardCursor& cursor)
    : QAccessibleWidget(board, QAccessible::Table), cursor_(cursor) {}

// Once registered, the cells belong to Qt's accessibility cache and are deleted through it by id;
// 0 marks a point never asked for.
BoardInterface::~BoardInterface() {
    for (QAccessible::Id id : cells_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* BoardInterface::point(int column, int row) const {
    if (column < 1 || column > kLines || row < 1 || row > kLines) return nullptr;
    // Row by row from 0: column 16, row 4 is (4 - 1) * 19 + 16 - 1 = 72, which child() turns back
    // into 72 % 19 + 1 = 16 and 72 / 19 + 1 = 4.
    QAccessible::Id& id = cells_[(row - 1) * kLines + column - 1];
    if (!id) id = QAccessible::registerAccessibleInterface(new PointInterface(widget(), column, row));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardInterface::child(int index) const {
    return index >= 0 && index < kPoints ? point(index % kLines + 1, index / kLines + 1) : nullptr;
}

int BoardInterface::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = child ? QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)) : 0;
    const auto found = std::find(cells_.begin(), cells_.end(), id);
    // A null child has id 0, which the search would match at the first cell not yet made, so the
    // id is tested too.
    return id && found != cells_.end() ? int(found - cells_.begin()) : -1;
}

// Takes screen coordinates; a place inside no point's rectangle gives null.
QAccessibleInterface* BoardInterface::childAt(int x, int y) const {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int row = 1; row <= kLines; ++row)
        for (int column = 1; column <= kLines; ++column)
            if (cursor_.pointRect(column, row).contains(at)) return point(column, row);
    return nullptr;
}

QAccessibleInterface* BoardInterface::focusChild() const {
    return widget()->hasFocus() ? point(cursor_.column(), cursor_.row()) : nullptr;
}

void ExposeBoardPoints(BoardCursor* cursor) {
    QAccessible::installFactory(BoardFactory);
    // Set before the renewal, since the factory makes a BoardInterface only when it finds the
    // cursor here.
    cursor->board()->setProperty(kCursorProperty, QVariant::fromValue<QObject*>(cursor));
    RenewAccessibleInterface(cursor->board(), QAccessible::Table);
}

void FocusPointUnderCursor(const BoardCursor& cursor) {
    const auto* board = dynamic_cast<BoardInterface*>(QAccessible::queryAccessibleInterface(cursor.board()));
    // point() makes the cell if this is its first use, so the event has an interface to name.
    if (QAccessibleInterface* cell = board ? board->point(cursor.column(), cursor.row()) : nullptr) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        SendAccessibleEvent(focused);
    }
}

} // namespace rupora
