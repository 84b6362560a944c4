/*
 * Moves a board forward and back along its move table, updating the board array and both prisoner
 * counts as it goes. Rows count from 1, and a row outside the table has no effect. Stepping writes
 * a point without looking at what stands there, so rows must be taken back in the reverse of the
 * order they were applied.
 */
#include "board/position.h"

#include <algorithm>

namespace rupora {

const MoveRow* Position::entry(int row) const {
    return row >= 1 && row <= kLastRow ? &moves_[row] : nullptr;
}

void Position::clearBoard() {
    board_.clear();
    blackTaken_ = whiteTaken_ = 0;
}

RowEffect Position::apply(int row, bool keepTaken) {
    const MoveRow* e = entry(row);
    if (!e || !onBoard(e->x, e->y)) return RowEffect::None; // the reader keeps such rows out
    if (e->isPlacement()) {
        board_.set(e->x, e->y, e->stoneNo);
        return RowEffect::Placed;
    }
    if (!e->isTakingOff()) return RowEffect::None;
    // Counting comes before the keepTaken exit, so a stone left on the board still adds to the
    // prisoners.
    countTaken(row, true);
    if (keepTaken) return RowEffect::KeptTaken;
    board_.set(e->x, e->y, kEmptyPoint);
    return RowEffect::Removed;
}

RowEffect Position::takeBack(int row) {
    const MoveRow* e = entry(row);
    if (!e || !onBoard(e->x, e->y)) return RowEffect::None;
    if (e->isPlacement()) {
        board_.set(e->x, e->y, kEmptyPoint);
        return RowEffect::Removed;
    }
    if (!e->isTakingOff()) return RowEffect::None;
    board_.set(e->x, e->y, e->stoneNo);
    countTaken(row, false);
    return RowEffect::Placed;
}

void Position::countTaken(int row, bool taken) {
    const MoveRow* e = entry(row);
    if (!e) return;
    int& count = colourOf(e->stoneNo, moves_.colourOffset) == u'B' ? blackTaken_ : whiteTaken_;
    count += taken ? 1 : -1;
}

void Position::replay(int limit) {
    clearBoard();
    limit = std::min(limit, kLastRow);
    for (int row = 1; row <= limit; ++row)
        apply(row);
}

std::optional<int> Position::lastPlacementRow(int row) const {
    for (int i = std::min(row, kLastRow); i >= 1; --i)
        if (moves_[i].isPlacement()) return i;
    return std::nullopt;
}

std::optional<int> Position::savedRowOf(int stoneNo) const {
    // The stored row is forced into range because it bounds direct indexing below; at 0 the search
    // finds nothing.
    const int last = std::clamp<int>(moves_.lastSavedRow, 0, kLastRow);
    for (int i = 1; i <= last; ++i)
        if (moves_[i].stoneNo == stoneNo) return i;
    return std::nullopt;
}

bool Position::stands(int row) const {
    const MoveRow* e = entry(row);
    // Compares stone numbers, not mere occupancy: another stone played later on the same point
    // gives false.
    return e && e->isPlacement() && board_.at(e->x, e->y) == e->stoneNo;
}

} // namespace rupora
