// SGF export of a record and import of SGF files into records: the text written, the check of the
// taking-off entries, round trips, every refusal, and the writing of the imported game.
#include <QDir>
#include <gtest/gtest.h>

#include "sgf/sgf_export.h"
#include "sgf/sgf_games.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_reader.h"
#include "store/code_tables.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Fixed day of import, so that expected texts do not depend on the clock. It dates the header row
// of an imported record, and its entries too when the file has no DT. Month and day differ (5 and
// 6), so a swap between the header's yyyy/MM/dd and the entries' MM-dd-yyyy would show.
const QDate kToday{2024, 5, 6};

// Encodes the text as UTF-8 and imports it on kToday. Tests of other character sets or broken
// bytes call ImportSgf with the bytes themselves. `colour` is the user's side, which the import
// takes as an argument and not from the file.
SgfImportResult importText(const QString& sgf, const QString& colour = QStringLiteral("黒")) {
    return ImportSgf(sgf.toUtf8(), kToday, colour);
}

} // namespace

// Handicap code 3 means two stones, numbered -1 and 0: they become AB[pd][dp] in the root node,
// and White plays move 1. The user is White here, so 自分 stands under PW and the opponent under PB.
// Points are column then row: 16･4 is pd.
TEST(SgfExport, HandicapGameAsTheFileHoldsIt) {
    const MoveTable table = tableOf(handicapGameWithCaptures());
    const SgfExportResult sgf = ExportSgf(table, {QStringLiteral("山田"), QStringLiteral("第１局")});
    EXPECT_EQ(sgf.text, QStringLiteral("(;FF[4]GM[1]SZ[19]CA[UTF-8]AP[rupora:3.0]\n"
                                       "GN[第１局]DT[2002-07-13]PB[山田]PW[自分]HA[2]KM[0]\n"
                                       "AB[pd][dp]\n"
                                       ";W[aa]\n;B[ba]\n;W[cp]\n;B[ab]\n;W[ep]\n;B[qq]\n;W[do]\n;B[pj]\n"
                                       ";W[dq]C[置石を取る]\n)\n"));
    // Moves 1 to 9 are counted; the two handicap stones and the two taking-off rows are not. The
    // rows for stones 1 and 0 match real captures by moves 4 and 9, so there is nothing to report.
    EXPECT_EQ(sgf.placements, 9);
    EXPECT_TRUE(sgf.mismatches.isEmpty()) << sgf.mismatches.join(u'\n').toStdString();
}

// Names pass through the same escaping as comments: `]` and `\` each get a backslash. Here the
// user is Black, so the opponent moves to PW.
TEST(SgfExport, EvenGameEscapesCommentsAndGivesKomi) {
    const SgfExportResult sgf =
        ExportSgf(tableOf(evenGameWithCaptures()), {QStringLiteral("A]B"), QStringLiteral("g\\1")});
    EXPECT_TRUE(sgf.text.contains(QStringLiteral("GN[g\\\\1]DT[2002-07-13]PB[自分]PW[A\\]B]KM[6.5]\n")))
        << sgf.text.toStdString();
    // An even game has no HA at all, not HA[0].
    EXPECT_FALSE(sgf.text.contains(QStringLiteral("HA[")));
    EXPECT_TRUE(sgf.text.contains(QStringLiteral(";B[ba]C[括弧\\] と \\\\ 記号]")));
    // The full-width comma goes out as it is, and the blanks that pad a stored comment to its
    // fixed width are not written.
    EXPECT_TRUE(sgf.text.contains(QStringLiteral(";B[ab]C[アタリ，取り]")));
    EXPECT_EQ(sgf.placements, 12);
    EXPECT_TRUE(sgf.mismatches.isEmpty()) << sgf.mismatches.join(u'\n').toStdString();
}

// DT is the day the first entry was recorded (the game began), not the day it was registered; a record
// without entries gives its registration date.
TEST(SgfExport, TheDateIsTheFirstEntrysDay) {
    // The header and the entries of this record start with the same day, so one of them has to be
    // changed before the test can tell which one DT comes from.
    QString record = quietGame();
    const qsizetype firstEntry = record.indexOf(u'\n') + 1;
    // The first ten characters of the second line are the entry's date as MM-dd-yyyy: 08-01-2002
    // must come out as 2002-08-01, not as 8 January.
    record.replace(firstEntry, 10, u"08-01-2002"_qs);
    // The replacement must not have touched the header; otherwise the next check would pass with
    // either source of the date.
    ASSERT_TRUE(record.startsWith(u"2002/07/13"_qs));
    EXPECT_TRUE(ExportSgf(tableOf(record), {u"山田"_qs, u"01"_qs}).text.contains(u"DT[2002-08-01]"_qs));
    // Everything up to and including the first line break: the header line alone, a record with no
    // entries.
    const QString bare = record.left(firstEntry);
    EXPECT_TRUE(ExportSgf(tableOf(bare), {u"山田"_qs, u"01"_qs}).text.contains(u"DT[2002-07-13]"_qs))
        << ExportSgf(tableOf(bare), {u"山田"_qs, u"01"_qs}).text.toStdString();
}

TEST(SgfExport, TakingOffThatIsNoCaptureIsReported) {
    // Stone 2 taken off although it has liberties; move 5's capture of stone 2 never taken off; stone 9
    // taken off where it does not stand.
    const QString record = recordText(1, 31, QStringLiteral("黒"),
                                      {{1, 16, 4},
                                       {2, 1, 1},
                                       {3, 10, 10},
                                       {2, 1, 1},
                                       {4, 1, 1},
                                       {5, 2, 1},
                                       {6, 5, 5},
                                       {7, 1, 2},
                                       {6, 3, 3}});
    // Stone 2 goes off after move 3 with open points beside it. Stone 4 is then set on 1･1, and
    // moves 5 (2･1) and 7 (1･2) fill both neighbours of that corner, yet no row lifts it. The last
    // row names stone 6 at 3･3, while that stone stands at 5･5.
    const SgfExportResult sgf = ExportSgf(tableOf(record), {QStringLiteral("山田"), QStringLiteral("01")});
    // Messages follow the order of the moves; for move 7 the row that fits no stone comes before
    // the capture that has no row.
    EXPECT_EQ(sgf.mismatches,
              QStringList({QStringLiteral("第3手の後の取り上げ（1･1）は、石の取りではありません。"),
                           QStringLiteral("第7手の後の取り上げ（3･3）: その点に石 6 がありません。"),
                           QStringLiteral("第7手で取られる石（1･1）が取り上げられていません。")}));
    EXPECT_EQ(sgf.placements, 7); // the file is written all the same
}

TEST(SgfRoundTrip, ExportThenImportGivesTheSameRows) {
    // Handicap code 4, so stones -2, -1 and 0 come before move 1. The comment sits on a handicap
    // stone and not on a move, and must return to that same row.
    const QString commentedHandicap =
        recordText(4, 20, QStringLiteral("黒"),
                   {{-2, 4, 4, QStringLiteral("三子局")}, {-1, 16, 4}, {0, 4, 16}, {1, 16, 16}});
    for (const QString& record :
         {evenGameWithCaptures(), handicapGameWithCaptures(), quietGame(), commentedHandicap}) {
        const MoveTable before = tableOf(record);
        const SgfExportResult sgf = ExportSgf(before, {QStringLiteral("山田"), QStringLiteral("01")});
        // The user's colour has to be handed over from the old table, since the import is told it
        // by the caller.
        const SgfImportResult imported = ImportSgf(sgf.text.toUtf8(), kToday, before.userColour());
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        const MoveTable after = tableOf(imported.recordText);
        // A record the import wrote must be readable to its end, or the row comparisons below
        // would be made on a partial table.
        ASSERT_TRUE(after.readWhole);
        // Handicap code 2 ("先番または白番") has no stones, like code 1: SGF cannot tell them apart.
        EXPECT_EQ(after[0].x, before[0].x == 2 ? 1 : before[0].x);
        // Row 0 is the header, held in the same fields as a move: x is the handicap code, y the
        // komi code and stoneNo the offset of the first stone number.
        EXPECT_EQ(after[0].y, before[0].y);
        EXPECT_EQ(after[0].stoneNo, before[0].stoneNo);
        EXPECT_EQ(after.userColour(), before.userColour());
        // The header bears the day of import, not the date of the exported record; the entries
        // keep the old date, as the loop checks.
        EXPECT_EQ(after[0].date, QStringLiteral("2024/05/06"));
        // The entries are dated from DT: the day the game began, as the record had it.
        ASSERT_EQ(after.lastSavedRow, before.lastSavedRow);
        // Taking-off rows are compared as well. SGF has no such rows, so the import must work them
        // out from the rules and put them where the record had them. In evenGameWithCaptures move
        // 11 takes stones 6 and 8, in that order.
        for (int r = 1; r <= before.lastSavedRow; ++r) {
            EXPECT_EQ(after[r].stoneNo, before[r].stoneNo) << r;
            EXPECT_EQ(after[r].x, before[r].x) << r;
            EXPECT_EQ(after[r].y, before[r].y) << r;
            EXPECT_EQ(after[r].kind, before[r].kind) << r;
            EXPECT_EQ(after[r].text, before[r].text) << r;
            EXPECT_EQ(after[r].date, before[r].date) << r;
        }
    }
}

TEST(SgfImport, CapturesBecomeTakingOffRowsAfterTheMoveLowestNumberFirst) {
    // White's move 14 takes the black stones 1, 3, 5, 7 and 9 along the top edge: they follow the move,
    // lowest number first.
    const SgfImportResult imported =
        importText(QStringLiteral("(;GM[1]SZ[19];B[ba];W[aa];B[ca];W[bb];B[da];W[cb];B[ea];W[db];B[fa];W[eb];"
                                  "B[pp];W[fb];B[pd];W[ga])"));
    // Black's odd moves 1 to 9 fill ba to fa. White holds aa and the points bb to fb below them,
    // so ga, played as move 14, is the chain's last liberty.
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    const MoveTable table = tableOf(imported.recordText);
    // Nothing is captured before move 14, so up to there the row number equals the move number,
    // and the loops may start at fixed rows.
    ASSERT_GE(table.lastSavedRow, 14);
    QList<int> tail;
    for (int r = 14; r <= table.lastSavedRow; ++r)
        tail << table[r].stoneNo;
    EXPECT_EQ(tail, QList<int>({14, 1, 3, 5, 7, 9}));
    for (int r = 15; r <= table.lastSavedRow; ++r)
        EXPECT_TRUE(table[r].isTakingOff()) << r;
    EXPECT_EQ(imported.takenOff, 5);
}

TEST(SgfImport, HeaderFromTheFile) {
    const SgfImportResult imported =
        importText(QStringLiteral("(;FF[4]HA[3]KM[-2.5]AB[dd][pd][dp];W[pp]C[first\\]\nline];B[qq])"),
                   QStringLiteral("白"));
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    const QStringList lines = imported.recordText.split(u'\n', Qt::SkipEmptyParts);
    // One header line, three handicap stones and two moves. The handicap stones are entries of
    // their own, in the order AB lists them.
    ASSERT_EQ(lines.size(), 6);
    // Three stones give the offset -3 and the code 4 (stones plus one). Komi codes run in half
    // points with 20 for no komi: -2.5 gives 20 - 5 = 15.
    EXPECT_EQ(lines[0], QStringLiteral("2024/05/06,-3 , 4 , 15 ,白"));
    EXPECT_EQ(lines[1], QStringLiteral("05-06-2024,-2 , 4 , 4 ,") + QString(30, u' '));
    // The first move after three handicap stones. The escape before `]` is removed and the line
    // break becomes a blank, because a line break would end the entry. The 11 characters are
    // padded with 19 blanks to the stored width of 30.
    EXPECT_EQ(lines[4], QStringLiteral("05-06-2024, 1 , 16 , 16 ,first] line") + QString(19, u' '));
}

TEST(SgfImport, CommentsShortenedCheckedAndKeptOnOneLine) {
    const SgfImportResult imported = importText(QStringLiteral(
        "(;C[対局の初め];B[pd]C[一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十はみ出し];W[dd]C["
        "a,b〜c])"));
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    const MoveTable table = tableOf(imported.recordText);
    // The root node has no row of its own, so its comment goes in front of the first move's, with
    // one blank between. 5 characters and the blank leave room for 24 of the move's own text; the
    // rest is cut.
    EXPECT_EQ(table[1].text, QStringLiteral("対局の初め 一二三四五六七八九十一二三四五六七八九十一二三四"));
    // Commas separate the fields of an entry, so an ASCII comma in a comment is stored as the
    // full-width one. Such a change does not count as shortening: the total below stays at 1.
    EXPECT_EQ(table[2].text, fixedWidth(QStringLiteral("a，b～c"), kTextWidth));
    EXPECT_EQ(imported.shortenedComments, 1);
}

// A comment character code page 932 lacks becomes 〓, counted where it is stored; cut off, it is not.
TEST(SgfImport, CommentCharactersTheRecordLacksBecomeGeta) {
    // `replaced` counts stored marks and `shortened` counts comments. An emoji is two UTF-16 units
    // but becomes one 〓: after 29 letters the first emoji is the 30th character and the second is
    // cut, which gives 1 and 1. The string of 31 emoji is made by replacing 31 null characters, as
    // QString can repeat just a single unit.
    const struct {
        const char* name;
        QString comment, stored;
        int replaced, shortened = 0;
    } cases[] = {
        {"umlaut, simplified Chinese, emoji", u"Schön 时 龙 😀!"_qs, u"Sch〓n 〓 〓 〓!"_qs, 4},
        {"none", u"よろしく"_qs, u"よろしく"_qs, 0},
        {"beyond the cut", QString(30, u'x') + u"ä😀"_qs, QString(30, u'x'), 0, 1},
        {"emoji up to the cut", QString(29, u'x') + u"😀😀"_qs, QString(29, u'x') + u'〓', 1, 1},
        {"emoji everywhere", QString(31, QChar()).replace(QChar(), u"😀"_qs), QString(30, u'〓'), 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = importText(u"(;B[pd]C["_qs + c.comment + u"];W[dd])"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(tableOf(imported.recordText)[1].text, fixedWidth(c.stored, kTextWidth));
        EXPECT_EQ(imported.replacedCharacters, c.replaced);
        EXPECT_EQ(imported.shortenedComments, c.shortened);
        const QString prompt = ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt;
        // With nothing replaced the sentence must be missing altogether, not present with a count
        // of 0.
        EXPECT_EQ(prompt.contains(
                      QStringLiteral("コメントの %1 文字は保存できない文字のため「〓」").arg(c.replaced)),
                  c.replaced > 0)
            << prompt.toStdString();
    }
}

// Files in the character sets game servers and editors write, named by CA in its usual spellings or not
// named at all: the comment reads as written (〓 for what code page 932 lacks).
TEST(SgfImport, CharacterSetsByNameOrGuessed) {
    // Gives the text as UTF-16 in the asked byte order, with the byte order mark in front. The
    // case without a mark cuts those two bytes off again with mid(2).
    auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (QChar c : text) {
            // Splits one 16-bit unit into its bytes. The empty QByteArray in the next statement
            // makes `+` join the two chars; without it they would be added as integers.
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            out += bigEndian ? QByteArray{} + hi + lo : QByteArray{} + lo + hi;
        }
        return out;
    };
    const QByteArray sjis = "\x88\xcd\x8c\xe9"; // 囲碁
    // `comment` is what the record stores after two steps: decoding by the file's character set,
    // then the limits of code page 932. The simplified 围 is decoded correctly but is not in that
    // code page, so the GB cases expect 〓 followed by 棋, while the traditional 圍 of the Big5 case
    // survives.
    const struct {
        const char* name;
        QByteArray sgf;
        QString comment;
        bool noted = false; // the message says how the file was read
    } cases[] = {
        {"UTF-8 named", "(;CA[UTF-8];B[pd]C[\xe5\x9b\xb2\xe7\xa2\x81])", u"囲碁"_qs},
        {"UTF-8 guessed", "(;B[pd]C[\xe5\x9b\xb2\xe7\xa2\x81])", u"囲碁"_qs},
        {"MS932", "(;CA[MS932];B[pd]C[" + sjis + "])", u"囲碁"_qs},
        {"Windows-31J", "(;CA[Windows-31J];B[pd]C[" + sjis + "])", u"囲碁"_qs},
        {"x-sjis", "(;CA[x-sjis];B[pd]C[" + sjis + "])", u"囲碁"_qs},
        {"SJIS", "(;CA[SJIS];B[pd]C[" + sjis + "])", u"囲碁"_qs},
        {"code page 932 guessed", "(;B[pd]C[" + sjis + "])", u"囲碁"_qs},
        {"GB2312", "(;CA[gb2312];B[pd]C[\xce\xa7\xc6\xe5])", u"〓棋"_qs},
        {"GBK", "(;CA[GBK];B[pd]C[\xce\xa7\xc6\xe5])", u"〓棋"_qs},
        {"GB18030", "(;CA[GB18030];B[pd]C[\xce\xa7\xc6\xe5])", u"〓棋"_qs},
        // Reads cleanly as code page 932 too, as half-width katakana: taken as Chinese, and said.
        {"GB guessed", "(;B[pd]C[\xce\xa7\xc6\xe5])", u"〓棋"_qs, true},
        {"Big5", "(;CA[Big5];B[pd]C[\xb3\xf2\xb4\xd1])", u"圍棋"_qs},
        {"EUC-KR", "(;CA[EUC-KR];B[pd]C[\xb9\xd9\xb5\xcf])", u"〓〓"_qs},
        {"EUC-JP", "(;CA[EUC-JP];B[pd]C[\xb0\xcf\xb8\xeb])", u"囲碁"_qs},
        {"another name iconv knows", "(;CA[ISO-2022-JP];B[pd]C[\x1b$B0O8k\x1b(B])", u"囲碁"_qs},
        {"ISO-2022-JP guessed by its escapes", "(;B[pd]C[\x1b$B0O8k\x1b(B])", u"囲碁"_qs},
        {"UTF-16 little-endian", utf16(u"(;CA[UTF-16];B[pd]C[囲碁])"_qs, false), u"囲碁"_qs},
        {"UTF-16 big-endian", utf16(u"(;B[pd]C[囲碁])"_qs, true), u"囲碁"_qs},
        {"UTF-16 without its mark", utf16(u"(;B[pd]C[囲碁])"_qs, false).mid(2), u"囲碁"_qs},
        // Nothing reads it cleanly: ISO-8859-1, as FF[4] takes it, and said.
        {"none clean", "(;B[pd]C[caf\xe9\xff])", u"caf〓〓"_qs, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = ImportSgf(c.sgf, kToday, u"黒"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(tableOf(imported.recordText)[1].text, fixedWidth(c.comment, kTextWidth));
        // A note belongs to a reading that could be wrong. Guesses that are clear, such as UTF-8
        // or the escapes of ISO-2022-JP, stay silent.
        EXPECT_EQ(!imported.charsetNote.isEmpty(), c.noted) << imported.charsetNote.toStdString();
        if (c.noted) {
            EXPECT_TRUE(ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.contains(imported.charsetNote));
        }
    }
}

// Bytes the character set does not hold refuse the file only where the record would store them.
TEST(SgfImport, BadBytesRefuseOnlyWhereTheRecordKeepsThem) {
    // Both PB and the comment hold a broken sequence. The refusal must name the comment, which the
    // record stores, and not the player's name, which is merely shown.
    const SgfImportResult name =
        ImportSgf("(;CA[UTF-8]PB[\xe5\x9b]PW[\xe7\xa2\x81];B[pd]C[x \xe5])", kToday, u"黒"_qs);
    ASSERT_FALSE(name.ok());
    EXPECT_EQ(*name.refusal, u"第1手のコメントに、文字コード CA[UTF-8] として読めないバイトがあります。"_qs);

    // The bad byte follows 30 letters, so the cut removes it before anything is stored and the
    // file is accepted. The 40 blanks lie between two nodes, outside any value.
    const SgfImportResult shown =
        ImportSgf("(;CA[UTF-8]PB[\xe5\x9b]PW[\xe7\xa2\x81];B[pd]C[x]" + QByteArray(40, ' ') + ";W[dd]C[" +
                      QByteArray(30, 'y') + "\xe5])",
                  kToday, u"黒"_qs);
    ASSERT_TRUE(shown.ok()) << shown.refusal->toStdString();
    // A broken name is shown with 〓 like other characters that cannot be kept; the decoder's own
    // replacement character U+FFFD must not reach the message.
    EXPECT_TRUE(shown.black.startsWith(u'〓') && !shown.black.contains(QChar(0xFFFD)))
        << shown.black.toStdString();
    EXPECT_EQ(shown.white, u"碁"_qs);
    EXPECT_EQ(tableOf(shown.recordText)[2].text, QString(30, u'y'));
    // A bad byte in the root node's comment refuses the file too, since that text is stored with
    // the first entry. The message speaks of the opening comment instead of a move number.
    const SgfImportResult sjis = ImportSgf("(;CA[Shift_JIS];AB[dd][pp]C[\x88];W[pd])", kToday, u"白"_qs);
    ASSERT_FALSE(sjis.ok());
    EXPECT_TRUE(sjis.refusal->contains(u"対局の最初のコメントに、文字コード CA[Shift_JIS] として読めない"_qs))
        << sjis.refusal->toStdString();
}

// Repeated properties in one node: comments are joined as the values of one C are; two moves refuse.
TEST(SgfImport, RepeatedPropertiesInOneNode) {
    const SgfImportResult joined = importText(u"(;C[a]C[]C[ b ];B[pd]C[一]C[二]C[三];W[dd])"_qs);
    ASSERT_TRUE(joined.ok()) << joined.refusal->toStdString();
    // Empty values are dropped, blanks around a value trimmed, and the rest joined with single
    // blanks. The root gives `a b`, the move gives `一 二 三`, and the two are joined the same way.
    EXPECT_EQ(tableOf(joined.recordText)[1].text, fixedWidth(u"a b 一 二 三"_qs, kTextWidth));
    // The number in the refusal is that of the move whose node holds both properties, so
    // B[pd]B[dd] is reported at move 1 and not as a second move by Black.
    for (const auto& [sgf, says] :
         {std::pair{u"(;B[pd]B[dd])"_qs, u"第1手の節に着手が二つあります（B）"_qs},
          std::pair{u"(;B[pd];W[dd]W[pp])"_qs, u"第2手の節に着手が二つあります（W）"_qs}}) {
        const SgfImportResult refused = importText(sgf);
        ASSERT_FALSE(refused.ok()) << sgf.toStdString();
        EXPECT_TRUE(refused.refusal->contains(says)) << refused.refusal->toStdString();
    }
}

// The players, date and event are shown as the result is; the record keeps none of them.
TEST(SgfImport, NamesAndDateAreShown) {
    const SgfImportResult imported =
        importText(u"(;PB[本因坊 秀策]PW[井上 幻庵\\]]DT[1846-07-21]EV[耳赤の一局]RE[B+2];B[qd];W[dc])"_qs);
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    const QString prompt = ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt;
    // The line breaks around the expected text check that each item has a line to itself. RE is
    // matched without a closing break, so it may end the message.
    for (const QString& line :
         {u"\n黒（PB）: 本因坊 秀策\n"_qs, u"\n白（PW）: 井上 幻庵]\n"_qs, u"\n日付（DT）: 1846-07-21\n"_qs,
          u"\n棋戦（EV）: 耳赤の一局\n"_qs, u"\n結果（RE）: B+2"_qs})
        EXPECT_TRUE(prompt.contains(line)) << line.toStdString() << " in " << prompt.toStdString();
    const SgfImportResult none = importText(u"(;B[pd])"_qs);
    // The labels （PB） and （PW） share this beginning, so one search shows that neither is printed
    // when the file names no players.
    EXPECT_FALSE(ImportedNotice(u"山田"_qs, u"01"_qs, none).prompt.contains(u"（P"_qs));
}

// The record keeps no result: whatever RE says, the game is imported and the message shows the result.
TEST(SgfImport, TheResultNeverRefusesAFileAndIsShown) {
    // The values range from standard forms to free text, and one stands in the last node instead
    // of the root. `shown` is the value after decoding and unescaping; it is not otherwise
    // interpreted.
    struct Case {
        const char* name;
        QByteArray sgf;
        QString shown;
    } cases[] = {
        {"resignation", "(;RE[B+R];B[pd];W[dd])", u"B+R"_qs},
        {"resignation spelled out", "(;RE[W+Resign];B[pd])", u"W+Resign"_qs},
        {"count", "(;KM[6.5]RE[W+2.5];B[pd];W[dd])", u"W+2.5"_qs},
        {"repetition", "(;RE[W+Repetition];B[pd])", u"W+Repetition"_qs},
        {"in Japanese", "(;CA[UTF-8]RE[黒中押し勝ち];B[pd])", u"黒中押し勝ち"_qs},
        {"in the last node", "(;B[pd];W[dd]RE[B+T])", u"B+T"_qs},
        {"escaped", "(;RE[W+R \\] odd];B[pd])", u"W+R ] odd"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = ImportSgf(c.sgf, QDate(2024, 5, 1), u"黒"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.result, c.shown);
        EXPECT_TRUE(
            ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.contains(u"結果（RE）: "_qs + c.shown))
            << ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.toStdString();
    }
    const SgfImportResult none = ImportSgf("(;B[pd])", QDate(2024, 5, 1), u"黒"_qs);
    ASSERT_TRUE(none.ok());
    // Without RE the message has no result line, not one with an empty value.
    EXPECT_FALSE(ImportedNotice(u"山田"_qs, u"01"_qs, none).prompt.contains(u"結果"_qs));
}

// Komi as servers write it: times 100, in stones under area counting, or beyond the table. It is taken
// as the nearest komi the record has, and the message says so; a komi the table has is taken silently.
TEST(SgfImport, KomiIsTakenAsTheNearestTheRecordHas) {
    // A code is 20 plus twice the komi, within 1 to 39, that is -9.5 to 9.5. 750 is read as 7.5
    // and gives 35; 375 is 3.75 stones, doubled to 7.5, and gives 35 too. 6.25 lies midway between
    // codes 32 and 33 and takes 33. 10 and -12 stop at the ends of the table.
    const struct {
        const char* km;
        int code;
        bool told;
    } cases[] = {
        {"6.5", 33, false}, {"-3", 14, false},  {"0", 20, false}, {"750", 35, true}, {"650", 33, true},
        {"375", 35, true},  {"6.25", 33, true}, {"10", 39, true}, {"-12", 1, true},  {"5.4", 31, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.km);
        const SgfImportResult imported = importText(u"(;KM["_qs + QString::fromLatin1(c.km) + u"];B[pd])"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.komiCode, c.code);
        EXPECT_EQ(!imported.komiNote.isEmpty(), c.told) << imported.komiNote.toStdString();
        if (c.told) {
            // The note has to name the komi actually stored, so the user can see what the file's
            // value was turned into.
            EXPECT_TRUE(imported.komiNote.contains(KomiName(c.code)));
            EXPECT_TRUE(ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.contains(imported.komiNote));
        }
    }
}

// The passes that end a game are left out and counted; the game is the moves before them.
TEST(SgfImport, PassesAfterTheLastMoveAreLeftOut) {
    // A pass is written either as an empty value or as tt, a point just outside a 19 by 19 board;
    // both forms must be treated alike.
    for (const QString& sgf : {u"(;B[pd];W[dd];B[];W[])"_qs, u"(;B[pd];W[dd];B[tt];W[tt])"_qs}) {
        SCOPED_TRACE(sgf.toStdString());
        const SgfImportResult imported = importText(sgf);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.moves, 2);
        EXPECT_EQ(imported.endPasses, 2);
        EXPECT_EQ(tableOf(imported.recordText).lastSavedRow, 2);
        EXPECT_TRUE(ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.contains(u"終局のパス 2 回"_qs));
    }
    // A single pass at the end is left out as well; it does not take two to end the game.
    const SgfImportResult one = importText(u"(;B[pd];W[])"_qs);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.endPasses, 1);
}

// A server writes each handicap stone as an AB of its own: every one is a stone, none is lost.
TEST(SgfImport, RepeatedHandicapPropertiesAddTheirStones) {
    // The stones of the three properties are added up, so the code is 3 + 1 = 4.
    const SgfImportResult three = importText(u"(;AB[dd]AB[pp]AB[dp];W[pd])"_qs, u"白"_qs);
    ASSERT_TRUE(three.ok()) << three.refusal->toStdString();
    EXPECT_EQ(three.handicapStones, 3);
    EXPECT_EQ(three.handicapCode, 4);
    // HA is compared with the total over the repeated properties. Counting just the first AB would
    // give 2 against HA[4] and refuse the file.
    const SgfImportResult withHa = importText(u"(;HA[4]AB[dd][pp]AB[dp]AB[pd];W[jj])"_qs, u"白"_qs);
    ASSERT_TRUE(withHa.ok()) << withHa.refusal->toStdString();
    EXPECT_EQ(withHa.handicapStones, 4);
    // The same point given twice is no second stone: the file is refused with the point named, as
    // the count would otherwise be wrong.
    const SgfImportResult twice = importText(u"(;AB[dd]AB[dd];W[pd])"_qs);
    ASSERT_FALSE(twice.ok());
    EXPECT_TRUE(twice.refusal->contains(u"4･4"_qs)) << twice.refusal->toStdString();
}

// A comment of several values, some empty, reads back the same after an export.
TEST(SgfImport, ACommentOfSeveralValuesReadsBackTheSame) {
    const SgfImportResult imported = importText(u"(;B[pd]C[x][][ y ][x])"_qs);
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    const MoveTable table = tableOf(imported.recordText);
    // The empty value disappears without leaving a double blank, and the second `x` stays: equal
    // values are not merged.
    EXPECT_EQ(table[1].text, fixedWidth(u"x y x"_qs, kTextWidth));
    // The export writes the joined text as one value, so the second import has nothing left to
    // join and must arrive at the same text.
    const SgfExportResult sgf = ExportSgf(table, {u"相手"_qs, u"01"_qs});
    const SgfImportResult again = importText(sgf.text);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(tableOf(again.recordText)[1].text, table[1].text);
}

// Variations: the main line is the first subtree after every node; each subtree that leaves it is left
// out, whatever it holds, and counted once with the variations inside it.
TEST(SgfImport, TheMainLineIsReadAndVariationsAreCounted) {
    // Counts are for subtrees that leave the main line. In "at every level" the line is pd, dd,
    // pp; dp and qq leave it after the second move and W[pp] after the first, which makes 3. In
    // the nested case the two branches inside W[pp] are not counted again. Nodes that follow a
    // closed subtree count as one variation, while loose properties there add none.
    const struct {
        const char* name;
        QByteArray sgf;
        int moves, variations, handicap = 0;
    } cases[] = {
        {"none", "(;B[pd];W[dd])", 2, 0},
        {"two at the end", "(;B[pd];W[dd](;B[pp];W[dp])(;B[dp]))", 4, 1},
        {"at every level", "(;B[pd](;W[dd](;B[pp])(;B[dp])(;B[qq]))(;W[pp]))", 3, 3},
        {"nested in a variation", "(;B[pd](;W[dd])(;W[pp](;B[dd])(;B[dp])))", 2, 1},
        {"before the first move", "(;AB[dd][pp](;W[pd];B[dp])(;W[dp]))", 2, 1, 2},
        {"holding what the record refuses", "(;B[pd](;W[dd])(;W[];B[dd];AW[aa];W[zz]SZ[9]))", 2, 1},
        {"a node after a subtree", "(;B[pd](;W[dd]);B[pp];W[qq])", 2, 1},
        {"properties after a subtree", "(;B[pd](;W[dd])AB[qq](;W[pp]))", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = ImportSgf(c.sgf, kToday, u"黒"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.moves, c.moves);
        EXPECT_EQ(imported.variations, c.variations);
        EXPECT_EQ(imported.handicapStones, c.handicap);
        const QString prompt = ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt;
        EXPECT_EQ(prompt.contains(QStringLiteral("変化図 %1 個は読み込んでいません").arg(c.variations)),
                  c.variations > 0)
            << prompt.toStdString();
    }
    // The main line itself is checked as before.
    const SgfImportResult refused = importText(u"(;B[pd](;W[pd])(;W[dd]))"_qs);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.refusal->contains(u"第2手（16･4）はすでに石のある点"_qs));
}

TEST(SgfImport, EveryRefusalNamesWhatTheRecordCannotKeep) {
    // Eleven moves, starting with White: enough that a pass before them is not taken for the end
    // of the game. mid(6) drops the first, `;W[dd]`, leaving ten that start with Black; together
    // with the second pass, eleven entries again follow the first one.
    const QByteArray kElevenMoves = ";W[dd];B[dp];W[pp];B[qq];W[cc];B[dc];W[cd];B[ee];W[ff];B[gg];W[hh]";
    // `says` is a part of the expected message, so wording around it may change. The oversized
    // file consists of blanks and must still be refused for its size, which has to be checked
    // before the content is judged.
    struct Case {
        const char* name;
        QByteArray sgf;
        const char16_t* says;
    } cases[] = {
        {"empty", "", u"ファイルが空です。"},
        {"not SGF", "just some text", u"SGF のファイルではありません"},
        {"truncated", "(;GM[1];B[pd];W[d", u"途中で切れています"},
        // More moves after the first pass than a game's last ten.
        {"pass", "(;B[pd];W[]" + kElevenMoves + ")", u"第2手はパスです。"},
        {"pass as tt", "(;B[pd];W[dd];B[tt]" + kElevenMoves + ")", u"第3手はパスです。"},
        {"two passes then moves", "(;B[pd];W[];B[]" + kElevenMoves.mid(6) + ")", u"第2手はパスです。"},
        {"setup in mid-game", "(;B[pd];AB[dd];W[pp])", u"第1手の後に石を置く・取り除く指定（AB）があります"},
        {"removal in mid-game", "(;B[pd];W[dd];AE[pd])",
         u"第2手の後に石を置く・取り除く指定（AE）があります"},
        {"setup with the first move", "(;B[pd]AW[dd])", u"第1手に石を置く・取り除く指定（AW）があります"},
        {"white setup stones", "(;AW[dd][pp];B[pd])", u"白の置石（AW）があります"},
        {"board size 13", "(;SZ[13];B[dd])", u"盤の大きさが 19 路ではありません（SZ[13]）"},
        {"not Go", "(;GM[3];B[dd])", u"囲碁の棋譜ではありません（GM[3]）"},
        {"occupied point", "(;B[pd];W[pd])", u"第2手（16･4）はすでに石のある点への着手です。"},
        {"suicide", "(;B[ba];W[pp];B[ab];W[aa])", u"第4手（1･1）は打つと取られる点（自殺手）への着手です。"},
        {"two moves of one colour", "(;B[pd];B[dd])", u"第2手は白の番ですが、黒が打っています。"},
        {"white first in an even game", "(;W[pd])", u"第1手は黒の番ですが、白が打っています。"},
        {"one handicap stone", "(;AB[dd];W[pd])", u"置石が 1 個です。"},
        {"handicap count differs", "(;HA[3]AB[dd][pp];W[pd])", u"HA[3] ですが、置石（AB）は 2 個です。"},
        {"komi not a number", "(;KM[abc];B[pd])", u"コミ KM[abc] は数ではありません。"},
        {"off the board", "(;B[pd];W[zz])", u"第2手（zz）は 19 路盤の点ではありません。"},
        {"two games", "(;B[pd])(;B[dd])", u"2 局の対局が入っています。"},
        {"unknown charset", "(;CA[EBCDIC];B[pd])", u"文字コード CA[EBCDIC] のファイルは読めません。"},
        {"too large", QByteArray(kMaxSgfBytes + 1, ' '), u"ファイルが大きすぎます"},
    };
    for (const Case& c : cases) {
        const SgfImportResult imported = ImportSgf(c.sgf, kToday, QStringLiteral("黒"));
        ASSERT_FALSE(imported.ok()) << c.name;
        EXPECT_TRUE(imported.refusal->contains(QString::fromUtf16(c.says)))
            << c.name << ": " << imported.refusal->toStdString();
        // A refused import hands out no partial record, even when the fault lies late in the file.
        EXPECT_TRUE(imported.recordText.isEmpty()) << c.name;
    }
}

TEST(SgfImport, TooLongForTheRecord) {
    // A ko taken back and forth: every take is a placement and a taking-off row. The rules know no ko,
    // so the file reads until the record has no room left.
    auto koGame = [](int takes) {
        QString sgf = QStringLiteral("(;B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[pp];W[bb]");
        for (int i = 0; i < takes; ++i)
            sgf += i % 2 == 0 ? QStringLiteral(";B[cb]") : QStringLiteral(";W[bb]");
        return sgf + u')';
    };
    // Exactly full: one more take needs two rows and would come to 442.
    const SgfImportResult fits = importText(koGame(216)); // 8 + 2 × 216 = 440 rows
    ASSERT_TRUE(fits.ok()) << fits.refusal->toStdString();
    EXPECT_EQ(fits.takenOff, 216);
    EXPECT_EQ(tableOf(fits.recordText).lastSavedRow, kLastRow);
    const SgfImportResult tooLong = importText(koGame(217));
    ASSERT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.refusal->contains(QStringLiteral("棋譜が長すぎます")))
        << tooLong.refusal->toStdString();
}

TEST(SgfImport, SavedAsANewGameOfTheOpponent) {
    TempHome home;
    const QString records = home.file(QStringLiteral("対局中棋譜"));
    // The opponent's folder must exist beforehand, since saving does not create it; the refusals
    // below rely on this for 鈴木.
    QDir().mkpath(records + QStringLiteral("/山田"));
    const SgfImportResult imported = importText(QStringLiteral("(;B[pd]C[よろしく];W[dd])"));
    ASSERT_TRUE(imported.ok());
    // A notice is returned when saving is refused; an empty result means the game was written.
    EXPECT_FALSE(SaveImportedGame(records, QStringLiteral("山田"), QStringLiteral("SGF1"), imported));
    // The record is held in memory with plain line feeds and written to disk with CRLF.
    EXPECT_EQ(home.text(QStringLiteral("対局中棋譜/山田/SGF1.txt")), withCrlf(imported.recordText));

    struct Case {
        QString opponent, game;
        const char16_t* says;
    } refusals[] = {
        {QStringLiteral("山田"), QStringLiteral("SGF1"), u"SGF1"},                   // exists already
        {QStringLiteral("鈴木"), QStringLiteral("SGF2"), u"対局者を選んでください"}, // no such folder
        {QStringLiteral(""), QStringLiteral("SGF2"), u"対局者を選んでください"},
        {QStringLiteral("山田"), QStringLiteral("a/b"), u"/"},
        {QStringLiteral("山田"), QStringLiteral(""), u""},
    };
    // Taken after the successful save, to show below that a second save under the same name leaves
    // the first game byte for byte as it was.
    const QByteArray before = home.bytes(QStringLiteral("対局中棋譜/山田/SGF1.txt"));
    for (const Case& c : refusals) {
        const auto notice = SaveImportedGame(records, c.opponent, c.game, imported);
        ASSERT_TRUE(notice) << c.game.toStdString();
        EXPECT_TRUE(notice->prompt.contains(QString::fromUtf16(c.says))) << notice->prompt.toStdString();
    }
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/SGF1.txt")), before);
    // None of the refused names may leave a file behind, not even an empty or half-written one.
    EXPECT_EQ(QDir(records + QStringLiteral("/山田")).entryList(QDir::Files), QStringList({"SGF1.txt"}));
    EXPECT_FALSE(QDir(records + QStringLiteral("/鈴木")).exists());
}
