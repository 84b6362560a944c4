#pragma once
// The rules of Go that the program needs besides the board array: which stones form a group, how many
// liberties it has, and which stones a placement captures. The recording screen leaves captures to the
// user; these rules serve where no user is there to take stones off (reading an SGF file) and where the
// user's taking-off is checked against them (writing one).
#include <array>
#include <vector>

#include "store/board_array.h"

namespace rupora {

enum class StoneColour : unsigned char { None, Black, White };

inline StoneColour opponentOf(StoneColour colour) {
    return colour == StoneColour::Black   ? StoneColour::White
           : colour == StoneColour::White ? StoneColour::Black
                                          : StoneColour::None;
}

struct BoardPoint {
    int x = 0; // column, 1 to 19 from the left
    int y = 0; // row, 1 to 19 from the top
    friend bool operator==(BoardPoint, BoardPoint) = default;
};

// A 19 × 19 position of colours. Points off the board read as None and are never written.
class StoneGrid {
public:
    StoneColour at(int x, int y) const { return onBoard(x, y) ? points_[x - 1][y - 1] : StoneColour::None; }
    StoneColour at(BoardPoint p) const { return at(p.x, p.y); }
    void set(BoardPoint p, StoneColour colour) {
        if (onBoard(p.x, p.y)) points_[p.x - 1][p.y - 1] = colour;
    }
    friend bool operator==(const StoneGrid&, const StoneGrid&) = default;

private:
    std::array<std::array<StoneColour, kBoardSize>, kBoardSize> points_{};
};

// The colours of a board array's stones by the colour rule of the game's colour offset.
StoneGrid GridOf(const BoardArray& board, int colourOffset);

// The stones of the group on `p` (every stone of its colour reached through neighbours), `p` first; empty
// when `p` holds no stone.
std::vector<BoardPoint> GroupAt(const StoneGrid& grid, BoardPoint p);

// The number of distinct empty points next to the group on `p`; 0 when `p` holds no stone.
int LibertiesOf(const StoneGrid& grid, BoardPoint p);

// What placing a stone did.
struct PlacementResult {
    enum class Status { Placed, Occupied, OffBoard, Suicide };
    Status status = Status::Placed;
    std::vector<BoardPoint> captured; // the opponent's stones taken off, group by group
};

// Places a stone of `colour` on `p` and takes off every opponent group left without a liberty. A point
// off the board or holding a stone, and a placement that would leave its own group without a liberty
// (suicide, which no rule set the program meets allows), change nothing.
PlacementResult PlaceStone(StoneGrid& grid, BoardPoint p, StoneColour colour);

} // namespace rupora
