/*
 * Finds groups without a liberty on a colour grid that each public function builds afresh from the
 * board array. The array is not changed; the results are copies of positions and stone numbers,
 * and taking the stones off is left to the caller. The stone to be judged must already stand in
 * the array. One path looks at the four neighbours of a single stone, and the suicide test builds
 * on it; the other scans the whole board and compares stone numbers to tell captor from captured.
 */
#include "board/captures.h"

#include <algorithm>
#include <limits>

#include "board/rules.h"

namespace rupora {

namespace {

void AddGroup(const StoneGrid& grid, const BoardArray& board, BoardPoint p,
              std::vector<CapturedStone>& into) {
    // One group can touch the placed stone on two sides and so arrive here twice; the search by
    // position keeps each stone in the list once.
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

std::vector<CapturedStone> CapturedStonesLeft(const BoardArray& board, int colourOffset) {
    const StoneGrid grid = GridOf(board, colourOffset);
    struct Group {
        std::vector<BoardPoint> stones;
        int newest = 0; // the highest stone number in it: the later placed
    };
    std::vector<Group> groups;
    // Index into groups for each point, −1 where no group without a liberty stands. The extra
    // border lets neighbours at 0 and kBoardSize + 1 be looked up without a range check.
    int groupOf[kBoardSize + 2][kBoardSize + 2];
    for (auto& column : groupOf)
        std::fill(std::begin(column), std::end(column), -1);
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (grid.at(x, y) == StoneColour::None || groupOf[x][y] >= 0 || LibertiesOf(grid, {x, y}) > 0)
                continue;
            Group g{GroupAt(grid, {x, y}), std::numeric_limits<int>::min()};
            for (const BoardPoint s : g.stones) {
                groupOf[s.x][s.y] = int(groups.size());
                g.newest = std::max(g.newest, int(board.at(s.x, s.y)));
            }
            groups.push_back(std::move(g));
        }
    std::vector<CapturedStone> stones;
    for (size_t i = 0; i < groups.size(); ++i) {
        // A group placed after a group without a liberty beside it took that group: it stays.
        bool capturer = false;
        // This needs groupOf complete, hence the second pass. Neighbours of the same colour share
        // the index i, so another index means an opposing group. If touching groups have newest
        // stones 30 and 31, the group with 31 stays and the one with 30 is reported.
        for (const BoardPoint s : groups[i].stones)
            for (const BoardPoint n : {BoardPoint{s.x - 1, s.y}, BoardPoint{s.x + 1, s.y},
                                       BoardPoint{s.x, s.y - 1}, BoardPoint{s.x, s.y + 1}}) {
                const int h = grid.at(n) == StoneColour::None ? -1 : groupOf[n.x][n.y];
                if (h >= 0 && size_t(h) != i && groups[size_t(h)].newest < groups[i].newest) capturer = true;
            }
        if (!capturer)
            for (const BoardPoint s : groups[i].stones)
                stones.push_back({s.x, s.y, board.at(s.x, s.y)});
    }
    ByStoneNumber(stones);
    return stones;
}

bool IsSuicide(const BoardArray& board, int colourOffset, int x, int y) {
    const StoneGrid grid = GridOf(board, colourOffset);
    // A capturing stone may also have no liberty until the taken stones are gone, so zero
    // liberties alone does not make a suicide.
    return grid.at(x, y) != StoneColour::None && LibertiesOf(grid, {x, y}) == 0 &&
           StonesCapturedBy(board, colourOffset, x, y).empty();
}

} // namespace rupora
