#pragma once
// The main board from the keyboard. The board takes the focus (Tab) and shows a square over one point
// while it has it; the arrow keys move the square, Enter and Space press the point as a left click does,
// Delete as a right click does (the window decides what a press means). Assistive technology sees the
// board named "碁盤", described by the position in words (the last move, whose turn) and the point under
// the square with the stone on it ("最後は 12 手目、黒 １６・四、右上隅小目。次は 13 手目、白の番。カーソル
// １６・四、12 番の石"); its points are the cells of a table, and the one under the square has the focus
// (board_points.h), so that a screen reader reads each point the square comes to.
#include <QObject>
#include <QRect>
#include <functional>

#include "board/board_geometry.h"

namespace rupora {

class PictureBox;
class BoardArray;

class BoardCursor : public QObject {
    Q_OBJECT
public:
    // `stones` is what the board shows and `position` the position in words, read for the description
    // while the board has the focus.
    BoardCursor(PictureBox* board, const BoardGeometry& geometry, const BoardArray& stones,
                std::function<QString()> position);
    // The description of the board for assistive technology, as set now.
    QString description() const;

    int column() const { return column_; }
    int row() const { return row_; }
    PictureBox* board() const { return board_; }
    // The point (column, row) and what stands there: "１６・四、12 番の石", "１０・十、空き".
    QString pointInWords(int column, int row) const;
    // The square of the point on the board, in pixels.
    QRect pointRect(int column, int row) const;

Q_SIGNALS:
    // The point under the square pressed: `button` 1 for the left button (Enter, Space), 2 for the right
    // one (Delete); x and y its place on the picture in twips, as a mouse press gives them.
    void pressed(int button, double x, double y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(bool shown, bool moved = false);

    PictureBox* board_;
    BoardGeometry geometry_;
    const BoardArray& stones_;
    std::function<QString()> position_;
    int column_ = 10;
    int row_ = 10;
};

} // namespace rupora
