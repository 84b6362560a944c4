#include "board/small_board.h"

#include <algorithm>

#include "store/record_file.h"

namespace rupora {

SmallStoneNumberPlace smallStoneNumberPlace(int n) {
    if (n < 10) return {80, 64, 8};
    if (n < 100) return {112, 64, 8};
    return {154, 56, 7};
}

SmallBoard::SmallBoard(Surface& picture, const SettingsValues& settings)
    : settings_(settings), painter_(picture, geometry_) {}

void SmallBoard::LoadRecordRows(const QString& path) {
    // The reader empties the table first; the board is never oriented and shows no number flags.
    ReadRecord(path, position_.moves(), 0, false);
}

void SmallBoard::DrawEmptySmallBoard() {
    position_.clearBoard();
    // The picture's own background is the board colour too: the fill covers it whole.
    painter_.emptyBoard(boardColour(), boardColour());
}

void SmallBoard::ReplayRows(int limit) {
    DrawEmptySmallBoard();
    limit = std::min(limit, kLastRow);
    for (int row = 1; row <= limit; ++row) {
        const RowEffect effect = position_.apply(row);
        const MoveRow& e = moves()[row];
        if (effect == RowEffect::Placed)
            StoneOn(e.x, e.y, e.stoneNo);
        else if (effect == RowEffect::Removed)
            StoneOff(e.x, e.y);
    }
}

void SmallBoard::StoneOn(int x, int y, int stoneNo) {
    const SmallStoneNumberPlace at = smallStoneNumberPlace(stoneNo);
    painter_.numberedStone(
        x, y, stoneNo, moves().colourOffset,
        StoneNumberLook{at.left, at.up, SurfaceFont{kSmallBoardFontFamily, at.points, false}});
}

void SmallBoard::StoneOff(int x, int y) {
    painter_.erase(x, y, boardColour(), board());
}

void SmallBoard::Patching(int x, int y) {
    painter_.outline(x, y, board());
}

std::optional<int> SmallBoard::SearchLastStoneRow(int row) const {
    return position_.lastPlacementRow(row);
}

void SmallBoard::MarkLastMove(int x, int y) {
    painter_.lastMoveMark(x, y);
}

void SmallBoard::ShowFinalPosition() {
    ReplayRows(moves().lastSavedRow);
    // As on the main board, the mark goes only on a stone that still stands: a red bar on an empty point
    // would tell of a stone that is not there.
    if (const std::optional<int> row = SearchLastStoneRow(moves().lastSavedRow);
        row && position_.stands(*row))
        MarkLastMove(moves()[*row].x, moves()[*row].y);
}

void SmallBoard::ShowNoGame() {
    position_.moves().clear();
    DrawEmptySmallBoard();
}

} // namespace rupora
