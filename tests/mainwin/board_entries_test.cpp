// Where a click on the board falls, the entry it makes, and the right button's take-back.
#include "board/board_fixture.h"
#include "mainwin/board_entries.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// A click position, in the units in which neighbouring lines lie 450 apart, and the point it
// should hit; nullopt when it falls outside the board square.
struct HitCase {
    double X, Y;
    std::optional<BoardPoint> point;
};

TEST(BoardPointAt, EdgesOfTheBoardSquareAndRounding) {
    // The square reaches from 4297 − 9.5 × 450 = 22 to 8572, both edges outside.
    const HitCase cases[] = {
        {22, 4297, std::nullopt},         {23, 4297, BoardPoint{1, 10}},    {4297, 22, std::nullopt},
        {4297, 23, BoardPoint{10, 1}},    {8572, 4297, std::nullopt},       {8571, 8571, BoardPoint{19, 19}},
        {4297, 4297, BoardPoint{10, 10}}, {4521, 4073, BoardPoint{10, 10}}, {4522, 4071, BoardPoint{11, 9}},
        {247, 8347, BoardPoint{1, 19}},   {-15, 4297, std::nullopt},        {9000, 9000, std::nullopt},
    };
    // The centre point (10, 10) lies at 4297, and a click goes to the nearest line. A point's
    // reach ends half a spacing away, at 4297 + 225 = 4522: 4521 still gives column 10, and 4522
    // already gives 11. Upwards, 4073 is 224 away and stays on row 10, while 4071 is 226 away and
    // gives row 9.
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        EXPECT_EQ(BoardPointAt(c.X, c.Y), c.point);
    }
}

// Plays clicks on a board loaded from a list of entries. Whatever show() loads counts as saved,
// and the clicks after it make unsaved rows; the take-back limits depend on this difference.
class Clicks : public BoardFixture {
protected:
    // A record read and shown at its last saved row, as a redisplay leaves it.
    void show(int offset, const std::vector<Entry>& entries) {
        load(offset, entries);
        board.ReplayToRow(board.moves().lastSavedRow);
    }
    // Sets the mode on the host as well as passing it on, so that the board's host and the
    // function under test agree about the screen.
    ClickEntry click(int x, int y, ScreenMode mode = ScreenMode::Recording, bool numberFlag = false) {
        host.mode = mode;
        return PlaceOrRemoveStone(board, mode, {x, y}, numberFlag);
    }
    const MoveRow& row(int r) { return board.moves()[r]; }
};

// Handicap stones have numbers up to 0 and fill rows 1 and 2, so the first move is stone 1 in row
// 3. The number flag is kept under the stone number, hence get(1) and not get(3). The disc is
// drawn at 4297 − 5 × 450 = 2047 across and 4297 − 6 × 450 = 1597 down.
TEST_F(Clicks, FirstMoveAfterTheHandicapStonesIsWhiteOneAndIsDescribed) {
    show(-2, {{-1, 4, 4}, {0, 16, 16}});
    const ClickEntry e = click(5, 4, ScreenMode::Recording, true);
    EXPECT_EQ(e.made, EntryMade::Placement);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(row(3).kind, u'U');
    EXPECT_EQ(row(3).stoneNo, 1);
    EXPECT_EQ(row(3).colour, u'W');
    EXPECT_EQ(board.board().at(5, 4), 1);
    EXPECT_TRUE(board.moves().numberFlags.get(1));
    EXPECT_EQ(e.phrases, (QStringList{u"置石の右"_qs, u"左上隅高目"_qs}));
    EXPECT_EQ(countCalls(disc(2047, 1597, kWhite)), 1);
}

TEST_F(Clicks, FirstMoveOfAnEmptyEvenGameIsBlackOne) {
    show(0, {});
    const ClickEntry e = click(16, 4);
    EXPECT_EQ(row(1).stoneNo, 1);
    EXPECT_EQ(row(1).colour, u'B');
    EXPECT_FALSE(board.moves().numberFlags.get(1));
    EXPECT_EQ(e.phrases, QStringList{u"右上隅星"_qs});
}

// Repeating a click on the newest stone adds no row and leaves the stone in place. Taking that
// stone off by a click becomes possible when it is no longer the last entry.
TEST_F(Clicks, SecondClickOnTheStoneJustPlacedIsDropped) {
    show(0, {{1, 4, 4}});
    click(16, 16);
    const ClickEntry e = click(16, 16);
    EXPECT_EQ(e.made, EntryMade::Dropped);
    EXPECT_EQ(board.currentRow(), 2);
    EXPECT_EQ(board.board().at(16, 16), 2);
    // Once another entry follows, the same click takes the stone off.
    click(10, 10);
    const ClickEntry off = click(16, 16);
    EXPECT_EQ(off.made, EntryMade::TakingOff);
    EXPECT_EQ(row(4).kind, u'T');
    EXPECT_EQ(row(4).stoneNo, 2);
    EXPECT_EQ(board.board().at(16, 16), kEmptyPoint);
}

// The rule goes by the last row shown, whether that row came from a click or from the saved
// record.
TEST_F(Clicks, TheStoneLastSavedIsDroppedToo) {
    show(0, {{1, 4, 4}, {2, 16, 4}});
    EXPECT_EQ(click(16, 4).made, EntryMade::Dropped);
    EXPECT_EQ(board.currentRow(), 2);
}

TEST_F(Clicks, TakingOffCountsAndTheNextStoneFollowsTheLastPlacement) {
    show(0, {{1, 4, 4}, {2, 16, 16}, {3, 4, 5}});
    const ClickEntry off = click(4, 4);
    EXPECT_EQ(off.made, EntryMade::TakingOff);
    EXPECT_TRUE(off.phrases.isEmpty());
    EXPECT_EQ(row(4).stoneNo, 1);
    EXPECT_EQ(row(4).colour, u'B');
    EXPECT_EQ(board.blackTaken(), 1);
    EXPECT_EQ(host.blackLabel, u"1"_qs);
    EXPECT_EQ(host.whiteLabel, u"0"_qs);
    // The erased square is one spacing wide around the point (4, 4): its centre is 4297 − 6 × 450
    // = 1597, and 1597 ± 225 gives 1372 to 1822.
    EXPECT_EQ(countCallsStartingWith(u"fillRect 1372 1372 1822 1822"_qs), 1) << "the stone is erased";

    click(5, 4);
    EXPECT_EQ(row(5).stoneNo, 4) << "one above stone 3, not above the stone taken off";
    EXPECT_EQ(row(5).colour, u'W');
}

// Row 3 is used twice: first by stone 3, which is taken back, then by the taking-off of stone 1.
// The comment and date written for the first use must not show up in the second. A blank field is
// spaces to its full width, not an empty string.
TEST_F(Clicks, NewRowStartsBlankAfterATakeBack) {
    show(0, {{1, 4, 4}, {2, 16, 16}});
    click(10, 10);
    board.moves()[3].setText(u"天元"_qs);
    board.moves()[3].setDate(u"01-01-2020"_qs);
    ASSERT_TRUE(TakeBackLastEntry(board, ScreenMode::Recording));
    click(4, 4); // takes stone 1 off in row 3
    EXPECT_EQ(row(3).kind, u'T');
    EXPECT_EQ(row(3).text, QString(kTextWidth, u' '));
    EXPECT_EQ(row(3).date, QString(kDateWidth, u' '));
}

TEST_F(Clicks, PrintScreenAndAFullTableTakeNothing) {
    show(0, {{1, 4, 4}});
    EXPECT_EQ(click(10, 10, ScreenMode::Print).made, EntryMade::Nothing);
    EXPECT_EQ(click(4, 4, ScreenMode::Print).made, EntryMade::Nothing);
    EXPECT_EQ(board.currentRow(), 1);
    EXPECT_EQ(board.board().at(10, 10), kEmptyPoint);

    // On the last row of the table there is no room for another entry, so the click must leave the
    // board unchanged as well.
    board.setCurrentRow(kLastRow);
    EXPECT_EQ(click(10, 10).made, EntryMade::Nothing);
    EXPECT_EQ(board.board().at(10, 10), kEmptyPoint);
}

// Stepping back takes stone 3 off the board, and the new placement then goes into row 3 in its
// place, again as stone 3.
TEST_F(Clicks, ReviewScreenPlacesAfterTheShownRow) {
    show(0, {{1, 4, 4}, {2, 16, 16}, {3, 10, 10}});
    host.mode = ScreenMode::Review;
    board.StepBack(0); // row 2 shown
    const ClickEntry e = click(3, 3, ScreenMode::Review);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(row(3).stoneNo, 3);
    EXPECT_EQ(board.board().at(10, 10), kEmptyPoint);
}

struct TakeBackCase {
    const char* name;
    ScreenMode mode;
    int clicksAfterShow; // unsaved entries made first
    int takeBacks;
    int rowAfter;
};

TEST_F(Clicks, RightButtonLimitsPerScreen) {
    // Three saved rows shown; on the recording screen only the unsaved entries go back.
    const TakeBackCase cases[] = {
        {"recording: nothing unsaved", ScreenMode::Recording, 0, 1, 3},
        {"recording: two unsaved, three presses", ScreenMode::Recording, 2, 3, 3},
        {"review: down to row 1", ScreenMode::Review, 0, 5, 1},
        {"review: entries made there first", ScreenMode::Review, 1, 2, 2},
        {"print: nothing", ScreenMode::Print, 0, 2, 3},
    };
    for (const TakeBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the record afresh, so that the rows made by one case do not count in the next.
        show(0, {{1, 4, 4}, {2, 16, 16}, {3, 10, 10}});
        const int points[2][2] = {{3, 3}, {17, 17}};
        for (int i = 0; i < c.clicksAfterShow; ++i)
            click(points[i][0], points[i][1], c.mode);
        for (int i = 0; i < c.takeBacks; ++i)
            TakeBackLastEntry(board, c.mode);
        EXPECT_EQ(board.currentRow(), c.rowAfter);
    }
}

// The stone returns under its old number and the prisoner count drops again. The board is then
// back at the last saved row, so a second take-back on the recording screen is refused.
TEST_F(Clicks, TakingBackATakingOffPutsTheStoneBack) {
    show(0, {{1, 4, 4}, {2, 16, 16}});
    click(4, 4);
    ASSERT_EQ(board.blackTaken(), 1);
    ASSERT_TRUE(TakeBackLastEntry(board, ScreenMode::Recording));
    EXPECT_EQ(board.board().at(4, 4), 1);
    EXPECT_EQ(board.blackTaken(), 0);
    EXPECT_EQ(board.currentRow(), 2);
    EXPECT_FALSE(TakeBackLastEntry(board, ScreenMode::Recording));
}

} // namespace
