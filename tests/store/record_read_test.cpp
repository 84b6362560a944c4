/*
 * Checks how the text of a record becomes a MoveTable. ParseRecord works on decoded text, while
 * ReadRecord starts from a file and so also meets missing files, bytes that cannot be decoded and
 * huge sizes. Row 0 takes the header and rows 1 to lastSavedRow the entries. Two sorts of bad line
 * are kept apart: one with impossible numbers for an entry is skipped and makes the record not
 * whole, while a malformed one also stops the reading, so that nothing after it reaches the table.
 */
#include "store/field_reader.h"
#include "store/record_file.h"
#include "support/qt_print.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;
using rupora::test::EntryLine;
using rupora::test::HeaderLine;

namespace {

const QString kPad30 = QString(30, u' ');

// Joins the kinds of rows 1 to lastSavedRow into one string, so that a single comparison covers
// the table and a missing or extra row shows as well. Row 0 is left out because it is the header.
QString kinds(const MoveTable& t) {
    QString s;
    for (int r = 1; r <= t.lastSavedRow; ++r)
        s += t[r].kind;
    return s;
}
QString colours(const MoveTable& t) {
    QString s;
    for (int r = 1; r <= t.lastSavedRow; ++r)
        s += t[r].colour;
    return s;
}

} // namespace

TEST(RecordRead, HeaderOnly) {
    MoveTable t;
    const RecordReadResult r = ParseRecord(HeaderLine(0), t, 0, false);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.whole);
    EXPECT_EQ(t.lastSavedRow, 0);
    EXPECT_EQ(t[0].date, u"2002/07/13"_qs);
    // The header uses the same row type as the entries: x and y hold its third and fourth fields,
    // and text holds the colour padded to 30 characters. userColour() gives the colour without the
    // padding.
    EXPECT_EQ(t[0].x, 1);
    EXPECT_EQ(t[0].y, 31);
    EXPECT_EQ(t.userColour(), u"黒"_qs);
    EXPECT_EQ(t[0].text, fixedWidth(u"黒", 30));
    EXPECT_EQ(t.colourOffset, 0);
}

// One table serves record after record (the overview reads thousands): nothing of a longer record stays
// in the rows a shorter one does not reach, a row changed by hand included.
TEST(RecordRead, ATableReadAgainKeepsNothingOfTheRecordBefore) {
    MoveTable t;
    QString longer = HeaderLine(0);
    for (int i = 1; i <= 5; ++i)
        longer += EntryLine({i, i, i, u"手"_qs});
    ASSERT_TRUE(ParseRecord(longer, t, 0, false).whole);
    // Row 7 lies past the five rows just read, so clearing only up to lastSavedRow would leave it
    // behind.
    t[7].setText(u"試し"_qs);
    t[7].stoneNo = 9;
    ASSERT_TRUE(ParseRecord(HeaderLine(0) + EntryLine({1, 4, 4, {}}), t, 0, false).whole);
    EXPECT_EQ(t.lastSavedRow, 1);
    const MoveRow empty;
    for (int r = 2; r <= kLastRow; ++r) {
        EXPECT_EQ(t[r].date, empty.date) << r;
        EXPECT_EQ(t[r].text, empty.text) << r;
        EXPECT_TRUE(t[r].stoneNo == 0 && t[r].x == 0 && t[r].y == 0 && t[r].kind == u' ' &&
                    t[r].colour == u' ')
            << r;
    }
}

TEST(RecordRead, KindsAndColoursWithHandicapStones) {
    MoveTable t;
    // Offset -4 leaves the numbers -3 to 0 for four handicap stones, which are black. White then
    // plays stone 1 and black stone 2, the reverse of a game with offset 0; colourOffset 1 stands
    // for that shift.
    QString text = HeaderLine(-4, 5);
    for (int s : {-3, -2, -1, 0, 1, 2})
        text += EntryLine({s, 4 + s + 3, 4});
    ParseRecord(text, t, 0, false);
    EXPECT_EQ(t.colourOffset, 1);
    EXPECT_EQ(kinds(t), u"UUUUUU"_qs);
    EXPECT_EQ(colours(t), u"BBBBWB"_qs);
}

TEST(RecordRead, TakingOffEntriesAreThoseNotAboveTheLastPlacement) {
    struct Case {
        std::vector<int> tail;
        QString kinds;
        QString colours;
    };
    // After stones 1 to 30, entry 12 is a taking off and 31 a placement. In 12, 20 the 20 is above
    // the entry before it but not above 30, the last placement, so it is a taking off too. The
    // colour follows the number: 12 and 20 are white, 31 is black.
    const Case cases[] = {
        {{12, 31}, u"TU"_qs, u"WB"_qs},
        {{12, 20}, u"TT"_qs, u"WW"_qs},
        {{20, 12, 31}, u"TTU"_qs, u"WWB"_qs},
    };
    for (const Case& c : cases) {
        QString text = HeaderLine(0);
        for (int s = 1; s <= 30; ++s)
            text += EntryLine({s, (s - 1) % 19 + 1, (s - 1) / 19 + 1});
        // Stone 12 was placed on 12,1, not on 10,10, so the kind comes from the number and not
        // from the point.
        for (int s : c.tail)
            text += EntryLine({s, 10, 10});
        MoveTable t;
        ParseRecord(text, t, 0, true);
        EXPECT_EQ(kinds(t).mid(30), c.kinds);
        EXPECT_EQ(colours(t).mid(30), c.colours);
        EXPECT_TRUE(t.numberFlags.get(30)) << "placements take the number flag from the box";
    }
}

TEST(RecordRead, OrientationMapsEntriesButNotTheHeader) {
    struct Case {
        int orientation;
        int x, y;
    };
    // A mirrored coordinate v becomes 20 - v: orientation 1 turns x 16 into 4, orientation 2 turns
    // y 4 into 16, and 3 does both. Orientation 4 swaps x and y. The value -1 leaves the entry as
    // it stands.
    const Case cases[] = {{0, 16, 4},  {1, 4, 4}, {2, 16, 16}, {3, 4, 16}, {4, 4, 16},
                          {5, 16, 16}, {6, 4, 4}, {7, 16, 4},  {-1, 16, 4}};
    for (const Case& c : cases) {
        MoveTable t;
        ParseRecord(HeaderLine(0, 1, 31) + EntryLine({1, 16, 4}), t, c.orientation, false);
        EXPECT_EQ(t[1].x, c.x) << c.orientation;
        EXPECT_EQ(t[1].y, c.y) << c.orientation;
        // The header's x and y are not a point on the board. Mirrored like one, 31 would become
        // -11.
        EXPECT_EQ(t[0].x, 1);
        EXPECT_EQ(t[0].y, 31);
    }
}

TEST(RecordRead, CommentsAreKeptPaddedToThirtyCharacters) {
    MoveTable t;
    ParseRecord(HeaderLine(0) + EntryLine({1, 16, 4, u"右上隅小目"_qs}), t, 0, false);
    EXPECT_EQ(t[1].text, fixedWidth(u"右上隅小目", 30));
    EXPECT_EQ(t[1].date, u"07-13-2002"_qs);
}

TEST(RecordRead, StopsAtALineThatIsNotFiveFields) {
    struct Case {
        QString bad;
        QString why;
    };
    // The two cases with an open quote matter because FieldReader lets such a quote run to the end
    // of the text. Without a check per line, it would swallow the good entry that follows.
    const Case cases[] = {
        {u"07-13-2002, 3 , 5 , 5 \r\n"_qs, u"four fields"_qs},
        {u"07-13-2002, 3 , 5 , 5 ,a,b\r\n"_qs, u"six fields"_qs},
        {u"07-13-2002, x , 5 , 5 ,\r\n"_qs, u"text in a number field"_qs},
        {u"07-13-2002, 99999 , 5 , 5 ,\r\n"_qs, u"number too large"_qs},
        {u"\r\n"_qs, u"empty line in the middle"_qs},
        {u"07-13-2002, 3 , 5 , 5 ,\"open quote\r\n"_qs, u"comment whose quote is not closed on its line"_qs},
        {u"\"07-13-2002, 3 , 5 , 5 ,\r\n"_qs, u"date whose quote is not closed on its line"_qs},
    };
    for (const Case& c : cases) {
        MoveTable t;
        // The bad line is the fourth, after the header and two entries. The good entry behind it
        // must not be read, so lastSavedRow stays 2 and row 3 stays blank.
        const RecordReadResult r = ParseRecord(HeaderLine(0) + EntryLine({1, 4, 4}) + EntryLine({2, 5, 4}) +
                                                   c.bad + EntryLine({3, 6, 6}),
                                               t, 0, false);
        EXPECT_FALSE(r.whole) << c.why.toStdString();
        EXPECT_TRUE(r.stopped) << c.why.toStdString();
        EXPECT_FALSE(t.readWhole);
        EXPECT_TRUE(t.readStopped);
        EXPECT_EQ(r.problemLine, 4) << c.why.toStdString();
        EXPECT_EQ(t.lastSavedRow, 2) << c.why.toStdString();
        EXPECT_EQ(t[3].kind, u' ');
    }
}

TEST(RecordRead, SkipsEntriesOffTheBoardOrOutsideTheStoneNumbers) {
    MoveTable t;
    const RecordReadResult r =
        ParseRecord(HeaderLine(0) + EntryLine({1, 4, 4}) + EntryLine({2, 0, 4}) + EntryLine({2, 4, 20}) +
                        EntryLine({2, -7, 30000}) + EntryLine({999, 3, 3}) + EntryLine({-13, 3, 3}) +
                        EntryLine({2, 16, 16}),
                    t, 0, true);
    EXPECT_FALSE(r.whole);
    EXPECT_FALSE(r.stopped) << "skipped lines do not stop the reading";
    EXPECT_FALSE(t.readStopped);
    EXPECT_EQ(r.problemLine, 3);
    EXPECT_EQ(t.lastSavedRow, 2);
    EXPECT_EQ(t[2].stoneNo, 2);
    EXPECT_EQ(t[2].x, 16);
}

TEST(RecordRead, StonesDownToMinusTwelveAndUpTo440HaveFlags) {
    // Offset -13 is the lowest one accepted. It makes -12 the first stone number, and s + 13
    // spreads the thirteen stones over x 1 to 13.
    QString text = HeaderLine(-13, 14);
    for (int s = -12; s <= 0; ++s)
        text += EntryLine({s, s + 13, 1});
    MoveTable t;
    ParseRecord(text, t, 0, true);
    EXPECT_EQ(t.lastSavedRow, 13);
    EXPECT_TRUE(t.numberFlags.get(-12));
    EXPECT_TRUE(t.numberFlags.get(0));
    t.numberFlags.set(440, true);
    EXPECT_TRUE(t.numberFlags.get(440));
    // Flags exist for the stone numbers -12 to 440; a number on either side reads as false.
    t.numberFlags.set(441, true); // out of range: ignored, never stored
    EXPECT_FALSE(t.numberFlags.get(441));
    EXPECT_FALSE(t.numberFlags.get(-13));
}

TEST(RecordRead, FullTableAndA442ndLine) {
    QString text = HeaderLine(0);
    // The board has 361 points, so the second % 19 brings y back to 1 from stone 362 on. Points
    // may therefore repeat, and the reading accepts that.
    for (int s = 1; s <= 440; ++s)
        text += EntryLine({s, (s - 1) % 19 + 1, (s - 1) / 19 % 19 + 1});
    MoveTable t;
    EXPECT_TRUE(ParseRecord(text, t, 0, false).whole);
    EXPECT_EQ(t.lastSavedRow, 440);
    EXPECT_EQ(t[440].stoneNo, 440);

    const RecordReadResult r = ParseRecord(text + EntryLine({441, 1, 1}), t, 0, false);
    EXPECT_FALSE(r.whole);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.problemLine, 442);
    EXPECT_EQ(t.lastSavedRow, 440);
}

TEST(RecordRead, TrailingBlankLinesAndMissingLastLineEndAreFine) {
    MoveTable t;
    // Blank lines are harmless only at the end; in the middle of a record an empty line stops the
    // reading.
    EXPECT_TRUE(ParseRecord(HeaderLine(0) + EntryLine({1, 4, 4}) + u"\r\n\r\n"_qs, t, 0, false).whole);
    EXPECT_EQ(t.lastSavedRow, 1);
    QString noEnd = HeaderLine(0) + EntryLine({1, 4, 4});
    // Takes off the CR LF of the last entry.
    noEnd.chop(2);
    EXPECT_TRUE(ParseRecord(noEnd, t, 0, false).whole);
    EXPECT_EQ(t.lastSavedRow, 1);
    ParseRecord(u"2002/07/13, 0 , 1 , 31 ,黒\n07-13-2002, 1 , 4 , 4 ,\n"_qs, t, 0, false);
    EXPECT_EQ(t.lastSavedRow, 1) << "LF line ends";
}

TEST(RecordRead, MissingFileGivesAnEmptyGame) {
    test::TempHome home;
    MoveTable t;
    // Leftovers put in by hand show that a missing file also empties the table, not only a file
    // that was read.
    t[1].kind = u'U';
    t.lastSavedRow = 1;
    const RecordReadResult r = ReadRecord(home.file("none.txt"), t, 0, false);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(t.lastSavedRow, 0);
    EXPECT_EQ(t[1].kind, u' ');
}

TEST(RecordRead, UndecodableBytesAreShownAndFlagged) {
    test::TempHome home;
    // In code page 932 the byte 82 opens a two-byte character, and 20 cannot be its second byte.
    // The pair has no decoding, so U+FFFD appears in the comment.
    QByteArray bytes = encodeCp932(HeaderLine(0)).value() + QByteArray("07-13-2002, 1 , 4 , 4 ,\x82\x20\r\n");
    home.writeBytes("g.txt", bytes);
    MoveTable t;
    const RecordReadResult r = ReadRecord(home.file("g.txt"), t, 0, false);
    EXPECT_TRUE(r.undecodable);
    EXPECT_EQ(r.undecodableLine, 2);
    // The entry itself is loaded. Only whole and readWhole turn false, which makes the writers ask
    // for consent before they touch such a record.
    EXPECT_FALSE(r.whole) << "its text could not be written back as it stands";
    EXPECT_FALSE(r.stopped);
    EXPECT_FALSE(t.readWhole);
    EXPECT_EQ(t.lastSavedRow, 1);
    EXPECT_TRUE(t[1].text.contains(QChar(0xFFFD)));
}

TEST(RecordRead, FilesInAnotherEncodingAreNotWhole) {
    struct Case {
        QByteArray bytes;
        const char* why;
    };
    const QByteArray utf8 =
        (HeaderLine(0, 1, 31, u"黒"_qs) + EntryLine({1, 4, 4, u"右上隅小目"_qs})).toUtf8();
    // In the second case the text behind the mark is good code page 932, so the mark alone is
    // enough to flag the file.
    const Case cases[] = {
        {utf8, "UTF-8 text"},
        {QByteArray("\xEF\xBB\xBF") + encodeCp932(HeaderLine(0) + EntryLine({1, 4, 4})).value(),
         "a UTF-8 byte-order mark"},
    };
    for (const Case& c : cases) {
        test::TempHome home;
        home.writeBytes("g.txt", c.bytes);
        MoveTable t;
        const RecordReadResult r = ReadRecord(home.file("g.txt"), t, 0, false);
        EXPECT_TRUE(r.undecodable) << c.why;
        EXPECT_FALSE(r.whole) << c.why;
        EXPECT_FALSE(t.readWhole) << c.why;
    }
}

TEST(RecordRead, HeaderStoneNumberOffsetOutsideZeroToMinusThirteenStopsTheReading) {
    for (int offset : {1, 2, -14, 32767, -32768}) {
        MoveTable t;
        const RecordReadResult r =
            ParseRecord(HeaderLine(offset) + EntryLine({offset + 1, 4, 4}), t, 0, false);
        EXPECT_FALSE(r.whole) << offset;
        EXPECT_TRUE(r.stopped) << offset;
        EXPECT_EQ(r.problemLine, 1) << offset;
        EXPECT_EQ(t.lastSavedRow, 0) << offset;
    }
    for (int offset : {0, -1, -2, -13}) {
        MoveTable t;
        EXPECT_TRUE(ParseRecord(HeaderLine(offset) + EntryLine({offset + 1, 4, 4}), t, 0, false).whole)
            << offset;
        EXPECT_EQ(t.lastSavedRow, 1) << offset;
    }
}

// A file of megabytes given as a record is read only as far as a record can reach, and what lies past
// that is never taken for whole.
TEST(RecordRead, AHugeFileIsReadOnlyAsFarAsARecordReaches) {
    struct Case {
        QByteArray tail;
        bool whole;
        const char* why;
    };
    // These entries are well formed and repeat stone 1, so what ends the reading is the number of
    // lines, not their content.
    QByteArray lines;
    for (int i = 0; i < 100000; ++i)
        lines += "07-13-2002, 1 , 4 , 4 ,\r\n";
    const QByteArray oneLine(20 << 20, 'x');
    // Three megabytes of blanks hold no entry, so nothing is lost by not storing them and the
    // record still counts as whole.
    const QByteArray blanks = QByteArray(3 << 20, ' ') + "\r\n\r\n";
    const Case cases[] = {
        {lines, false, "100000 more lines"},
        {oneLine, false, "a 20 MB line without a line end"},
        {blanks, true, "megabytes of blanks after the last entry"},
    };
    const QByteArray head = encodeCp932(HeaderLine(0) + EntryLine({1, 4, 4})).value();
    for (const Case& c : cases) {
        test::TempHome home;
        home.writeBytes("g.txt", head + c.tail);
        MoveTable t;
        const RecordReadResult r = ReadRecord(home.file("g.txt"), t, 0, false);
        EXPECT_EQ(r.whole, c.whole) << c.why;
        // None of the tails contains a line that is merely skipped, so here a record is either
        // whole or stopped.
        EXPECT_EQ(r.stopped, !c.whole) << c.why;
        EXPECT_EQ(t[1].stoneNo, 1) << c.why;
        EXPECT_LE(t.lastSavedRow, kLastRow) << c.why;
    }
}

// The last of the 442 lines a record can reach, ended by CR LF split over the reading's chunks, is one
// line, not two: a record of exactly 441 lines stays whole.
TEST(RecordRead, AFullRecordOnDiskIsWhole) {
    QString text = HeaderLine(0);
    for (int s = 1; s <= 440; ++s)
        text += EntryLine({s, (s - 1) % 19 + 1, (s - 1) / 19 % 19 + 1, u"長いコメント長いコメント"_qs});
    test::TempHome home;
    home.write("g.txt", text + u"\r\n\r\n"_qs);
    MoveTable t;
    EXPECT_TRUE(ReadRecord(home.file("g.txt"), t, 0, false).whole);
    EXPECT_EQ(t.lastSavedRow, 440);
    home.write("g.txt", text + EntryLine({441, 1, 1}));
    const RecordReadResult r = ReadRecord(home.file("g.txt"), t, 0, false);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.problemLine, 442);
}

// Only a header line that the reader could not take leaves the header row empty; a line after it that
// cannot be read, or a missing file, does not.
TEST(RecordRead, HeaderUnreadOnlyWhenTheFirstLineCannotBeRead) {
    // An offset out of range counts as an unread header although the line has its five fields. An
    // empty file counts as well, because it is there but has no first line to take.
    const struct {
        const char* what;
        QString text;
        bool headerUnread;
    } cases[] = {
        {"empty file", QString(), true},
        {"one word", u"見出し\r\n"_qs + EntryLine({1, 4, 4}), true},
        {"four fields", u"2002/07/13, 0 , 1 , 31\r\n"_qs + EntryLine({1, 4, 4}), true},
        {"six fields", u"2002/07/13, 0 , 1 , 31 ,黒, x\r\n"_qs + EntryLine({1, 4, 4}), true},
        {"offset out of range", HeaderLine(-20) + EntryLine({1, 4, 4}), true},
        {"good header, broken entry", HeaderLine(0) + u"07-13-2002, 1 , 4\r\n"_qs, false},
        {"good header, entry off the board", HeaderLine(0) + EntryLine({1, 4, 25}), false},
        {"good header", HeaderLine(0) + EntryLine({1, 4, 4}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTable t;
        const RecordReadResult r = ParseRecord(c.text, t, 0, false);
        EXPECT_EQ(r.headerUnread(), c.headerUnread);
        if (c.headerUnread) {
            EXPECT_EQ(t.userColour(), QString());
            EXPECT_EQ(t.lastSavedRow, 0);
        }
    }
    test::TempHome home;
    MoveTable t;
    // headerUnread() must tell a missing file from an empty one: both leave row 0 blank, but only
    // the empty one reports its header as unread.
    EXPECT_FALSE(ReadRecord(home.file("none.txt"), t, 0, false).headerUnread()) << "no file, no header";
}
