/*
 * Turns clicks into rows of the move table and back. A position in twips becomes a point, and
 * `PlaceOrRemoveStone` writes the row after the current one, moves the current row there and
 * applies it to the board. Captures and handicap stones go through that same function, so they
 * leave the same rows as clicks by hand. The capture and ko questions only read the board and the
 * table, and the answer depends on which row is current.
 */
#include "mainwin/board_entries.h"

#include "board/captures.h"

#include <cmath>

#include "reply/describe_move.h"

namespace rupora {

std::optional<BoardPoint> BoardPointAt(double X, double Y, const BoardGeometry& g) {
    const double reachX = 9.5 * g.pitchX, reachY = 9.5 * g.pitchY;
    // Written as a negated "inside" test, so a position that is not a number is refused as well.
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

    // The last row put this very stone here, so a second click on it is ignored instead of being
    // recorded as a taking-off. Row 0 is left out because it holds the game's number offset, not
    // an entry.
    if (onPoint != kEmptyPoint && r - 1 >= 1 && moves[r - 1].x == point.column && moves[r - 1].y == point.row)
        return {EntryMade::Dropped, current, {}};

    MoveRow entry;
    entry.x = qint16(point.column);
    entry.y = qint16(point.row);
    if (onPoint == kEmptyPoint) {
        const std::optional<int> last = board.SearchLastStoneRow(r - 1);
        entry.kind = u'U';
        // Before the first stone the count starts from row 0. With three handicap stones that row
        // holds -3, so the stones get -2, -1 and 0, and the first move after them is 1.
        entry.stoneNo = qint16(moves[last.value_or(0)].stoneNo + 1);
        // Flags are kept by stone number, not by row, so a taking-off has none to set.
        moves.numberFlags.set(entry.stoneNo, numberFlag);
    } else {
        entry.kind = u'T';
        // The row carries the number of the stone that leaves, and the colour below is therefore
        // that stone's colour.
        entry.stoneNo = onPoint;
    }
    entry.colour = colourOf(entry.stoneNo, moves.colourOffset);
    moves[r] = entry;
    board.setCurrentRow(r);
    board.ApplyEntry(r); // draws the stone or erases it, counts a prisoner

    if (entry.isTakingOff()) return {EntryMade::TakingOff, r, {}};
    // Only after `ApplyEntry` does the board hold the new stone, so the phrases describe the
    // position with it in place.
    return {EntryMade::Placement, r, DescribeMove(board.board(), point.column, point.row)};
}

int TakeOffCapturedStones(MainBoard& board, ScreenMode mode, BoardPoint placed) {
    int taken = 0;
    // The list of captured stones is complete before the first one goes. Searching again after
    // each removal would fail, since the emptied point gives the rest of the group a liberty. A
    // stone that finds the move table full is not counted.
    for (const CapturedStone& stone :
         StonesCapturedBy(board.board(), board.moves().colourOffset, placed.column, placed.row))
        taken += PlaceOrRemoveStone(board, mode, {stone.x, stone.y}, false).made == EntryMade::TakingOff;
    return taken;
}

bool PlacedSuicide(const MainBoard& board, BoardPoint placed) {
    return IsSuicide(board.board(), board.moves().colourOffset, placed.column, placed.row);
}

int HandicapStonesToPlace(const MainBoard& board) {
    const MoveTable& moves = board.moves();
    // The offset is negative for handicap games: -4 asks for four stones. An offset of -1, 0 or
    // above asks for none.
    const int stones = -moves[0].stoneNo;
    return stones >= 2 && moves.lastSavedRow == 0 && board.currentRow() == 0 ? stones : 0;
}

std::vector<BoardPoint> StandardHandicapPoints(int stones) {
    // Upper right, lower left, lower right, upper left; then the centre (odd numbers), the left and right
    // sides (6 and more), the top and bottom sides (8 and 9).
    const BoardPoint upperRight{16, 4}, lowerLeft{4, 16}, lowerRight{16, 16}, upperLeft{4, 4}, centre{10, 10};
    const BoardPoint left{4, 10}, right{16, 10}, top{10, 4}, bottom{10, 16};
    // Order matters, because the stones are numbered as they are placed. From 5 on, an odd count
    // is the even one below it with the centre added last, so 8 is not 7 with one more: it has the
    // top and bottom sides and no centre.
    switch (stones) {
    case 2:
        return {upperRight, lowerLeft};
    case 3:
        return {upperRight, lowerLeft, lowerRight};
    case 4:
        return {upperRight, lowerLeft, lowerRight, upperLeft};
    case 5:
        return {upperRight, lowerLeft, lowerRight, upperLeft, centre};
    case 6:
        return {upperRight, lowerLeft, lowerRight, upperLeft, left, right};
    case 7:
        return {upperRight, lowerLeft, lowerRight, upperLeft, left, right, centre};
    case 8:
        return {upperRight, lowerLeft, lowerRight, upperLeft, left, right, top, bottom};
    case 9:
        return {upperRight, lowerLeft, lowerRight, upperLeft, left, right, top, bottom, centre};
    default:
        return {};
    }
}

int PlaceStandardHandicap(MainBoard& board, ScreenMode mode) {
    int placed = 0;
    // The count is asked once, before the first stone. After it the board no longer stands at row
    // 0 and the answer would be 0.
    for (const BoardPoint p : StandardHandicapPoints(HandicapStonesToPlace(board)))
        placed += PlaceOrRemoveStone(board, mode, p, false).made == EntryMade::Placement;
    return placed;
}

int LeftCapturedStones(const MainBoard& board) {
    return int(CapturedStonesLeft(board.board(), board.moves().colourOffset).size());
}

void TakeOffLeftCapturedStones(MainBoard& board, ScreenMode mode) {
    // Here too the list is made before the first removal, which would otherwise give liberties to
    // the remaining stones.
    for (const CapturedStone& stone : CapturedStonesLeft(board.board(), board.moves().colourOffset))
        PlaceOrRemoveStone(board, mode, {stone.x, stone.y}, false);
}

// To be asked while the placement is still the current row and the stone it takes is still on the
// board; after the capture is taken off, neither the capture search nor the row arithmetic below
// fits.
bool PlacedKoRetake(const MainBoard& board, BoardPoint placed) {
    const BoardArray& points = board.board();
    const MoveTable& moves = board.moves();
    const std::vector<CapturedStone> taken =
        StonesCapturedBy(points, moves.colourOffset, placed.column, placed.row);
    if (taken.size() != 1) return false;
    // The new stone stands alone, its only liberty the point of the stone it takes.
    const qint16 own = points.at(placed.column, placed.row);
    const QChar colour = colourOf(own, moves.colourOffset);
    const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : around) {
        const int x = placed.column + d[0], y = placed.row + d[1];
        if (!onBoard(x, y) || (x == taken[0].x && y == taken[0].y)) continue;
        // An empty neighbour would be a second liberty, and a stone of the same colour would make
        // a larger group; either way it is no ko.
        if (!points.hasStone(x, y) || colourOf(points.at(x, y), moves.colourOffset) == colour) return false;
    }
    // The move before placed that stone and took exactly one stone, on this point.
    const int row = board.currentRow();
    // Say white places at row 40 and takes a stone at row 41, and black plays on the emptied point
    // at row 42. The search from 41 finds row 40, whose point must be the stone black now takes.
    const std::optional<int> before = board.SearchLastStoneRow(row - 1);
    if (!before || moves[*before].x != taken[0].x || moves[*before].y != taken[0].y) return false;
    int takings = 0;
    // Rows between the two placements must be takings on this point. In the example only row 41
    // lies there, so the count is 1. With no taking recorded it stays 0 and the answer is no.
    for (int r = *before + 1; r < row; ++r) {
        if (!moves[r].isTakingOff()) return false;
        if (moves[r].x != placed.column || moves[r].y != placed.row) return false;
        ++takings;
    }
    return takings == 1;
}

// The limit is the last row that must stay: with 30 saved rows the recording screen takes back row
// 31 but refuses at 30.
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
    // The entry is undone while its row is still current. After the step back the next entry is
    // written to this same row.
    board.TakeEntryBack(current);
    board.setCurrentRow(current - 1);
    return true;
}

} // namespace rupora
