// The composed reply: the date line, and for every game the moves of its last recording day.
#include "reply/reply_text.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

const QString kOpponent = QStringLiteral("山田");

// A record line with its 30-character comment field, as the program writes them.
QString Entry(const char* date, int number, int x, int y, const QString& comment = QString()) {
    // A number from 0 up gets a blank where a minus sign would stand, so 37 is written " 37" and
    // -1 stays "-1". The comment goes in by the last arg call, so a percent sign in it cannot be
    // taken for a placeholder. leftJustified only pads: a comment longer than 30 characters would
    // go in whole.
    return QStringLiteral("%1,%2 , %3 , %4 ,%5\r\n")
        .arg(QString::fromLatin1(date), number < 0 ? QString::number(number) : u' ' + QString::number(number))
        .arg(x)
        .arg(y)
        .arg(comment.leftJustified(30, u' '));
}

// Header(0) gives "2002/06/01, 0 , 1 , 26 ,黒". The date is year first here, unlike the month-first
// dates of Entry. The number decides who plays move 1: in the cases below 0 and -1 give black, -2
// and -4 give white.
QString Header(int number, const char* colour = "黒") {
    return QStringLiteral("2002/06/01,%1 , 1 , 26 ,%2\r\n")
        .arg(number < 0 ? QString::number(number) : u' ' + QString::number(number),
             QString::fromUtf8(colour));
}

// One record and the reply lines it must give; the text in what names the case when a comparison
// fails.
struct GameCase {
    const char* what;
    QString record; // empty: no file at all
    // The lines are joined with CRLF and one more CRLF is added, so the empty string that closes
    // each list stands for the blank line after a game: a heading alone becomes the heading, CRLF,
    // CRLF.
    QStringList expected;
};

} // namespace

TEST(ReplyText, Labels) {
    EXPECT_EQ(ColumnLabel(1), u"１"_qs);
    EXPECT_EQ(ColumnLabel(10), u"１０"_qs);
    EXPECT_EQ(ColumnLabel(19), u"１９"_qs);
    EXPECT_EQ(RowLabel(4), u"四"_qs);
    EXPECT_EQ(RowLabel(10), u"十"_qs);
    EXPECT_EQ(RowLabel(17), u"十七"_qs);
    // 0 and 20 lie just outside the board's 1 to 19, so a range check that is off by one shows
    // here.
    for (int outside : {0, 20, -1}) {
        EXPECT_TRUE(ColumnLabel(outside).isEmpty());
        EXPECT_TRUE(RowLabel(outside).isEmpty());
    }
}

TEST(ReplyText, GameLines) {
    // With header 0 odd numbers are black: 37 gets ● and 38 gets ○. In the case of the earlier
    // last date only move 2 appears, because the day is taken from the last line and not from the
    // latest date. In the renumbered case the second line numbered 5 comes after 6 and is dropped,
    // yet 7 still follows. Column 30 is off the board, so that line is lost, the heading says the
    // record was read in part, and move 3 is still listed.
    const GameCase cases[] = {
        {"the example: an even game, a comment and none",
         Header(0) + Entry("07-06-2002", 35, 4, 4) + Entry("07-06-2002", 36, 16, 16) +
             Entry("07-13-2002", 37, 16, 4, u"右上隅星"_qs) + Entry("07-13-2002", 38, 3, 17),
         {u"No.第一局"_qs, u"●37:１６・四(右上隅星)"_qs, u"○38:３・十七"_qs, {}}},
        {"header only", Header(0), {u"No.第一局"_qs, {}}},
        {"lines of an earlier day never appear",
         Header(0) + Entry("07-06-2002", 1, 4, 4) + Entry("07-06-2002", 2, 16, 16) +
             Entry("07-13-2002", 3, 10, 10) + Entry("07-13-2002", 4, 10, 11),
         {u"No.第一局"_qs, u"●3:１０・十"_qs, u"○4:１０・十一"_qs, {}}},
        {"the last line's date is the last recording day",
         Header(0) + Entry("07-13-2002", 1, 4, 4) + Entry("07-06-2002", 2, 16, 16),
         {u"No.第一局"_qs, u"○2:１６・十六"_qs, {}}},
        {"a renumbered correction and a stone taken off are skipped",
         Header(0) + Entry("07-13-2002", 5, 4, 4) + Entry("07-13-2002", 6, 5, 4) +
             Entry("07-13-2002", 5, 6, 4) + Entry("07-13-2002", 7, 7, 4),
         {u"No.第一局"_qs, u"●5:４・四"_qs, u"○6:５・四"_qs, u"●7:７・四"_qs, {}}},
        {"header −1 is an even game: move 1 is black",
         Header(-1) + Entry("07-13-2002", 1, 4, 4) + Entry("07-13-2002", 2, 16, 4),
         {u"No.第一局"_qs, u"●1:４・四"_qs, u"○2:１６・四"_qs, {}}},
        {"header −2: a handicap game, move 1 is white; handicap stones of the last day",
         Header(-2, "白") + Entry("07-13-2002", -1, 4, 16) + Entry("07-13-2002", 0, 16, 4) +
             Entry("07-13-2002", 1, 17, 16, u"置石の右下"_qs) + Entry("07-13-2002", 2, 3, 3),
         {u"No.第一局"_qs,
          u"●置石:４・十六"_qs,
          u"●置石:１６・四"_qs,
          u"○1:１７・十六(置石の右下)"_qs,
          u"●2:３・三"_qs,
          {}}},
        {"a missing record is named", {}, {u"No.第一局 (棋譜を読めません)"_qs, {}}},
        {"a header that cannot be read", u"ごみ\r\n"_qs, {u"No.第一局 (棋譜を読めません)"_qs, {}}},
        {"a record read in part gives what could be read",
         Header(0) + Entry("07-13-2002", 1, 4, 4) + u"07-13-2002, 2 , 30 , 4 ,\r\n"_qs +
             Entry("07-13-2002", 3, 5, 5),
         {u"No.第一局 (棋譜の一部を読めません)"_qs, u"●1:４・四"_qs, u"●3:５・五"_qs, {}}},
    };
    // Each case gets a folder of its own; otherwise the missing-record case would find the file of
    // the case before it.
    for (const GameCase& c : cases) {
        test::TempHome home;
        if (!c.record.isEmpty()) home.write(u"第一局.txt"_qs, c.record);
        const QString text = ComposeGameLines(home.file(u"第一局.txt"_qs), u"第一局"_qs);
        EXPECT_EQ(text, c.expected.join(u"\r\n"_qs) + u"\r\n"_qs) << c.what;
    }
}

TEST(ReplyText, UndecodableBytesOfAComment) {
    test::TempHome home;
    QByteArray record = encodeCp932(Header(0)).value();
    // The comment field is given as raw bytes because no QString could produce the lone 0xFF. It
    // must come out as 〓, while the pair 0x81 0xA0 after it still decodes to □. The move is kept,
    // but the heading reports the damage.
    record += "07-13-2002, 1 , 4 , 4 ,\xFF\x81\xA0                            \r\n";
    home.writeBytes(u"g.txt"_qs, record);
    EXPECT_EQ(ComposeGameLines(home.file(u"g.txt"_qs), u"g"_qs),
              u"No.g (棋譜の一部を読めません)\r\n●1:４・四(〓□)\r\n\r\n"_qs);
}

// The two games end on different days, 13 and 10 July, and both give their moves: the last
// recording day is found for each record by itself and does not depend on the send date. Header -4
// makes move 1 of the second game white.
TEST(ReplyText, ComposesEveryGameOfTheOpponentInOrder) {
    test::TempHome home;
    home.write(u"対局中棋譜/山田/01.txt"_qs, Header(0) + Entry("07-13-2002", 12, 3, 4));
    home.write(u"対局中棋譜/山田/02.txt"_qs, Header(-4) + Entry("07-10-2002", 1, 4, 4, u"コメント"_qs));
    const QString text =
        ComposeReplyText(home.file(u"対局中棋譜"_qs), kOpponent, {u"01"_qs, u"02"_qs}, QDate(2002, 7, 14));
    EXPECT_EQ(text,
              u"発信 2002/07/14\r\n\r\nNo.01\r\n○12:３・四\r\n\r\nNo.02\r\n○1:４・四(コメント)\r\n\r\n"_qs);
}

TEST(ReplyText, SendDate) {
    // The last day of a year, so that tomorrow has to change day, month and year together.
    const QDate today(2002, 12, 31);
    EXPECT_EQ(SendDate(today, kSendToday), today);
    EXPECT_EQ(SendDate(today, kSendTomorrow), QDate(2003, 1, 1));
    // With no choice stored, the reply is dated tomorrow.
    EXPECT_EQ(SendDate(today, QString()), QDate(2003, 1, 1));
    EXPECT_EQ(SendDateLine(QDate(2002, 7, 3)), u"発信 2002/07/03"_qs);
}

// The first line is replaced whatever it holds, and the new one always ends in CRLF. Line ends
// further down stay as they were: "old\nnext\n" becomes "D\r\nnext\n". An empty text, or a single
// line without an end, still yields a complete date line.
TEST(ReplyText, ReplaceDateLineKeepsTheOtherLinesAsTyped) {
    struct Case {
        QString text, expected;
    } cases[] = {
        {u"発信 2002/07/13\r\n\r\nNo.01\r\n  a,b  \r\n"_qs, u"D\r\n\r\nNo.01\r\n  a,b  \r\n"_qs},
        {u"発信, 2002\r\nx"_qs, u"D\r\nx"_qs},
        {u"old\nnext\n"_qs, u"D\r\nnext\n"_qs},
        {u""_qs, u"D\r\n"_qs},
        {u"only"_qs, u"D\r\n"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceDateLine(c.text, u"D"_qs), c.expected) << c.text.toStdString();
}

// A line end closes a line and does not open another, so "a\r\nb\r\n" and "a\r\nb" both give two
// lines, while "a\r\n\r\n" gives "a" and an empty one. A lone LF or CR counts as a line end too.
TEST(ReplyText, Lines) {
    EXPECT_EQ(ReplyLines(u"a\r\nb\r\n"_qs), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(ReplyLines(u"a\r\nb"_qs), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(ReplyLines(u"a\r\n\r\n"_qs), (QStringList{u"a"_qs, u""_qs}));
    EXPECT_EQ(ReplyLines(u"a\nb\rc"_qs), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_TRUE(ReplyLines(QString()).isEmpty());
    // The CRLF already present must stay a single line end while the lone LF and CR around it are
    // completed.
    EXPECT_EQ(WithCrlfLineEnds(u"a\nb\r\nc\r"_qs), u"a\r\nb\r\nc\r\n"_qs);
}
