// The stones a placement captures, the captures left on the board, and suicides. Odd stone numbers are
// black and even ones white (colour offset 0).
#include "board/captures.h"

#include <gtest/gtest.h>

using namespace rupora;

namespace {

struct Stone {
    int x, y, no;
};

BoardArray Board(std::initializer_list<Stone> stones) {
    BoardArray board;
    board.clear();
    for (const Stone& s : stones)
        board.set(s.x, s.y, qint16(s.no));
    return board;
}

} // namespace

TEST(Captures, WhatAPlacementTakes) {
    const struct {
        const char* name;
        BoardArray board;
        int x, y; // the stone just placed
        std::vector<CapturedStone> captured;
    } cases[] = {
        {"a corner stone", Board({{1, 1, 2}, {2, 1, 1}, {1, 2, 3}}), 1, 2, {{1, 1, 2}}},
        {"a group on the edge, lowest number first",
         Board({{2, 1, 4}, {1, 1, 2}, {3, 1, 1}, {1, 2, 3}, {2, 2, 5}}),
         2,
         2,
         {{1, 1, 2}, {2, 1, 4}}},
        {"two groups at once",
         Board({{1, 2, 2}, {3, 2, 4}, {1, 1, 1}, {1, 3, 3}, {3, 1, 5}, {3, 3, 7}, {4, 2, 9}, {2, 2, 11}}),
         2,
         2,
         {{1, 2, 2}, {3, 2, 4}}},
        {"nothing: the stone keeps a liberty", Board({{1, 1, 2}, {2, 1, 1}}), 2, 1, {}},
        {"nothing of its own colour", Board({{1, 1, 1}, {2, 1, 3}, {1, 2, 2}}), 1, 2, {}},
        // Black 1 and 3 have their last liberty at (3, 1); black 5 there fills it and takes white 2.
        {"a capture that saves a group in atari",
         Board({{1, 1, 1},
                {2, 1, 3},
                {1, 2, 4},
                {2, 2, 6},
                {4, 1, 2},
                {3, 2, 5},
                {5, 1, 7},
                {4, 2, 9},
                {3, 1, 11}}),
         3,
         1,
         {{4, 1, 2}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StonesCapturedBy(c.board, 0, c.x, c.y), c.captured) << c.name;
        EXPECT_FALSE(IsSuicide(c.board, 0, c.x, c.y)) << c.name;
    }
}

TEST(Captures, SuicideIsAPlacementWithoutLibertyThatTakesNothing) {
    // Black 5 in the corner between white 2 and 4.
    const BoardArray board = Board({{2, 1, 2}, {1, 2, 4}, {1, 1, 5}});
    EXPECT_TRUE(IsSuicide(board, 0, 1, 1));
    EXPECT_TRUE(StonesCapturedBy(board, 0, 1, 1).empty());
    // In a handicap game (offset 1) the same numbers change colour: white 5 beside black 2 and 4.
    EXPECT_TRUE(IsSuicide(board, 1, 1, 1));
    EXPECT_FALSE(IsSuicide(Board({{2, 1, 2}, {1, 1, 5}}), 0, 1, 1)) << "a liberty left at (1, 2)";
}

TEST(Captures, StonesLeftWithoutALibertyOnTheBoard) {
    // White 2 captured by black 1 and 3 but not taken off; white 4 alive.
    const BoardArray board = Board({{1, 1, 2}, {2, 1, 1}, {1, 2, 3}, {10, 10, 4}});
    EXPECT_EQ(CapturedStonesLeft(board, 0), (std::vector<CapturedStone>{{1, 1, 2}}));
    EXPECT_TRUE(CapturedStonesLeft(Board({{10, 10, 1}, {11, 10, 2}}), 0).empty());
}

TEST(Captures, TheStoneThatCapturedIsNotACaptureLeft) {
    // Black 5 in the corner takes white 2 (a ko's shape): both are without a liberty while white 2 stands,
    // but only white 2 is taken.
    const BoardArray ko = Board({{3, 1, 1}, {2, 1, 2}, {2, 2, 3}, {1, 2, 4}, {1, 1, 5}});
    EXPECT_EQ(CapturedStonesLeft(ko, 0), (std::vector<CapturedStone>{{2, 1, 2}}));
    // The same with a group: black 7 closes the last liberty of white 2-4-6 and has none of its own.
    const BoardArray group = Board(
        {{1, 1, 2}, {2, 1, 4}, {3, 1, 6}, {1, 2, 1}, {2, 2, 3}, {3, 2, 5}, {4, 2, 8}, {5, 1, 10}, {4, 1, 7}});
    EXPECT_EQ(CapturedStonesLeft(group, 0), (std::vector<CapturedStone>{{1, 1, 2}, {2, 1, 4}, {3, 1, 6}}));
}
