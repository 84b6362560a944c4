// Applying entries, taking them back, and the prisoner counts with their labels.
#include "board/board_fixture.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// The erasure of the stone at (4, 4): its square filled with some colour.
const QString kErase44Prefix = u"fillRect 1372 1372 1822 1822 "_qs;

// The at44 and at1616 fields hold the stone number expected at that point after the last row, or
// kEmptyPoint; black and white are the expected counts of taken stones by colour.
struct TakeCase {
    const char* name;
    int headerOffset;
    std::vector<Entry> entries; // every row is applied
    ScreenMode mode;
    bool keepTicked;
    qint16 at44, at1616;
    int black, white;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TakeCase; without it a failure would print the struct's raw bytes.
void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest builds a new fixture for each case, so neither counts nor drawings carry over from
// one to the next.
class TakingOff : public BoardFixture, public ::testing::WithParamInterface<TakeCase> {};

// Row 3 repeats the number and point of row 1, which makes it a taking-off: stone 1 leaves (4, 4)
// and stone 2 stays at (16, 16).
const std::vector<Entry> kOneTwoTakeOne = {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}};

// The same three rows count differently by header offset: with 0, stone 1 is black and the counts
// are 1 and 0; with −1 it is white and they are 0 and 1. A stone kept on the board in Print mode
// is counted as taken all the same.
const TakeCase kTakeCases[] = {
    {"EvenGameStoneOneIsBlack", 0, kOneTwoTakeOne, ScreenMode::Recording, false, kEmptyPoint, 2, 1, 0},
    {"HandicapGameStoneOneIsWhite", -1, kOneTwoTakeOne, ScreenMode::Recording, false, kEmptyPoint, 2, 0, 1},
    {"HandicapStoneIsBlack",
     -2,
     {{-1, 4, 4}, {0, 16, 16}, {-1, 4, 4}},
     ScreenMode::Review,
     false,
     kEmptyPoint,
     0,
     1,
     0},
    // Header offset 0 and a first entry numbered −1: a taking-off, colour offset 0, still black.
    {"HandicapNumberIsBlackInAnEvenGameToo",
     0,
     {{-1, 4, 4}},
     ScreenMode::Recording,
     false,
     kEmptyPoint,
     kEmptyPoint,
     1,
     0},
    {"PrintScreenKeepsTakenStones", 0, kOneTwoTakeOne, ScreenMode::Print, true, 1, 2, 1, 0},
    {"KeepingIsForThePrintScreenOnly", 0, kOneTwoTakeOne, ScreenMode::Review, true, kEmptyPoint, 2, 1, 0},
    {"PrintScreenWithoutKeeping", 0, kOneTwoTakeOne, ScreenMode::Print, false, kEmptyPoint, 2, 1, 0},
};

} // namespace

TEST_P(TakingOff, BoardCountsAndLabels) {
    const TakeCase& c = GetParam();
    host.mode = c.mode;
    host.check4 = c.keepTicked;
    applyRows(c.headerOffset, c.entries, int(c.entries.size()));

    EXPECT_EQ(board.board().at(4, 4), c.at44);
    EXPECT_EQ(board.board().at(16, 16), c.at1616);
    EXPECT_EQ(board.blackTaken(), c.black);
    EXPECT_EQ(board.whiteTaken(), c.white);
    EXPECT_EQ(host.blackLabel, QString::number(c.black));
    EXPECT_EQ(host.whiteLabel, QString::number(c.white));
    // The stone is erased from the picture exactly when it leaves the board array.
    EXPECT_EQ(countCallsStartingWith(kErase44Prefix), c.at44 == kEmptyPoint ? 1 : 0)
        << picture1.calls.join(u'\n').toStdString();
}

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BoardState, TakingOff, ::testing::ValuesIn(kTakeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Rows are taken back newest first, the reverse of the order in which they were applied.
TEST_F(BoardFixture, TakingBackRestoresTheStoneAndTheCount) {
    host.mode = ScreenMode::Review;
    host.check2 = true;
    applyRows(0, kOneTwoTakeOne, 3);
    picture1.calls.clear();

    board.TakeEntryBack(3);
    EXPECT_EQ(board.board().at(4, 4), 1);
    EXPECT_EQ(board.blackTaken(), 0);
    EXPECT_EQ(host.blackLabel, u"0"_qs);
    // Drawn again with its number.
    EXPECT_EQ(picture1.calls, QStringList({disc(1597, 1597, kBlack),
                                           u"text 1487 1487 \" 1 \" ＭＳ Ｐゴシック 11 255,255,255"_qs}));

    picture1.calls.clear();
    board.TakeEntryBack(2);
    EXPECT_EQ(board.board().at(16, 16), kEmptyPoint);
    EXPECT_EQ(picture1.calls.value(0), u"fillRect 6772 6772 7222 7222 "_qs + kBoardColourText);
    EXPECT_EQ(board.whiteTaken(), 0); // taking back a placement counts nothing
}

// Row 3 is taken back without having been applied, so the count goes from 0 to −1: it is not held
// at zero.
TEST_F(BoardFixture, TakingBackAnUncountedStoneShowsANegativeCount) {
    load(0, kOneTwoTakeOne);
    board.TakeEntryBack(3);
    EXPECT_EQ(board.blackTaken(), -1);
    EXPECT_EQ(host.blackLabel, u"-1"_qs);
    EXPECT_EQ(host.whiteLabel, u"0"_qs);
}

// The counts are kept even while the game list is empty; only the writing of the labels is left
// out.
TEST_F(BoardFixture, EmptyGameListLeavesTheLabelsAlone) {
    host.listHasEntries = false;
    applyRows(0, kOneTwoTakeOne, 3);
    EXPECT_EQ(board.blackTaken(), 1);
    EXPECT_EQ(host.labelWrites, 0);
    board.CountTakenStone(1, 3);
    EXPECT_EQ(board.blackTaken(), 0);
    EXPECT_EQ(host.labelWrites, 0);
}

// Any direction other than 0 subtracts: the three calls bring the white count to 1, 2 and back to
// 1.
TEST_F(BoardFixture, CountTakenStoneAddsOnlyForDirectionZero) {
    load(0, kOneTwoTakeOne);
    board.CountTakenStone(0, 2); // stone 2: white
    board.CountTakenStone(0, 2);
    board.CountTakenStone(7, 2);
    EXPECT_EQ(board.whiteTaken(), 1);
    EXPECT_EQ(board.blackTaken(), 0);
    EXPECT_EQ(host.whiteLabel, u"1"_qs);
}

TEST_F(BoardFixture, RowsOutsideTheTableOrOffTheBoardChangeNothing) {
    load(0, kOneTwoTakeOne);
    for (int r : {-1, 0, 441, 30000}) {
        board.ApplyEntry(r);
        board.TakeEntryBack(r);
        board.CountTakenStone(0, r);
    }
    // A damaged row that the reader would never let through.
    MoveRow& bad = board.moves()[5];
    // The row is written straight into the table, past the reader; both coordinates lie outside 1
    // to 19, and both kinds are tried on it.
    bad.kind = u'U';
    bad.stoneNo = 9;
    bad.x = 20;
    bad.y = 0;
    board.ApplyEntry(5);
    bad.kind = u'T';
    board.ApplyEntry(5);
    EXPECT_TRUE(picture1.calls.isEmpty()) << picture1.calls.join(u'\n').toStdString();
    EXPECT_EQ(board.blackTaken() + board.whiteTaken(), 0);
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
            EXPECT_FALSE(board.board().hasStone(x, y));
}

TEST_F(BoardFixture, ReadingARecordEmptiesTheBoardAndCounts) {
    applyRows(0, kOneTwoTakeOne, 3);
    // Cleared first, so that the flag found set below can only come from the reading.
    board.setNavigationFlag(false);
    load(0, {{1, 10, 10}});
    EXPECT_FALSE(board.board().hasStone(16, 16));
    EXPECT_EQ(board.blackTaken(), 0);
    EXPECT_TRUE(board.navigationFlag());
    EXPECT_EQ(board.moves().lastSavedRow, 1);
}

// The box is looked at while the record is read, so it must be set before load; the second reading
// shows that flags left from the first are cleared.
TEST_F(BoardFixture, ReadingSetsNumberFlagsFromThePrintBox) {
    host.check3 = true;
    load(0, kOneTwoTakeOne);
    EXPECT_TRUE(board.moves().numberFlags.get(1));
    EXPECT_TRUE(board.moves().numberFlags.get(2));
    host.check3 = false;
    load(0, kOneTwoTakeOne);
    EXPECT_FALSE(board.moves().numberFlags.get(1));
}
