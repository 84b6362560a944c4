// Entries carried on after rows another writer added to the record.
#include "board/entries_after.h"
#include "store/field_reader.h"
#include "store/record_file.h"

#include <gtest/gtest.h>

using namespace rupora;

namespace {

// A move line holds date, stone number, x, y and an empty last field: line(3, 16, 4) gives
// "01-02-2027,3,16,4," and CR LF.
QString line(int s, int x, int y) {
    return u"01-02-2027,"_qs + numberText(s) + u',' + numberText(x) + u',' + numberText(y) + u",\r\n"_qs;
}

// Kind U places a stone and T takes one off. The colour is not set here, so a test that expects
// one does not get it from the entry.
MoveRow Entry(QChar kind, int stoneNo, int x, int y) {
    MoveRow row;
    row.kind = kind;
    row.stoneNo = qint16(stoneNo);
    row.x = qint16(x);
    row.y = qint16(y);
    return row;
}

struct EntriesAfter : ::testing::Test {
    MoveTable record;
    void read(const QString& text) { ASSERT_TRUE(ParseRecord(text, record, 0, false).whole); }
};

// White 2 in the corner at (1, 1) is in atari; the other computer added black 3 and white 4. On the board
// read before, the user played black 3 at (1, 2) and took white 2 off, played white 4, and took their
// own stone 3 off again.
TEST_F(EntriesAfter, PlacementsAreNumberedOnAndTakingOffsFindTheirStone) {
    read(u"2027/01/01, 0 , 1 , 33 ,黒\r\n"_qs + line(1, 2, 1) + line(2, 1, 1) + line(3, 16, 4) +
         line(4, 4, 16));
    // Two rows came in, so the user's 3 and 4 move on to 5 and 6, which keeps black odd and white
    // even. A taking-off gets the number of the stone on its point: (1, 1) still holds 2, while
    // (1, 2) holds the stone that has just become 5.
    const MoveRow mine[] = {Entry(u'U', 3, 1, 2), Entry(u'T', 2, 1, 1), Entry(u'U', 4, 10, 10),
                            Entry(u'T', 3, 1, 2)};
    const EntriesAfterAdded carried = CarryEntriesAfterAdded(record, 3, mine);
    EXPECT_EQ(carried.alreadyRecorded, 0);
    ASSERT_TRUE(carried.following);
    ASSERT_EQ(carried.following->size(), 4u);
    const auto& f = *carried.following;
    EXPECT_EQ(f[0].stoneNo, 5);
    EXPECT_EQ(f[0].colour, u'B');
    EXPECT_EQ(f[1].stoneNo, 2) << "the stone that stands there keeps its number";
    EXPECT_EQ(f[2].stoneNo, 6);
    EXPECT_EQ(f[3].stoneNo, 5) << "the user's own stone, renumbered, is the one taken off";
}

TEST_F(EntriesAfter, TheEntriesAlreadyAddedAreCountedAndTheRestFollowAsTheyAre) {
    read(u"2027/01/01, 0 , 1 , 33 ,黒\r\n"_qs + line(1, 4, 4) + line(2, 16, 16) + line(3, 16, 4));
    // The first entry matches row 3 of the record in number and point, so it counts as already
    // added; the second then has the next free number, 4, and needs no shift.
    const MoveRow mine[] = {Entry(u'U', 3, 16, 4), Entry(u'U', 4, 4, 16)};
    const EntriesAfterAdded carried = CarryEntriesAfterAdded(record, 3, mine);
    EXPECT_EQ(carried.alreadyRecorded, 1);
    ASSERT_TRUE(carried.following);
    ASSERT_EQ(carried.following->size(), 1u);
    EXPECT_EQ((*carried.following)[0].stoneNo, 4);
}

TEST_F(EntriesAfter, EntriesThatCannotFollowAsMadeFollowNot) {
    const QString twoAdded = u"2027/01/01, 0 , 1 , 33 ,黒\r\n"_qs + line(1, 4, 4) + line(2, 16, 16) +
                             line(3, 16, 4) + line(4, 4, 16);
    // Each case must refuse the whole list: in the third, the stone at (10, 10) could follow, yet
    // nothing does. In the first, 3 would become 4 and turn from black to white; in the second and
    // fourth, (4, 16) already holds white 4.
    struct {
        const char* why;
        QString record;
        std::vector<MoveRow> mine;
    } const cases[] = {
        {"one stone came in: the colours would turn",
         u"2027/01/01, 0 , 1 , 33 ,黒\r\n"_qs + line(1, 4, 4) + line(2, 16, 16) + line(3, 16, 4),
         {Entry(u'U', 3, 10, 10)}},
        {"a stone on a point taken meanwhile", twoAdded, {Entry(u'U', 3, 4, 16)}},
        {"a taking-off on an empty point", twoAdded, {Entry(u'U', 3, 10, 10), Entry(u'T', 1, 3, 3)}},
        {"a taking-off that finds a stone of the other colour", twoAdded, {Entry(u'T', 3, 4, 16)}},
    };
    for (const auto& c : cases) {
        MoveTable table;
        ASSERT_TRUE(ParseRecord(c.record, table, 0, false).whole);
        EXPECT_FALSE(CarryEntriesAfterAdded(table, 3, c.mine).following) << c.why;
    }
}

} // namespace
