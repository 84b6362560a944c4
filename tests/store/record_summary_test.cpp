// A record's summary (the overview's row) from its bytes: what ReadRecord's table gives, for records of
// every shape, read the quick way where the record has the plain shape the program writes and by
// ReadRecord where it has not.
#include "store/record_summary.h"

#include <gtest/gtest.h>

#include "store/cp932.h"
#include "store/record_file.h"
#include "support/qt_print.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// The text must consist of characters that code page 932 has; there is no fallback for others.
QByteArray Sjis(const QString& text) {
    return encodeCp932(text).value();
}

// Builds the record with the colour black and swaps the colour by text replacement. The search
// text includes the komi field 31, so it finds the header and not a comment that mentions black.
// With the default colour the replacement changes nothing.
QByteArray Record(const std::vector<Entry>& entries, int offset = 0, const QString& colour = u"黒"_qs) {
    return Sjis(RecordText(offset, entries).replace(u"31 ,黒"_qs, u"31 ,"_qs + colour));
}

const std::vector<Entry> kThree = {{1, 16, 4, u"右上隅小目"_qs}, {2, 4, 4}, {3, 16, 16, u"天元へ"_qs}};
// A placement, a stone taken off (a lower number), another placement.
const std::vector<Entry> kTakenOff = {{1, 2, 1}, {2, 1, 1}, {3, 1, 2}, {2, 1, 1}};

// Takes the first `count` entries of the full game. The count must not exceed that game's length,
// because resize would then fill up with default entries.
std::vector<Entry> Entries(int count) {
    std::vector<Entry> entries = FullGameEntries();
    entries.resize(size_t(count));
    return entries;
}

struct Shape {
    const char* name;
    QByteArray bytes;
    // Says which reader is expected to handle the bytes, not whether the record is sound.
    bool plain; // read the quick way
};

} // namespace

TEST(RecordSummary, IsWhatReadRecordGivesForEveryShapeOfRecord) {
    const QByteArray three = Record(kThree);
    // Fills every row a table has and then adds one more entry, which makes 442 where 441 is the
    // limit.
    QByteArray tooMany = Record(Entries(kLastRow));
    tooMany += Sjis(EntryLine({99, 3, 3}));
    // Each false case differs from a plain record in a single respect, so a failure points to one
    // rule of the quick reader. The limits are probed from both sides: 441 entries and 442, the
    // number 001 and the seven-digit 0000001, blank lines at the end and one between entries. In
    // the NUL case the last four bytes, two of the comment and the CR LF, are cut off before the
    // NUL and a new line end are added. The byte 0x81 begins a two-byte character, so with a blank
    // or nothing after it the text cannot be decoded.
    const Shape shapes[] = {
        {"the program's record", three, true},
        {"a whole game", Sjis(FullRecordText()), true},
        {"a handicap game, the user white", Record(kThree, -2, u"白"_qs), true},
        {"a stone taken off", Record(kTakenOff), true},
        {"registered only", Record({}), true},
        {"LF line ends", QByteArray(three).replace("\r\n", "\n"), true},
        {"CR line ends", QByteArray(three).replace("\r\n", "\r"), true},
        {"no line end at the end", three.chopped(2), true},
        {"blank lines at the end", three + "\r\n  \r\n\t\r\n", true},
        {"numbers with a sign, leading zeros and tabs",
         Sjis(u"2002/07/13,\t-0 , +1 ,31,黒\r\n07-13-2002, +001 ,\t16\t, 04 ,x\r\n"_qs), true},
        {"an empty date and comment", Sjis(u"2002/07/13, 0 , 1 , 31 ,黒\r\n, 1 , 3 , 3 ,\r\n"_qs), true},
        {"a long header text after ideographic spaces",
         Sjis(u"2002/07/13, 0 , 1 , 31 ,　　"_qs + QString(40, u'白') + u"\r\n"_qs), true},
        {"a NUL byte in a comment", three.left(three.size() - 4) + QByteArray(1, '\0') + "\r\n", true},
        {"441 entries", Record(Entries(kLastRow)), true},
        {"a number of seven digits",
         Sjis(u"2002/07/13, 0 , 1 , 31 ,黒\r\n07-13-2002, 0000001 , 3 , 3 ,\r\n"_qs), false},
        {"an empty line between entries", QByteArray(three).replace("\r\n07", "\r\n\r\n07"), false},
        {"a last line of four fields", three + "07-13-2002, 4 , 3 , 3\r\n", false},
        {"a comment in quotation marks", three + "07-13-2002, 4 , 3 , 3 ,\"a, b\"\r\n", false},
        {"a date in quotation marks", three + "\"07-13-2002\", 4 , 3 , 3 ,x\r\n", false},
        {"a line of six fields", three + "07-13-2002, 4 , 3 , 3 ,x,y\r\n", false},
        {"a point off the board", three + Sjis(EntryLine({4, 20, 3})), false},
        {"a stone number no record holds", three + Sjis(EntryLine({441, 3, 3})), false},
        {"a number past 16 bits", three + "07-13-2002, 40000 , 3 , 3 ,x\r\n", false},
        {"a number with a letter", three + "07-13-2002, 4a , 3 , 3 ,x\r\n", false},
        {"a header offset out of range", Record(kThree, 1), false},
        {"a header of four fields", "2002/07/13, 0 , 1 , 31\r\n", false},
        {"a header that is no header", Sjis(u"壊れた内容\r\n"_qs), false},
        {"bytes that are not code page 932", three + "07-13-2002, 4 , 3 , 3 ,\x81\x20\r\n", false},
        {"a lead byte at the very end", three + "07-13-2002, 4 , 3 , 3 ,\x81", false},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + three, false},
        {"442 entries", tooMany, false},
        {"only blanks", "  \r\n\r\n", false},
        {"empty", "", false},
        // Plain bytes, but a file past what is read at once: read by ReadRecord.
        {"a whole game and a very long tail", Sjis(FullRecordText()) + QByteArray(300 * 1024, ' '), true},
    };
    TempHome home;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The shape's name is also the file name, so a new name must not contain a slash.
        const QString path = home.file(QString::fromUtf8(shape.name) + u".txt"_qs);
        home.writeBytes(QString::fromUtf8(shape.name) + u".txt"_qs, shape.bytes);
        // A fresh table for each shape, so rows of a longer record cannot linger and enter the
        // next expected summary.
        const auto table = std::make_unique<MoveTable>();
        const RecordSummary read = SummaryOfRead(ReadRecord(path, *table, -1, false), *table);
        // The full reader supplies the expected value, so this holds for damaged shapes too: both
        // ways must agree even on how little could be read.
        EXPECT_EQ(SummariseRecord(path), read);
        // Works on bytes already in memory, so a file's size plays no part. That is why the very
        // long tail counts as plain here although SummariseRecord takes the other way for it.
        EXPECT_EQ(PlainRecordSummary(shape.bytes).has_value(), shape.plain);
        if (shape.plain) {
            // Guards the quick way from the other side: a record it accepts must be one that
            // ReadRecord reads completely, header included.
            EXPECT_TRUE(read.whole && read.headerRead);
        }
    }
    EXPECT_FALSE(SummariseRecord(home.file(u"missing.txt"_qs)).found);
}

// Traces one record by hand. Its numbers run 1, 2, 3, 2, 4, 3: four entries from the list and two
// added here, so the count is 6. The falls to 2 and to the final 3 are stones taken off, which
// leaves 4 as the last placement. The last date still comes from the final line, taking off or
// not, and the two added lines carry different dates to show which one is used.
TEST(RecordSummary, HoldsTheHeaderTheLastPlacementAndTheLastDate) {
    TempHome home;
    home.writeBytes(u"r.txt"_qs, Record(kTakenOff, -2, u"白"_qs) + "03-09-2024, 4 , 5 , 5 ,\r\n" +
                                     "03-10-2024, 3 , 1 , 2 ,\r\n");
    const RecordSummary s = SummariseRecord(home.file(u"r.txt"_qs));
    EXPECT_TRUE(s.found && s.headerRead && s.whole);
    EXPECT_EQ(s.stoneOffset, -2);
    EXPECT_EQ(s.handicapCode, 1);
    EXPECT_EQ(s.komiCode, 31);
    EXPECT_EQ(s.headerDate, u"2002/07/13"_qs);
    EXPECT_EQ(s.userColour, u"白"_qs);
    EXPECT_EQ(s.entries, 6);
    EXPECT_EQ(s.lastPlacement, 4) << "stone 3 taken off last does not count";
    EXPECT_EQ(s.lastEntryDate, u"03-10-2024"_qs);
}
