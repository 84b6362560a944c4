#pragma once
// The stones a placement on the main board captures, and whether it is a suicide, by the rules in
// board/rules.h: what the recording screen takes off for the user, or asks about.
#include <vector>

#include "store/board_array.h"

namespace rupora {

struct CapturedStone {
    int x = 0;
    int y = 0;
    int stoneNo = 0;
    bool operator==(const CapturedStone&) const = default;
};

// The stones of the other colour that the stone on (x, y) leaves without a liberty, lowest stone number
// first; empty when (x, y) holds no stone.
std::vector<CapturedStone> StonesCapturedBy(const BoardArray& board, int colourOffset, int x, int y);

// The captures not yet taken off, lowest stone number first: every group without a liberty, except a group
// that has no liberty only because the older group without a liberty beside it is still on the board (the
// stone that captured, a ko's retaking stone above all).
std::vector<CapturedStone> CapturedStonesLeft(const BoardArray& board, int colourOffset);

// Whether the stone on (x, y) stands in a group without a liberty and captures nothing.
bool IsSuicide(const BoardArray& board, int colourOffset, int x, int y);

} // namespace rupora
