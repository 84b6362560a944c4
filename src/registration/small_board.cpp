#include "registration/small_board.h"

#include <algorithm>

#include "store/field_reader.h"
#include "store/record_file.h"

namespace rupora {

SmallStoneNumberPlace smallStoneNumberPlace(int n) {
    if (n < 10) return {80, 64, 8};
    if (n < 100) return {112, 64, 8};
    return {154, 56, 7};
}

SmallBoard::SmallBoard(Surface& picture, const SettingsValues& settings)
    : picture_(picture), settings_(settings), painter_(picture, geometry_) {}

void SmallBoard::LoadRecordRows(const QString& path) {
    // The reader empties the table first; the board is never oriented and shows no number flags.
    ReadRecord(path, moves_, 0, false);
}

void SmallBoard::DrawEmptySmallBoard() {
    board_.clear();
    // The picture's own background is the board colour too: the fill covers it whole.
    painter_.emptyBoard(boardColour(), boardColour());
}

void SmallBoard::ReplayRows(int last) {
    DrawEmptySmallBoard();
    last = std::min(last, kLastRow);
    for (int r = 1; r <= last; ++r) {
        const MoveRow& row = moves_[r];
        if (row.isPlacement()) {
            board_.set(row.x, row.y, row.stoneNo);
            StoneOn(row.x, row.y, row.stoneNo);
        } else if (row.isTakingOff()) {
            board_.set(row.x, row.y, kEmptyPoint);
            StoneOff(row.x, row.y);
        }
    }
}

void SmallBoard::StoneOn(int x, int y, int n) {
    const bool white = n > 0 && (n + moves_.colourOffset) % 2 == 0;
    painter_.stone(x, y, white ? kWhite : kBlack);
    if (n <= 0) return;
    const SmallStoneNumberPlace at = smallStoneNumberPlace(n);
    picture_.text(geometry_.px(x) - at.left, geometry_.py(y) - at.up, numberText(n),
                  SurfaceFont{kSmallBoardFontFamily, at.points, false}, white ? kBlack : kWhite);
}

void SmallBoard::StoneOff(int x, int y) {
    painter_.erase(x, y, boardColour(), board_);
}

void SmallBoard::Patching(int x, int y) {
    painter_.outline(x, y, board_);
}

std::optional<int> SmallBoard::SearchLastStoneRow(int r) const {
    for (r = std::min(r, kLastRow); r >= 0; --r)
        if (moves_[r].isPlacement()) return r;
    return std::nullopt;
}

void SmallBoard::MarkLastMove(int x, int y) {
    painter_.lastMoveMark(x, y);
}

void SmallBoard::ShowFinalPosition() {
    ReplayRows(moves_.lastSavedRow);
    // As on the main board, the mark goes only on a stone that still stands: a red bar on an empty point
    // would tell of a stone that is not there.
    if (const std::optional<int> r = SearchLastStoneRow(moves_.lastSavedRow)) {
        const MoveRow& row = moves_[*r];
        if (board_.at(row.x, row.y) == row.stoneNo) MarkLastMove(row.x, row.y);
    }
}

void SmallBoard::ShowNoGame() {
    moves_.clear();
    DrawEmptySmallBoard();
}

} // namespace rupora
