// A record compared with what was last seen of it, and the writers that write only over that.
#include "store/cp932.h"
#include "store/field_reader.h"
#include "store/record_change.h"
#include "store/record_file.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace rupora;

namespace {

const QString kHeader = u"2027/01/01, 0 , 1 , 33 ,黒\r\n"_qs;

QString line(int s, int x, int y) {
    return test::EntryLine({s, x, y}, u"01-02-2027"_qs);
}

// The header and entries 1 and 2, so the first row that can be added is 3.
const QString kSeen = kHeader + line(1, 4, 4) + line(2, 16, 16);

struct ChangeCase {
    const char* name;
    QString seen;
    QString now;
    RecordChange::Kind kind;
    // Row number of the first new entry. Compared for Appended cases alone; the others carry 0 as
    // a filler.
    int firstAdded;
};

// Appended needs the seen text to be intact and followed by complete, readable entries. In
// ATakingOffLine the number falls from 3 to 2, yet both lines are new rows and the first is row 3.
// With the last line end chopped off, the missing CR LF arrives together with entry 3, and that
// still counts as an addition. An x in its place lengthens entry 2 itself, so although the old
// bytes are still a prefix, the result is Rewritten. RewrittenAndLonger shows that a greater
// length alone proves nothing.
const ChangeCase kCases[] = {
    {"Unchanged", kSeen, kSeen, RecordChange::Kind::None, 0},
    {"TwoWholeLines", kSeen, kSeen + line(3, 16, 4) + line(4, 4, 16), RecordChange::Kind::Appended, 3},
    {"ATakingOffLine", kSeen, kSeen + line(3, 3, 3) + line(2, 16, 16), RecordChange::Kind::Appended, 3},
    {"AfterALastLineWithoutItsEnd", kSeen.chopped(2), kSeen + line(3, 16, 4), RecordChange::Kind::Appended,
     3},
    {"BlankLinesOnly", kSeen, kSeen + u"\r\n\r\n"_qs, RecordChange::Kind::Rewritten, 0},
    {"ACutOffLine", kSeen, kSeen + u"01-06-2027, 3 , 16"_qs, RecordChange::Kind::Rewritten, 0},
    {"AWholeLineThenACutOffOne", kSeen, kSeen + line(3, 16, 4) + u"01-06-2027, 4"_qs,
     RecordChange::Kind::Rewritten, 0},
    {"ALineThatStopsTheReading", kSeen, kSeen + u"01-06-2027, 3 , 16\r\n"_qs, RecordChange::Kind::Rewritten,
     0},
    {"ALineOffTheBoard", kSeen, kSeen + line(3, 20, 4), RecordChange::Kind::Rewritten, 0},
    {"TheLastSeenLineExtended", kSeen.chopped(2), kSeen.chopped(2) + u"x\r\n"_qs,
     RecordChange::Kind::Rewritten, 0},
    {"Shorter", kSeen, kHeader + line(1, 4, 4), RecordChange::Kind::Rewritten, 0},
    {"Rewritten", kSeen, kHeader + line(1, 3, 3) + line(2, 16, 16), RecordChange::Kind::Rewritten, 0},
    {"RewrittenAndLonger", kSeen, kHeader + line(1, 3, 3) + line(2, 16, 16) + line(3, 4, 4),
     RecordChange::Kind::Rewritten, 0},
};

class CompareRecordCases : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CompareRecordCases, TellsWholeAddedLinesFromEveryOtherChange) {
    const ChangeCase& c = GetParam();
    test::TempHome home;
    home.write(u"r.txt"_qs, c.now);
    // The comparison is between bytes, so the seen text is encoded as the file holds it.
    const RecordChange change = CompareRecord(home.file(u"r.txt"_qs), *encodeCp932(c.seen));
    EXPECT_EQ(change.kind, c.kind);
    // Holds for every kind, Rewritten included: the result carries the bytes now on disk.
    EXPECT_EQ(change.now, *encodeCp932(c.now));
    if (c.kind == RecordChange::Kind::Appended) {
        // An assertion that ends the test, because the table is dereferenced just below.
        ASSERT_TRUE(change.table);
        EXPECT_EQ(change.firstAdded, c.firstAdded);
        // The range of added rows is never empty: TwoWholeLines gives first row 3 and last row 4.
        EXPECT_GE(change.table->lastSavedRow, change.firstAdded);
    }
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates. A new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(RecordChange, CompareRecordCases, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RecordChange, AMissingFileIsMissing) {
    test::TempHome home;
    EXPECT_EQ(CompareRecord(home.file(u"none.txt"_qs), *encodeCp932(kSeen)).kind,
              RecordChange::Kind::Missing);
}

// Starts each test with the file, the table and the seen bytes in agreement, plus a row 3 that
// exists in the table alone and is ready to be appended. Row 3 is copied from row 1 and then given
// its own number and point.
struct SeenWriters : ::testing::Test {
    test::TempHome home;
    QString record() const { return home.file(u"r.txt"_qs); }
    QString backup() const { return home.file(u"Tmp.txt"_qs); }
    MoveTable table;
    RecordSeen seen;
    void SetUp() override {
        home.write(u"r.txt"_qs, kSeen);
        ReadRecord(record(), table, 0, false);
        seen.bytes = *encodeCp932(kSeen);
        table[3] = table[1];
        table[3].stoneNo = 3;
        table[3].x = 10;
        table[3].y = 10;
    }
};

TEST_F(SeenWriters, EachWriterRefusesAFileChangedSinceItWasSeen) {
    // CompareRecord would call this change Appended, but the writers are stricter: one added line
    // is enough for them to refuse, since the table does not know of it.
    const QString theirs = kSeen + line(3, 16, 4);
    home.write(u"r.txt"_qs, theirs);
    // Gives the restore a backup it could put back. Its text differs from the record, so a refused
    // writer that replaced or removed it would be noticed.
    home.write(u"Tmp.txt"_qs, kHeader);
    const QDate today(2027, 1, 4);
    EXPECT_EQ(AppendEntries(record(), backup(), table, 3, today, false, &seen).status,
              SaveResult::Status::ChangedOnDisk);
    EXPECT_EQ(RewriteUpToStone(record(), backup(), table, 2, 2, false, &seen).status,
              SaveResult::Status::ChangedOnDisk);
    EXPECT_EQ(RestoreRecord(record(), backup(), &seen).status, SaveResult::Status::ChangedOnDisk);
    EXPECT_EQ(home.text(u"r.txt"_qs), theirs);
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), kHeader) << "the backup copy stays for a later look";
}

// Follows the seen bytes through a write and its undoing. The append must move them on to the new
// content, or the restore would take the program's own change for someone else's and answer
// ChangedOnDisk. After the restore they are back at the first text and the backup is gone.
TEST_F(SeenWriters, AWriteLeavesWhatItWroteAsSeenSoThatRestoreTakesBackOnlyThat) {
    ASSERT_TRUE(AppendEntries(record(), backup(), table, 3, QDate(2027, 1, 4), false, &seen).ok());
    EXPECT_EQ(seen.bytes, home.bytes(u"r.txt"_qs));
    ASSERT_TRUE(RestoreRecord(record(), backup(), &seen).ok());
    EXPECT_EQ(home.text(u"r.txt"_qs), kSeen);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_EQ(seen.bytes, *encodeCp932(kSeen));
}

// The table says the record was read whole, but its last line was cut off since (a sync that stopped):
// the bytes appended to decide, so nothing lands after the broken line.
TEST_F(SeenWriters, NothingIsAppendedAfterALineCutOffSinceTheRead) {
    // Written after SetUp has read the record, so the table still claims a whole reading and
    // cannot warn of the broken line.
    home.write(u"r.txt"_qs, kSeen + u"01-06-2027, 3 , 16"_qs);
    ASSERT_TRUE(table.readWhole);
    // No seen bytes are passed, so the refusal comes from looking at the end of the file, hence
    // ReadStopped and not ChangedOnDisk.
    EXPECT_EQ(AppendEntries(record(), backup(), table, 3, QDate(2027, 1, 4)).status,
              SaveResult::Status::ReadStopped);
    EXPECT_EQ(home.text(u"r.txt"_qs), kSeen + u"01-06-2027, 3 , 16"_qs);
}

// A record that ends in blank lines (an editor added them): the new lines go before them, where the
// reading still reaches.
TEST_F(SeenWriters, NewLinesAreAppendedWhereTheReadingReachesBeforeBlankLines) {
    // The first CR LF restores the end of entry 2; an empty line and a line of two blanks follow
    // it.
    const QString padded = kSeen.chopped(2) + u"\r\n\r\n  \r\n"_qs;
    home.write(u"r.txt"_qs, padded);
    ReadRecord(record(), table, 0, false);
    table[3] = table[1];
    table[3].stoneNo = 3;
    ASSERT_TRUE(AppendEntries(record(), backup(), table, 3, QDate(2027, 1, 4)).ok());
    MoveTable again;
    // A whole reading that reaches row 3 proves the new line's place: put after the blank lines,
    // it would not be read back.
    EXPECT_TRUE(ReadRecord(record(), again, 0, false).whole);
    EXPECT_EQ(again.lastSavedRow, 3);
    // The backup keeps the original bytes, with the blank lines where they were.
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), padded);
}

} // namespace
