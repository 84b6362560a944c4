#include "mainwin/board_entries.h"

#include "board/captures.h"

#include <cmath>

#include "reply/describe_move.h"

namespace rupora {

std::optional<BoardPoint> BoardPointAt(double X, double Y, const BoardGeometry& g) {
    const double reachX = 9.5 * g.pitchX, reachY = 9.5 * g.pitchY;
    if (!(X > g.centreX - reachX && X < g.centreX + reachX && Y > g.centreY - reachY &&
          Y < g.centreY + reachY))
        return std::nullopt;
    const int column = int(std::floor((X - g.centreX) / g.pitchX + 0.5)) + 10;
    const int row = int(std::floor((Y - g.centreY) / g.pitchY + 0.5)) + 10;
    if (!onBoard(column, row)) return std::nullopt;
    return BoardPoint{column, row};
}

ClickEntry PlaceOrRemoveStone(MainBoard& board, ScreenMode mode, BoardPoint point, bool numberFlag) {
    const int current = board.currentRow();
    if (mode == ScreenMode::Print || current >= kLastRow || !onBoard(point.column, point.row)) return {};
    MoveTable& moves = board.moves();
    const int r = current + 1;
    const qint16 onPoint = board.board().at(point.column, point.row);

    if (onPoint != kEmptyPoint && r - 1 >= 1 && moves[r - 1].x == point.column && moves[r - 1].y == point.row)
        return {EntryMade::Dropped, current, {}};

    MoveRow entry;
    entry.x = qint16(point.column);
    entry.y = qint16(point.row);
    if (onPoint == kEmptyPoint) {
        const std::optional<int> last = board.SearchLastStoneRow(r - 1);
        entry.kind = u'U';
        entry.stoneNo = qint16(moves[last.value_or(0)].stoneNo + 1);
        moves.numberFlags.set(entry.stoneNo, numberFlag);
    } else {
        entry.kind = u'T';
        entry.stoneNo = onPoint;
    }
    entry.colour = colourOf(entry.stoneNo, moves.colourOffset);
    moves[r] = entry;
    board.setCurrentRow(r);
    board.ApplyEntry(r); // draws the stone or erases it, counts a prisoner

    if (entry.isTakingOff()) return {EntryMade::TakingOff, r, {}};
    return {EntryMade::Placement, r, DescribeMove(board.board(), point.column, point.row)};
}

int TakeOffCapturedStones(MainBoard& board, ScreenMode mode, BoardPoint placed) {
    int taken = 0;
    for (const CapturedStone& stone :
         StonesCapturedBy(board.board(), board.moves().colourOffset, placed.column, placed.row))
        taken += PlaceOrRemoveStone(board, mode, {stone.x, stone.y}, false).made == EntryMade::TakingOff;
    return taken;
}

bool PlacedSuicide(const MainBoard& board, BoardPoint placed) {
    return IsSuicide(board.board(), board.moves().colourOffset, placed.column, placed.row);
}

bool TakeBackLastEntry(MainBoard& board, ScreenMode mode) {
    int limit = 0;
    switch (mode) {
    case ScreenMode::Recording:
        limit = board.moves().lastSavedRow;
        break;
    case ScreenMode::Review:
        limit = 1;
        break;
    case ScreenMode::Print:
        return false;
    }
    const int current = board.currentRow();
    if (current <= limit) return false;
    board.TakeEntryBack(current);
    board.setCurrentRow(current - 1);
    return true;
}

} // namespace rupora
