// Groups, liberties and captures over a 19 × 19 position.
#include "board/rules.h"

#include <gtest/gtest.h>

#include "sgf/grid_art.h"
#include "support/qt_print.h"

using namespace rupora;
using rupora::test::artOf;
using rupora::test::gridFromArt;

namespace {

// Draws positions as rows of text, turns them into a StoneGrid and compares what GroupAt,
// LibertiesOf, PlaceStone and GridOf give with answers counted by hand. Two tables hold the cases
// for groups and for captures, and the loop over each prints the case name when a check fails.
// Points are {x, y} counted from 1 at the top left, so {2, 1} is the second character of the first
// row. PlaceStone changes the grid it is given, so each capture case starts from a new one.
struct LibertyCase {
    const char* name;
    QStringList art;
    BoardPoint at;
    int groupSize;
    int liberties;
};

// A liberty shared by several stones counts once: the L-shaped group touches (3, 2) from two
// stones and still has 7. The ring's 7 are the hole at (2, 2), three points to its right and three
// below; the board edge gives none.
const LibertyCase kLibertyCases[] = {
    {"lone stone in the middle", {"", "", "", "...X"}, {4, 4}, 1, 4},
    {"lone stone on the edge", {"", "", "X"}, {1, 3}, 1, 3},
    {"lone stone in the corner", {"X"}, {1, 1}, 1, 2},
    {"two stones shared liberties", {"", ".XX"}, {2, 2}, 2, 6},
    {"L-shaped group", {"", ".X", ".XX"}, {2, 2}, 3, 7},
    {"group with an enemy stone on a liberty", {"O", "XX"}, {1, 2}, 2, 4},
    {"stones touching only diagonally are two groups", {"X", ".X"}, {1, 1}, 1, 2},
    {"ring around an empty point in the corner", {"XXX", "X.X", "XXX"}, {1, 1}, 8, 7},
    {"empty point", {"X"}, {2, 2}, 0, 0},
};

TEST(Rules, GroupsAndLiberties) {
    // Eighteen empty rows come first, so the string appended next is row 19 and its last character
    // is the point (19, 19).
    QStringList bottomRight(kBoardSize - 1);
    bottomRight << QStringLiteral("..................X");
    const LibertyCase corner{"bottom right corner", bottomRight, {19, 19}, 1, 2};
    std::vector<LibertyCase> cases(std::begin(kLibertyCases), std::end(kLibertyCases));
    cases.push_back(corner);
    for (const LibertyCase& c : cases) {
        const StoneGrid grid = gridFromArt(c.art);
        const auto group = GroupAt(grid, c.at);
        EXPECT_EQ(int(group.size()), c.groupSize) << c.name;
        // The empty-point case yields an empty group, on which front() would be undefined. For the
        // others the group has to start with the point asked about.
        if (!group.empty()) {
            EXPECT_EQ(group.front(), c.at) << c.name;
        }
        EXPECT_EQ(LibertiesOf(grid, c.at), c.liberties) << c.name;
    }
}

struct CaptureCase {
    const char* name;
    QStringList before;
    BoardPoint move;
    StoneColour colour;
    PlacementResult::Status status;
    int captured;
    QStringList after; // the position afterwards; the same as before when nothing changes
};

// Captures are counted in stones, not groups. In the case without liberties, White at (1, 1) has
// black neighbours at (2, 1) and (1, 2), each with that point as its last liberty. Both must come
// off before the new stone's own liberties are judged, or the move would be called suicide.
const CaptureCase kCaptureCases[] = {
    {"one stone in the middle",
     {"", ".O.", "OXO"},
     {2, 4},
     StoneColour::White,
     PlacementResult::Status::Placed,
     1,
     {"", ".O.", "O.O", ".O"}},
    {"corner stone", {"XO"}, {1, 2}, StoneColour::White, PlacementResult::Status::Placed, 1, {".O", "O"}},
    {"two-stone group on the edge",
     {"XX", "OO"},
     {3, 1},
     StoneColour::White,
     PlacementResult::Status::Placed,
     2,
     {"..O", "OO"}},
    {"two groups at once",
     {"XO.OX", ".X.X."},
     {3, 1},
     StoneColour::Black,
     PlacementResult::Status::Placed,
     2,
     {"X.X.X", ".X.X."}},
    {"a move without liberties that captures is no suicide",
     {".XO", "XO", "O"},
     {1, 1},
     StoneColour::White,
     PlacementResult::Status::Placed,
     2,
     {"O.O", ".O", "O"}},
    {"connecting move",
     {"", ".XO", "X.O", ".XO"},
     {2, 3},
     StoneColour::Black,
     PlacementResult::Status::Placed,
     0,
     {"", ".XO", "XXO", ".XO"}},
    {"atari only, nothing taken",
     {".O", "OX.", ".O"},
     {3, 3},
     StoneColour::White,
     PlacementResult::Status::Placed,
     0,
     {".O", "OX.", ".OO"}},
    {"suicide in the corner changes nothing",
     {".O", "O"},
     {1, 1},
     StoneColour::Black,
     PlacementResult::Status::Suicide,
     0,
     {".O", "O"}},
    {"suicide of a group changes nothing",
     {"X.O", "OOO"},
     {2, 1},
     StoneColour::Black,
     PlacementResult::Status::Suicide,
     0,
     {"X.O", "OOO"}},
    {"occupied point", {"X"}, {1, 1}, StoneColour::White, PlacementResult::Status::Occupied, 0, {"X"}},
    {"off the board", {"X"}, {20, 1}, StoneColour::White, PlacementResult::Status::OffBoard, 0, {"X"}},
    {"ko: the single stone is taken",
     {".XO", "XO.O", ".XO"},
     {3, 2},
     StoneColour::Black,
     PlacementResult::Status::Placed,
     1,
     {".XO", "X.XO", ".XO"}},
};

TEST(Rules, CapturesOfAPlacement) {
    for (const CaptureCase& c : kCaptureCases) {
        StoneGrid grid = gridFromArt(c.before);
        const PlacementResult result = PlaceStone(grid, c.move, c.colour);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(int(result.captured.size()), c.captured) << c.name;
        // Comparing the whole board as text also catches a stone removed or added far from the
        // move, and a failure prints both positions.
        EXPECT_EQ(artOf(grid), artOf(gridFromArt(c.after))) << c.name;
        for (BoardPoint p : result.captured)
            EXPECT_EQ(grid.at(p), StoneColour::None) << c.name;
    }
}

TEST(Rules, GridOfABoardArrayFollowsTheColourRule) {
    BoardArray board;
    board.set(4, 4, 1);
    board.set(16, 4, 2);
    board.set(4, 16, 0); // a handicap stone
    board.set(10, 10, -1);
    const StoneGrid even = GridOf(board, 0);
    EXPECT_EQ(even.at(4, 4), StoneColour::Black);
    EXPECT_EQ(even.at(16, 4), StoneColour::White);
    // With one handicap stone the colours swap: odd numbers become White, even ones Black, and the
    // numbers 0 and -1 are black stones too.
    const StoneGrid handicap = GridOf(board, 1);
    EXPECT_EQ(handicap.at(4, 4), StoneColour::White);
    EXPECT_EQ(handicap.at(16, 4), StoneColour::Black);
    EXPECT_EQ(handicap.at(4, 16), StoneColour::Black);
    EXPECT_EQ(handicap.at(10, 10), StoneColour::Black);
    // Since 0 is a handicap stone, a point that was not set has to be told apart from one holding
    // 0.
    EXPECT_EQ(handicap.at(1, 1), StoneColour::None);
}

TEST(Rules, BigGroupAlongTheWholeEdgeIsCaptured) {
    // Black fills the first row except one point; White the second row: White's move takes 18 stones.
    QStringList art = {"XXXXXXXXXXXXXXXXXX.", "OOOOOOOOOOOOOOOOOOO"};
    StoneGrid grid = gridFromArt(art);
    // The 18 black stones form one chain whose sole liberty is the gap at (19, 1), the point White
    // plays next.
    EXPECT_EQ(LibertiesOf(grid, {1, 1}), 1);
    const PlacementResult result = PlaceStone(grid, {19, 1}, StoneColour::White);
    EXPECT_EQ(result.status, PlacementResult::Status::Placed);
    EXPECT_EQ(result.captured.size(), 18u);
    EXPECT_EQ(artOf(grid), artOf(gridFromArt({"..................O", "OOOOOOOOOOOOOOOOOOO"})));
}

} // namespace
