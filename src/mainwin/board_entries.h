#pragma once
// What a click on the main board does to the game shown: where it falls, the entry it makes (a stone
// placed or a stone taken off), and the right button's take-back of the last entry. No widgets: the
// window hands over the click in twips and shows what comes back.
#include <QStringList>
#include <optional>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_host.h"
#include "board/main_board.h"

namespace rupora {

struct BoardPoint {
    int column = 0; // 1 to 19 from the left
    int row = 0;    // 1 to 19 from the top
    bool operator==(const BoardPoint&) const = default;
};

// The point a click at picture position (X, Y) in twips chooses; nothing when the click lies outside the
// board square (its edges, half a pitch beyond the outer lines, are outside too).
std::optional<BoardPoint> BoardPointAt(double X, double Y,
                                       const BoardGeometry& geometry = BoardGeometry::main());

enum class EntryMade {
    Nothing,   // the print screen, or the move table is full
    Placement, // a stone was placed: a new "U" row
    TakingOff, // a stone was taken off: a new "T" row, counted as a prisoner
    Dropped,   // a click on the stone placed just before: nothing changes
};

struct ClickEntry {
    EntryMade made = EntryMade::Nothing;
    int row = 0;         // the new row (the board's current row now)
    QStringList phrases; // for a placement: the phrases that describe it, the first becomes its comment
};

// PlaceOrRemoveStone: an empty point gets the next stone (its number one above the last placement's,
// its number flag `numberFlag`), an occupied one loses its stone. The new row starts blank, so nothing
// of an entry that was taken back before stays in it. The board's current row moves to the new row
// before anything is returned, so the comment the window then writes belongs to that row.
ClickEntry PlaceOrRemoveStone(MainBoard& board, ScreenMode mode, BoardPoint point, bool numberFlag);

// After a placement on `placed`: every stone of the other colour it leaves without a liberty is taken
// off as a click on it would take it off (a taking-off row each, lowest stone number first). The number
// of stones taken off.
int TakeOffCapturedStones(MainBoard& board, ScreenMode mode, BoardPoint placed);

// Whether the stone just placed on `placed` is a suicide: its group has no liberty and it captured
// nothing.
bool PlacedSuicide(const MainBoard& board, BoardPoint placed);

// The handicap stones a game's header asks for (its stone-number offset), when its record holds no entry
// yet and the board stands at its start; 0 otherwise (an even game too).
int HandicapStonesToPlace(const MainBoard& board);
// The usual points of `stones` handicap stones in Japanese games (2 to 9), in the order they are placed;
// empty for any other number.
std::vector<BoardPoint> StandardHandicapPoints(int stones);
// Places the game's handicap stones on their usual points as clicks there would (one row each, numbered
// as the record numbers handicap stones). The number placed.
int PlaceStandardHandicap(MainBoard& board, ScreenMode mode);

// Stones on the board whose group has no liberty: captures the user has not taken off.
int LeftCapturedStones(const MainBoard& board);
// Takes them off as clicks on them would (lowest stone number first).
void TakeOffLeftCapturedStones(MainBoard& board, ScreenMode mode);

// Whether the stone just placed on `placed` retakes a ko at once: it takes back the single stone that
// took a single stone on `placed` with the move before.
bool PlacedKoRetake(const MainBoard& board, BoardPoint placed);

// The right button: takes the last entry back while the current row is above the screen's limit (the
// recording screen keeps the saved rows, the review screen row 1; the print screen takes nothing back).
// Whether an entry was taken back.
bool TakeBackLastEntry(MainBoard& board, ScreenMode mode);

} // namespace rupora
