// Counting a finished game: the four straight lines from every empty point, the scores, the komi, the
// result from the user's side, the marks in twips and the press that clears them.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "mainwin/territory_count.h"
#include "support/fakes.h"
#include "support/qt_print.h"

using namespace rupora;

namespace {

// A board from 19 lines of 19 characters: X a black stone, O a white one, anything else empty. Black
// stones get odd numbers and white ones even numbers, as in an even game (colour offset 0).
BoardArray Board(const std::vector<const char*>& rows) {
    BoardArray board;
    int black = 1, white = 2;
    for (int y = 1; y <= int(rows.size()); ++y) {
        for (int x = 1; rows[y - 1][x - 1]; ++x) {
            const char c = rows[y - 1][x - 1];
            if (c == 'X') board.set(x, y, qint16(black += 2));
            if (c == 'O') board.set(x, y, qint16(white += 2));
        }
    }
    return board;
}

// The verdicts as 19 lines: b black's, w white's, + neutral, # a stone, . uncounted.
std::vector<std::string> Verdicts(const TerritoryCount& count, const BoardArray& board) {
    std::vector<std::string> rows;
    for (int y = 1; y <= kBoardSize; ++y) {
        std::string row;
        for (int x = 1; x <= kBoardSize; ++x) {
            if (board.hasStone(x, y)) {
                row += '#';
                continue;
            }
            switch (count.at(x, y)) {
            case PointVerdict::None:
                row += '.';
                break;
            case PointVerdict::Neutral:
                row += '+';
                break;
            case PointVerdict::Black:
                row += 'b';
                break;
            case PointVerdict::White:
                row += 'w';
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// A black stone at (3, 3) and a white one at (7, 3).
const std::vector<const char*> kTwoStones = {
    "...................", "...................", "..X...O............", "...................",
    "...................", "...................", "...................", "...................",
    "...................", "...................", "...................", "...................",
    "...................", "...................", "...................", "...................",
    "...................", "...................", "..................."};

TEST(CountTerritory, EachEmptyPointLooksAlongItsFourLines) {
    const BoardArray board = Board(kTwoStones);
    const TerritoryCount count = CountTerritory(board, 0, 0, 0, 20, u"黒"_qs);
    const std::string column = "..b...w............";
    std::vector<std::string> expected(19, column);
    expected[2] = "bb#+++#wwwwwwwwwwww";
    EXPECT_EQ(Verdicts(count, board), expected);
    EXPECT_EQ(count.blackArea, 2 + 18);
    EXPECT_EQ(count.whiteArea, 12 + 18);
}

TEST(CountTerritory, ReachLimitsHowFarEachLineLooks) {
    const BoardArray board = Board(kTwoStones);
    const TerritoryCount count = CountTerritory(board, 0, 0, 0, 20, u"黒"_qs, 3);
    EXPECT_EQ(Verdicts(count, board)[2], "bb#+++#www.........");
    EXPECT_EQ(Verdicts(count, board)[5], "..b...w............") << "three rows below the stones";
    EXPECT_EQ(Verdicts(count, board)[6], "...................") << "four rows below: out of reach";
    EXPECT_EQ(count.at(3, 7), PointVerdict::None);
    EXPECT_EQ(count.at(3, 6), PointVerdict::Black);
}

TEST(CountTerritory, StoneColoursFollowTheGamesColourOffset) {
    BoardArray board;
    board.set(10, 10, 2); // White in an even game, Black's move in a handicap game
    board.set(1, 1, -3);  // a handicap stone: black
    const TerritoryCount even = CountTerritory(board, 0, 0, 0, 20, u"黒"_qs);
    EXPECT_EQ(even.at(10, 5), PointVerdict::White);
    const TerritoryCount handicap = CountTerritory(board, 1, 0, 0, 20, u"黒"_qs);
    EXPECT_EQ(handicap.at(10, 5), PointVerdict::Black);
    EXPECT_EQ(handicap.at(1, 5), PointVerdict::Black);
    EXPECT_EQ(handicap.at(1, 10), PointVerdict::Black) << "handicap stone above, stone 2 to the right";
    EXPECT_EQ(even.at(1, 10), PointVerdict::Neutral) << "handicap stone above, white stone 2 to the right";
}

TEST(CountTerritory, APointBetweenWhiteOnTheLeftAndBlackOnTheRightIsNeutral) {
    // Black all round below and above, but white on its left.
    const BoardArray board =
        Board({"...................", "....X..............", "...O.X.............", "....X..............",
               "...................", "...................", "...................", "...................",
               "...................", "...................", "...................", "...................",
               "...................", "...................", "...................", "...................",
               "...................", "...................", "..................."});
    EXPECT_EQ(CountTerritory(board, 0, 0, 0, 20, u"黒"_qs).at(5, 3), PointVerdict::Neutral);
    EXPECT_EQ(CountTerritory(board, 0, 0, 0, 20, u"黒"_qs).at(7, 3), PointVerdict::Black)
        << "only the black stone on its left";
}

// A black wall on column 7 and a white one on column 13: 6 × 19 points each, the middle neutral.
BoardArray Walls() {
    BoardArray board;
    for (int y = 1; y <= 19; ++y) {
        board.set(7, y, qint16(2 * y - 1));
        board.set(13, y, qint16(2 * y));
    }
    return board;
}

struct ResultCase {
    const char* name;
    bool walls;
    int blackTaken, whiteTaken;
    qint64 komiCode;
    const char16_t* colour;
    int blackScore, whiteScore;
    const char16_t* result; // colour, margin text and verdict
};

const ResultCase kResults[] = {
    {"empty board, no komi", false, 0, 0, 20, u"黒", 0, 0, u"黒0目ジゴ"},
    {"komi code 0 is no komi", false, 0, 0, 0, u"黒", 0, 0, u"黒0目ジゴ"},
    {"komi code 40 is no komi", false, 0, 0, 40, u"白", 0, 0, u"白0目ジゴ"},
    {"komi 6.5, 50 to 45", true, 64, 69, 33, u"黒", 50, 45, u"黒1目半負け"},
    {"the same for white", true, 64, 69, 33, u"白", 50, 45, u"白1目半勝ち"},
    {"v = -0.5, white user", true, 0, 0, 21, u"白", 114, 114, u"白半目勝ち"},
    {"v = +0.5, black user", true, 0, 0, 19, u"黒", 114, 114, u"黒半目勝ち"},
    {"komi 9.5 from black", true, 0, 0, 39, u"黒", 114, 114, u"黒9目半負け"},
    {"white gives 9.5", true, 0, 0, 1, u"白", 114, 114, u"白9目半負け"},
    {"whole margin", true, 10, 0, 20, u"白", 104, 114, u"白10目勝ち"},
    {"more black stones taken than black's area", false, 3, 0, 20, u"白", -3, 0, u"白3目勝ち"},
    {"a colour text that is neither", false, 0, 0, 20, u"", 0, 0, u"0目"},
};

TEST(CountTerritory, ScoresKomiAndTheResultFromTheUsersSide) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        const BoardArray board = c.walls ? Walls() : BoardArray();
        const QString colour = QString::fromUtf16(c.colour);
        const TerritoryCount count = CountTerritory(board, 0, c.blackTaken, c.whiteTaken, c.komiCode, colour);
        EXPECT_EQ(count.blackScore, c.blackScore);
        EXPECT_EQ(count.whiteScore, c.whiteScore);
        EXPECT_EQ(colour + count.marginText + count.verdictText.value_or(QString()),
                  QString::fromUtf16(c.result));
    }
}

TEST(CountTerritory, MarginAndVerdictTexts) {
    EXPECT_EQ(MarginText(0.5), u"半目"_qs);
    EXPECT_EQ(MarginText(-0.5), u"半目"_qs);
    EXPECT_EQ(MarginText(-12.5), u"12目半"_qs);
    EXPECT_EQ(MarginText(1.5), u"1目半"_qs);
    EXPECT_EQ(MarginText(-361), u"361目"_qs);
    EXPECT_EQ(VerdictText(0, u"白"_qs), u"ジゴ"_qs);
    EXPECT_EQ(VerdictText(-1, u"黒"_qs), u"負け"_qs);
    EXPECT_EQ(VerdictText(2, u"白"_qs), u"負け"_qs);
    EXPECT_EQ(VerdictText(1, u" 黒"_qs), std::nullopt) << "the caller trims";
}

TEST(DrawTerritoryMarks, CrossesAndSquaresAtTheirTwips) {
    const BoardArray board = Board(kTwoStones);
    RecordingSurface picture;
    DrawTerritoryMarks(picture, BoardGeometry::main(), CountTerritory(board, 0, 0, 0, 20, u"黒"_qs));
    ASSERT_EQ(picture.calls.size(), 20 + 30 + 2 * 3);
    // Row by row from the top, left to right: (3, 1) black's first.
    EXPECT_EQ(picture.calls[0], u"fillRect 1102 202 1192 292 0,0,255"_qs);
    EXPECT_EQ(picture.calls[1], u"fillRect 2902 202 2992 292 255,0,0"_qs) << "(7, 1): white's, red";
    // Row 3: (1, 3) and (2, 3) black's, (4, 3) to (6, 3) neutral crosses, (8, 3) on white's.
    EXPECT_EQ(picture.calls[4], u"fillRect 202 1102 292 1192 0,0,255"_qs);
    EXPECT_EQ(picture.calls[5], u"fillRect 652 1102 742 1192 0,0,255"_qs);
    EXPECT_EQ(picture.calls[6], u"line 1552 1102 1642 1192 0,0,0 pen 1"_qs);
    EXPECT_EQ(picture.calls[7], u"line 1642 1102 1552 1192 0,0,0 pen 1"_qs);
    EXPECT_EQ(picture.calls[11], u"line 2542 1102 2452 1192 0,0,0 pen 1"_qs) << "(6, 3)";
    EXPECT_EQ(picture.calls[12], u"fillRect 3352 1102 3442 1192 255,0,0"_qs);
}

// The counter on the main board: the board as the user left it, the labels, and the clearing press.
class TerritoryCounterTest : public test::BoardFixture {
protected:
    TerritoryCounter counter{board, picture1};

    void loadTwoStones(const QString& colourText) {
        host.recordText = u"2002/07/13, 0 , 1 , 31 ,"_qs + colourText + u"\r\n"_qs +
                          u"07-13-2002, 1 , 3 , 3 ,                              \r\n"_qs +
                          u"07-13-2002, 2 , 7 , 3 ,                              \r\n"_qs;
        host.LoadRecord();
        board.ReplayToRow(2);
        picture1.calls.clear();
    }
    // The erasure of the point (x, y): the square of a stone in the board colour.
    static QString erasure(int x, int y) {
        const int px = (x - 10) * 450 + 4297, py = (y - 10) * 450 + 4297;
        return u"fillRect %1 %2 %3 %4 "_qs.arg(px - 225).arg(py - 225).arg(px + 225).arg(py + 225) +
               test::kBoardColourText;
    }
};

TEST_F(TerritoryCounterTest, CountsTheBoardAsItStandsWithItsPrisonersAndKomi) {
    loadTwoStones(u"黒"_qs);
    const CountLabels labels = counter.Count();
    // 20 to 30, komi code 31 gives White 5.5: black loses by 15.5.
    EXPECT_EQ(labels.blackScore, u"20"_qs);
    EXPECT_EQ(labels.whiteScore, u"30"_qs);
    EXPECT_EQ(labels.result, u"黒15目半負け"_qs);
    EXPECT_EQ(picture1.calls.size(), 56);

    // White's stone taken off as the user would before counting: one more prisoner and an open line.
    board.board().set(7, 3, kEmptyPoint);
    board.CountTakenStone(0, 2);
    const CountLabels after = counter.Count();
    EXPECT_EQ(after.blackScore, u"36"_qs) << "the whole of row and column 3";
    EXPECT_EQ(after.whiteScore, u"-1"_qs);
    EXPECT_EQ(after.result, u"黒31目半勝ち"_qs);
}

TEST_F(TerritoryCounterTest, TheClearingPressErasesTheMarksOfThePointsStillEmpty) {
    loadTwoStones(u"白"_qs);
    (void)counter.Count();
    picture1.calls.clear();
    // A stone placed on a marked point since the count covers its mark: it is not erased.
    board.board().set(3, 10, 3);
    counter.Clear();
    EXPECT_TRUE(picture1.calls.contains(erasure(1, 3)));
    EXPECT_TRUE(picture1.calls.contains(erasure(5, 3))) << "a neutral cross";
    EXPECT_TRUE(picture1.calls.contains(erasure(7, 19)));
    EXPECT_FALSE(picture1.calls.contains(erasure(3, 10))) << "the stone placed since";
    EXPECT_FALSE(picture1.calls.contains(erasure(3, 3))) << "a stone";
    EXPECT_FALSE(picture1.calls.contains(erasure(10, 10))) << "an uncounted point";
    EXPECT_EQ(countCallsStartingWith(u"fillRect"_qs), 20 + 30 + 3 - 1);
    EXPECT_EQ(board.board().at(3, 3), 1) << "the position is left as it stands";

    picture1.calls.clear();
    counter.Clear();
    EXPECT_TRUE(picture1.calls.isEmpty()) << "nothing left to clear";
}

TEST_F(TerritoryCounterTest, AColourThatIsNeitherKeepsTheVerdictOfTheCountBefore) {
    loadTwoStones(u"黒"_qs);
    EXPECT_EQ(counter.Count().result, u"黒15目半負け"_qs);
    loadTwoStones(u"?"_qs);
    EXPECT_EQ(counter.Count().result, u"?15目半負け"_qs);
}

} // namespace
