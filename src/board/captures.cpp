#include "board/captures.h"

#include <algorithm>

#include "board/rules.h"

namespace rupora {

namespace {

void AddGroup(const StoneGrid& grid, const BoardArray& board, BoardPoint p,
              std::vector<CapturedStone>& into) {
    for (const BoardPoint s : GroupAt(grid, p))
        if (std::none_of(into.begin(), into.end(),
                         [&](const CapturedStone& c) { return c.x == s.x && c.y == s.y; }))
            into.push_back({s.x, s.y, board.at(s.x, s.y)});
}

void ByStoneNumber(std::vector<CapturedStone>& stones) {
    std::sort(stones.begin(), stones.end(),
              [](const CapturedStone& a, const CapturedStone& b) { return a.stoneNo < b.stoneNo; });
}

} // namespace

std::vector<CapturedStone> StonesCapturedBy(const BoardArray& board, int colourOffset, int x, int y) {
    std::vector<CapturedStone> captured;
    const StoneGrid grid = GridOf(board, colourOffset);
    const StoneColour own = grid.at(x, y);
    if (own == StoneColour::None) return captured;
    for (const BoardPoint n :
         {BoardPoint{x - 1, y}, BoardPoint{x + 1, y}, BoardPoint{x, y - 1}, BoardPoint{x, y + 1}})
        if (grid.at(n) == opponentOf(own) && LibertiesOf(grid, n) == 0) AddGroup(grid, board, n, captured);
    ByStoneNumber(captured);
    return captured;
}

std::vector<CapturedStone> StonesWithoutLiberty(const BoardArray& board, int colourOffset) {
    std::vector<CapturedStone> stones;
    const StoneGrid grid = GridOf(board, colourOffset);
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (grid.at(x, y) != StoneColour::None && LibertiesOf(grid, {x, y}) == 0)
                AddGroup(grid, board, {x, y}, stones);
    ByStoneNumber(stones);
    return stones;
}

bool IsSuicide(const BoardArray& board, int colourOffset, int x, int y) {
    const StoneGrid grid = GridOf(board, colourOffset);
    return grid.at(x, y) != StoneColour::None && LibertiesOf(grid, {x, y}) == 0 &&
           StonesCapturedBy(board, colourOffset, x, y).empty();
}

} // namespace rupora
