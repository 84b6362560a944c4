/*
 * Runs the writers of a record against real files in a temporary home and compares the resulting
 * text byte for byte or by reading it again. Most tests follow one path: a record is written and
 * read into a table, rows are changed there, and a writer brings the table to disk and leaves the
 * earlier text in the backup. Appending, rewriting from a chosen stone and restoring share that
 * one backup file. The refusals matter as much as the writes: a refused call must leave the
 * record, and where checked the backup, as it was.
 */
#include "store/field_reader.h"
#include "store/record_file.h"
#include "support/qt_print.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace rupora;

namespace {

const QString kHeader = u"2002/07/13, 0 , 1 , 31 ,黒\r\n"_qs;
// The offset -2 means that stone numbers begin at -1, so the two handicap stones are numbered -1
// and 0 and the first ordinary move is 1.
const QString kHandicapHeader = u"2002/07/13,-2 , 3 , 20 ,白\r\n"_qs;

QString line(const char* date, int s, int x, int y, const QString& comment = {}) {
    return test::EntryLine({s, x, y, comment}, QString::fromLatin1(date));
}

struct RecordFixture : ::testing::Test {
    test::TempHome home;
    QString record() const { return home.file(u"対局中棋譜/山田/第１局.txt"_qs); }
    QString backup() const { return home.file(u"Tmp.txt"_qs); }
    QString recordText() const { return home.text(u"対局中棋譜/山田/第１局.txt"_qs); }
    // Writes the text and reads it back, insisting on a whole reading, since the writers refuse a
    // table that was read only in part. Tests of damaged records write the file themselves for
    // that reason.
    MoveTable load(const QString& text) {
        home.write(u"対局中棋譜/山田/第１局.txt"_qs, text);
        MoveTable t;
        EXPECT_TRUE(ReadRecord(record(), t, 0, false).whole);
        return t;
    }
};

} // namespace

TEST(RecordLine, MatchesTheFileFormat) {
    MoveRow row;
    row.stoneNo = 1;
    row.x = 16;
    row.y = 4;
    // An empty comment still takes its full width of 30 blanks. The entry's date puts the month
    // first, unlike the header's.
    EXPECT_EQ(recordLine(row, u"07-13-2002"), u"07-13-2002, 1 , 16 , 4 ,"_qs + QString(30, u' '));
    EXPECT_EQ(entryDate(QDate(2002, 7, 13)), u"07-13-2002"_qs);
}

// A leading quotation mark or a comma in a comment would disturb the splitting into fields, so
// these become full-width characters, while the later quotation mark stays. CR and LF each become
// one blank. The width is counted in characters, not bytes: the text has 12, so 18 blanks fill it
// up to 30. Parsing the line again shows that it is still a single entry.
TEST(RecordLine, TextThatWouldBreakTheLineIsStoredSafely) {
    MoveRow row;
    row.stoneNo = 3;
    row.x = 4;
    row.y = 4;
    row.setText(u"\"ｱﾀﾘ\",次は\r\nノビ"_qs);
    const QString line = recordLine(row, u"07-13-2002");
    EXPECT_EQ(line, u"07-13-2002, 3 , 4 , 4 ,＂ｱﾀﾘ\"，次は  ノビ"_qs + QString(18, u' '));
    MoveTable t;
    ParseRecord(u"2002/07/13, 0 , 1 , 31 ,黒\r\n"_qs + line + u"\r\n"_qs, t, 0, false);
    EXPECT_TRUE(t.readWhole);
    EXPECT_EQ(t[1].text.trimmed(), u"＂ｱﾀﾘ\"，次は  ノビ"_qs);
}

TEST_F(RecordFixture, AppendWritesOnlyTheNewRowsDatedTodayAndKeepsABackup) {
    const QString old =
        kHeader + line("07-01-2002", 1, 16, 4, u"右上隅小目"_qs) + line("07-01-2002", 2, 4, 16);
    MoveTable t = load(old);
    // Rows 1 and 2 are already in the file, so rows 3 and 4 are the ones to write. Row 3 gets a
    // nonsense date on purpose: the writer must use the day it is given and ignore the row's own.
    t[3] = t[1];
    t[3].stoneNo = 3;
    t[3].x = 17;
    t[3].y = 16;
    t[3].setText(u"短い"_qs);
    t[3].setDate(u"garbage!!!"_qs);
    t[4] = t[3];
    // Number 2 after number 3 makes this a taking-off entry. It keeps the point copied from row 3,
    // which is why both expected lines show 17, 16.
    t[4].stoneNo = 2;
    t[4].kind = u'T';
    t[4].setText({});

    ASSERT_TRUE(AppendEntries(record(), backup(), t, 4, QDate(2026, 12, 15)).ok());
    EXPECT_EQ(recordText(), old + line("12-15-2026", 3, 17, 16, u"短い"_qs) + line("12-15-2026", 2, 17, 16));
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), old);

    MoveTable again;
    ReadRecord(record(), again, 0, false);
    EXPECT_EQ(again.lastSavedRow, 4);
    EXPECT_EQ(again[3].text, fixedWidth(u"短い", 30));
    // The line has no field for the kind; the reader works it out again from the number, which
    // falls from 3 to 2.
    EXPECT_EQ(again[4].kind, u'T');
}

TEST_F(RecordFixture, AppendAfterALastLineWithoutLineEndStartsANewLine) {
    QString old = kHeader + line("07-01-2002", 1, 16, 4);
    // Removes the CR LF. Without a line end put in first, the new entry would run on into the
    // comment of entry 1 and be lost as a row.
    old.chop(2);
    MoveTable t = load(old);
    t[2] = t[1];
    t[2].stoneNo = 2;
    ASSERT_TRUE(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15)).ok());
    MoveTable again;
    EXPECT_TRUE(ReadRecord(record(), again, 0, false).whole);
    EXPECT_EQ(again.lastSavedRow, 2);
}

TEST_F(RecordFixture, AppendRefusesACommentCodePage932Lacks) {
    const QString old = kHeader + line("07-01-2002", 1, 16, 4);
    MoveTable t = load(old);
    t[2] = t[1];
    t[2].stoneNo = 2;
    t[2].setText(u"好手😀"_qs);
    const SaveResult r = AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15));
    EXPECT_EQ(r.status, SaveResult::Status::Unencodable);
    // The detail holds just the character that cannot be stored, not the whole comment, so a
    // message can name it.
    EXPECT_EQ(r.detail, u"😀"_qs);
    EXPECT_EQ(recordText(), old);
    // The text must be encoded before the backup is made; the other order would leave a new backup
    // behind for a write that never happened.
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs)) << "nothing is touched";
}

TEST_F(RecordFixture, WritersNeverCreateAMissingRecord) {
    MoveTable t = load(kHeader + line("07-01-2002", 1, 16, 4));
    t[2] = t[1];
    t[2].stoneNo = 2;
    // Removed after loading, so the table is in perfect order and only a look at the disk can tell
    // that the record is gone.
    QFile::remove(record());
    EXPECT_EQ(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15)).status,
              SaveResult::Status::Missing);
    EXPECT_EQ(RewriteUpToStone(record(), backup(), t, 1, 2).status, SaveResult::Status::Missing);
    EXPECT_FALSE(QFile::exists(record()));
    EXPECT_FALSE(QFile::exists(backup()));
}

// The reading stops at the broken line, so entry 2 is in the file but not in the table. A rewrite
// from that table would drop it unnoticed, hence the refusal until the last argument gives
// consent.
TEST_F(RecordFixture, WritersRefuseARecordNotReadWholeUnlessTheUserAgrees) {
    const QString old =
        kHeader + line("07-01-2002", 1, 16, 4) + u"broken line\r\n"_qs + line("07-01-2002", 2, 4, 4);
    home.write(u"対局中棋譜/山田/第１局.txt"_qs, old);
    MoveTable t;
    ReadRecord(record(), t, 0, false);
    ASSERT_FALSE(t.readWhole);
    t[2] = t[1];
    t[2].stoneNo = 2;
    EXPECT_EQ(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15)).status,
              SaveResult::Status::PartlyRead);
    EXPECT_EQ(RewriteUpToStone(record(), backup(), t, 1, 1).status, SaveResult::Status::PartlyRead);
    EXPECT_EQ(recordText(), old);
    // With consent the rewrite goes by the table alone. Cutting at stone 1 leaves no entry, so the
    // broken line and the unread entry 2 go as well, and the header is left with its colour padded
    // to 30.
    EXPECT_TRUE(RewriteUpToStone(record(), backup(), t, 1, 1, true).ok());
    EXPECT_EQ(recordText(), u"2002/07/13, 0 , 1 , 31 ,"_qs + fixedWidth(u"黒", 30) + u"\r\n"_qs);
}

// New lines after a line that stops the reading could never be read back: such a record is not appended
// to even when the user agrees. After a line that was only skipped, the new lines read back.
TEST_F(RecordFixture, AppendWithConsentOnlyWhereTheNewLinesReadBack) {
    struct Case {
        QString bad;
        bool appended;
        const char* why;
    };
    const Case cases[] = {
        {u"broken line\r\n"_qs, false, "a line that stops the reading"},
        {line("07-01-2002", 2, 4, 20), true, "a line off the board, skipped"},
    };
    for (const Case& c : cases) {
        const QString old = kHeader + line("07-01-2002", 1, 16, 4) + c.bad;
        home.write(u"対局中棋譜/山田/第１局.txt"_qs, old);
        // An earlier backup with a text of its own, to show that a refused append does not
        // overwrite it.
        home.write(u"Tmp.txt"_qs, u"previous backup"_qs);
        MoveTable t;
        ReadRecord(record(), t, 0, false);
        ASSERT_FALSE(t.readWhole) << c.why;
        const int next = t.lastSavedRow + 1;
        t[next] = t[1];
        t[next].stoneNo = 2;
        // Tells the new line from the skipped one, which has the same stone number but x 4.
        t[next].x = 3;
        const SaveResult r = AppendEntries(record(), backup(), t, next, QDate(2026, 12, 15), true);
        EXPECT_EQ(r.ok(), c.appended) << c.why;
        if (!c.appended) {
            EXPECT_EQ(r.status, SaveResult::Status::ReadStopped) << c.why;
            EXPECT_EQ(recordText(), old) << c.why;
            EXPECT_EQ(home.text(u"Tmp.txt"_qs), u"previous backup"_qs) << c.why;
            continue;
        }
        MoveTable again;
        ReadRecord(record(), again, 0, false);
        EXPECT_EQ(again.lastSavedRow, 2) << c.why;
        EXPECT_EQ(again[2].x, 3) << c.why;
    }
}

// Appending to a record with bytes that are not code page 932 (with the user's consent) keeps those bytes
// as they were; a rewrite, which would have to encode them, is refused.
TEST_F(RecordFixture, UndecodableBytesAreNeverRewritten) {
    // 0x82 begins a two-byte character and a blank cannot complete it. The damage sits in the
    // comment, so the entry's numbers can still be read: the reading is not whole, but it did not
    // stop either.
    const QByteArray old = encodeCp932(kHeader).value() + QByteArray("07-01-2002, 1 , 16 , 4 ,\x82\x20\r\n");
    home.writeBytes(u"対局中棋譜/山田/第１局.txt"_qs, old);
    MoveTable t;
    ReadRecord(record(), t, 0, false);
    ASSERT_FALSE(t.readWhole);
    ASSERT_FALSE(t.readStopped);
    // Cutting at stone 2 would keep row 1, whose comment cannot be turned back into its bytes.
    // Consent does not lift this refusal.
    EXPECT_EQ(RewriteUpToStone(record(), backup(), t, 2, 1, true).status, SaveResult::Status::Unencodable);
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/第１局.txt"_qs), old);
    t[2] = t[1];
    t[2].stoneNo = 2;
    // Row 2 was copied from row 1, so the undecodable comment has to be cleared before the row can
    // be written.
    t[2].setText({});
    ASSERT_TRUE(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15), true).ok());
    // The old bytes are compared raw; reading them as text would hide a change in the damaged
    // comment.
    EXPECT_TRUE(home.bytes(u"対局中棋譜/山田/第１局.txt"_qs).startsWith(old));
}

TEST_F(RecordFixture, RewriteKeepsHeaderAndHandicapStonesAndPadsTheColour) {
    const QString old = kHandicapHeader + line("07-01-2002", -1, 4, 4) + line("07-01-2002", 0, 16, 16) +
                        line("07-02-2002", 1, 16, 4, u"白の初手"_qs) + line("07-03-2002", 2, 4, 16);
    MoveTable t = load(old);
    // Cuts at stone 1, so the handicap stones -1 and 0 stay with their own dates and the moves 1
    // and 2 go. The header keeps its offset, codes and colour.
    ASSERT_TRUE(RewriteUpToStone(record(), backup(), t, 1, t.lastSavedRow).ok());
    EXPECT_EQ(recordText(), u"2002/07/13,-2 , 3 , 20 ,"_qs + fixedWidth(u"白", 30) + u"\r\n"_qs +
                                line("07-01-2002", -1, 4, 4) + line("07-01-2002", 0, 16, 16));
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), old);
}

// The numbers run 1, 2, 1, 3, 4, where the second 1 takes a stone off. Stone 3 stands in row 4, so
// rows 1 to 3 are kept. Row 3 must be among them, or the stone it removed would be back on the
// board.
TEST_F(RecordFixture, RewriteKeepsTakingOffRowsBeforeTheChosenStone) {
    MoveTable t =
        load(kHeader + line("07-01-2002", 1, 4, 4) + line("07-01-2002", 2, 5, 4) +
             line("07-02-2002", 1, 4, 4) + line("07-03-2002", 3, 6, 6) + line("07-03-2002", 4, 7, 7));
    ASSERT_TRUE(RewriteUpToStone(record(), backup(), t, 3, t.lastSavedRow).ok());
    MoveTable again;
    ReadRecord(record(), again, 0, false);
    EXPECT_EQ(again.lastSavedRow, 3);
    EXPECT_EQ(again[3].kind, u'T');
}

// Reading with orientation 1 turns the point 16, 4 into 4, 4 in the table while the file keeps the
// old one. A rewrite brings the table's points to disk, so stone 1 is found at 4, 4 afterwards;
// the cut at stone 2 leaves it as the only entry.
TEST_F(RecordFixture, RewriteWritesTheTableAsItStandsAfterOrientation) {
    home.write(u"対局中棋譜/山田/第１局.txt"_qs,
               kHeader + line("07-01-2002", 1, 16, 4) + line("07-01-2002", 2, 4, 4));
    MoveTable t;
    ReadRecord(record(), t, 1, false);
    ASSERT_TRUE(RewriteUpToStone(record(), backup(), t, 2, t.lastSavedRow).ok());
    EXPECT_TRUE(recordText().contains(line("07-01-2002", 1, 4, 4)));
}

TEST_F(RecordFixture, RestoreBringsTheBackupBackOnceAndThenNothing) {
    const QString old = kHeader + line("07-01-2002", 1, 16, 4);
    MoveTable t = load(old);
    t[2] = t[1];
    t[2].stoneNo = 2;
    ASSERT_TRUE(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15)).ok());
    ASSERT_TRUE(RestoreRecord(record(), backup()).ok());
    EXPECT_EQ(recordText(), old);
    // The restore uses the backup up. A second call therefore finds none, reports success and
    // leaves the record alone, so calling it twice does no harm.
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_TRUE(RestoreRecord(record(), backup()).ok()) << "a missing backup is no error";
    EXPECT_EQ(recordText(), old);
}

// Deleting the backup makes the append final: the later restore has nothing to bring back and the
// appended text stays. The second deletion shows that a missing backup is accepted there too.
TEST_F(RecordFixture, DeletingTheBackupMeansRestoreDoesNothing) {
    const QString old = kHeader + line("07-01-2002", 1, 16, 4);
    MoveTable t = load(old);
    t[2] = t[1];
    t[2].stoneNo = 2;
    ASSERT_TRUE(AppendEntries(record(), backup(), t, 2, QDate(2026, 12, 15)).ok());
    const QString saved = recordText();
    DeleteBackup(backup());
    DeleteBackup(backup());
    EXPECT_TRUE(RestoreRecord(record(), backup()).ok());
    EXPECT_EQ(recordText(), saved);
}
