#pragma once
// The position of one game: its move table, the board array and the prisoners, and what each row of the
// table does to them. It draws nothing and asks no window: the boards (main, small, printed figure) apply
// rows here and draw what each step reports.
#include <optional>

#include "store/board_array.h"
#include "store/move_table.h"

namespace rupora {

// What applying or taking back a row did to the board.
enum class RowEffect {
    None,      // an empty row, or a point off the board (only in a damaged record)
    Placed,    // a stone now stands on the row's point
    Removed,   // the stone on the row's point has gone
    KeptTaken, // a taking-off counted, its stone left on the board (the print screen's "抜石を盤に残す")
};

class Position {
public:
    MoveTable& moves() { return moves_; }
    const MoveTable& moves() const { return moves_; }
    BoardArray& board() { return board_; }
    const BoardArray& board() const { return board_; }
    // Stones taken off so far, by colour.
    int blackTaken() const { return blackTaken_; }
    int whiteTaken() const { return whiteTaken_; }

    // Every point empty and both counts 0; the move table stays.
    void clearBoard();

    // Applies `row`: a placement puts its stone on; a taking-off takes its stone off (or leaves it, with
    // `keepTaken`) and counts it.
    RowEffect apply(int row, bool keepTaken = false);
    // Takes `row` back: a placement's stone goes; a taking-off's stone comes back and is uncounted.
    RowEffect takeBack(int row);
    // Counts the stone of `row` as taken (or, with `taken` false, no longer taken).
    void countTaken(int row, bool taken);
    // clearBoard, then rows 1 to `limit` applied in order.
    void replay(int limit);

    // The last placement row at or before `row`; row 0 never qualifies.
    std::optional<int> lastPlacementRow(int row) const;
    // The first row from 1 to the last saved row that carries `stoneNo`.
    std::optional<int> savedRowOf(int stoneNo) const;
    // Whether the stone `row` placed still stands on its point.
    bool stands(int row) const;
    // The row's entry, or nothing for a row outside 1 to 440.
    const MoveRow* entry(int row) const;

private:
    MoveTable moves_;
    BoardArray board_;
    int blackTaken_ = 0;
    int whiteTaken_ = 0;
};

} // namespace rupora
