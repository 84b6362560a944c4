#pragma once
// The main board for assistive technology: "碁盤", a table of its 19 × 19 points, each a cell named by
// its point and what stands there ("１６・四、12 番の石", "１０・十、空き"). While the board has the focus,
// the cell under the keyboard cursor has it, so that every move of the cursor is a change of focus, which
// a screen reader reads out (Orca does not read a changed name or description of the focused object
// from Qt 6.4). The board itself keeps its description, the position in words (board_cursor.h).
// The table offers no table interface (rows and columns to walk): with one, Orca reads the whole row of
// 19 points at every move up or down.
#include <QAccessibleWidget>
#include <array>

namespace rupora {

class BoardCursor;

class BoardInterface : public QAccessibleWidget {
public:
    BoardInterface(QWidget* board, const BoardCursor& cursor);
    ~BoardInterface() override;

    // The cell of the point (column, row), 1 … 19 each.
    QAccessibleInterface* point(int column, int row) const;

    int childCount() const override { return kPoints; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    const BoardCursor& cursor() const { return cursor_; }

    static constexpr int kLines = 19;
    static constexpr int kPoints = kLines * kLines;

private:
    const BoardCursor& cursor_;
    mutable std::array<QAccessible::Id, kPoints> cells_{};
};

// The board's interface from now on: made by Qt's accessibility for `cursor`'s board.
void ExposeBoardPoints(BoardCursor* cursor);
// Tells assistive technology that the point under the cursor has the focus.
void FocusPointUnderCursor(const BoardCursor& cursor);

} // namespace rupora
