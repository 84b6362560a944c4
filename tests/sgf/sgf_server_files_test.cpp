// SGF files in the shapes servers write them: UTF-8 names cut in the middle of a character, handicap
// stones given only as HA or as black moves, games that end "pass, a last point, pass, pass"; and what a
// file says of its game (players, date, result) kept with the game and written back by the export, with
// the result from the results log.
#include <QDir>
#include <gtest/gtest.h>

#include "mainwin/results_log.h"
#include "sgf/export_info.h"
#include "sgf/logged_result.h"
#include "sgf/sgf_export.h"
#include "sgf/sgf_games.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_text.h"
#include "store/kept_sgf_info.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const QDate kToday{2024, 5, 6};

// The handicap stones of an imported record: its rows numbered 0 and below, as points.
std::vector<std::pair<int, int>> handicapPoints(const MoveTable& table) {
    std::vector<std::pair<int, int>> points;
    for (int r = 1; r <= table.lastSavedRow && table[r].stoneNo <= 0; ++r)
        points.emplace_back(table[r].x, table[r].y);
    std::sort(points.begin(), points.end());
    return points;
}

} // namespace

// A server that cuts a name to so many bytes leaves half a character before the "]": the file is still
// UTF-8, and no other reading may pair that byte with the "]" and run the properties together.
TEST(SgfServerFiles, AUtf8NameCutMidCharacterLosesNothingElse) {
    const QByteArray cut = "\xe6\xb4"; // 洁 (e6 b4 81) without its last byte
    const struct {
        const char* name;
        QByteArray sgf;
        QString black;
    } cases[] = {
        {"cut before BR",
         "(;GM[1]FF[4]SZ[19]PB[\xe6\x9f\xaf" + cut + "]BR[9\xe6\xae\xb5]PW[AlphaGo]KM[6.5]" +
             "RE[W+R];B[pd];W[dd])",
         u"柯〓"_qs},
        // The only multibyte text of the file is the cut name, right before KM.
        {"alone, before KM", "(;GM[1]FF[4]SZ[19]PW[Go]PB[\xe6\x9f\xaf" + cut + "]KM[6.5]RE[W+R];B[pd];W[dd])",
         u"柯〓"_qs},
        {"both names cut, komi times 100",
         "(;PB[\xe6\x9f\xaf" + cut + "]PW[\xe6\x9f\xaf" + cut +
             "]BR[9\xe6\xae\xb5]KM[650]RE[W+R];B[pd];W[dd])",
         u"柯〓"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = ImportSgf(c.sgf, kToday, u"黒"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.komiCode, 33);
        EXPECT_EQ(imported.black, c.black);
        EXPECT_EQ(imported.result, u"W+R"_qs);
        EXPECT_EQ(imported.moves, 2);
        EXPECT_TRUE(imported.brokenPlaces.contains(u"黒（PB）"_qs))
            << imported.brokenPlaces.join(u' ').toStdString();
        const QString prompt = ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt;
        EXPECT_TRUE(prompt.contains(u"「〓」にしました: 黒（PB）"_qs)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(u"UTF-8 として読みました"_qs)) << prompt.toStdString();
    }
    // Named UTF-8 the same: one 〓 for the character cut, not one for each byte left of it.
    const SgfImportResult named =
        ImportSgf("(;CA[UTF-8]PB[\xe6\x9f\xaf" + cut + "]KM[6.5];B[pd])", kToday, u"黒"_qs);
    ASSERT_TRUE(named.ok()) << named.refusal->toStdString();
    EXPECT_EQ(named.black, u"柯〓"_qs);
    EXPECT_EQ(named.komiCode, 33);
    EXPECT_EQ(named.brokenPlaces, QStringList{u"黒（PB）"_qs});
    // A comment with a character cut is kept with 〓 and named, rather than refusing the game.
    const SgfImportResult comment =
        ImportSgf("(;PB[\xe6\x9f\xaf\xe6\xb4\x81];B[pd]C[\xe5\xa5\xbd" + cut + "];W[dd]C[\xe5\xa5\xbd])",
                  kToday, u"黒"_qs);
    ASSERT_TRUE(comment.ok()) << comment.refusal->toStdString();
    EXPECT_EQ(tableOf(comment.recordText)[1].text, fixedWidth(u"好〓"_qs, kTextWidth));
    EXPECT_EQ(comment.brokenPlaces, QStringList{u"第1手のコメント"_qs});
    // Code page 932 text is not taken for UTF-8.
    const SgfImportResult sjis =
        ImportSgf("(;PB[\x93\x63\x92\x86]PW[\x8e\x52\x93\x63];B[pd]C[\x88\xcd\x8c\xe9])", kToday, u"黒"_qs);
    ASSERT_TRUE(sjis.ok());
    EXPECT_EQ(sjis.black, u"田中"_qs);
    EXPECT_EQ(tableOf(sjis.recordText)[1].text, fixedWidth(u"囲碁"_qs, kTextWidth));
}

// HA without AB, White moving first: the usual points, as GNU Go reads such a file. Black moves on the
// usual points of their number, followed by White, are that handicap. Anything else is read as before.
TEST(SgfServerFiles, HandicapStonesGivenOnlyAsHaOrAsBlackMoves) {
    using Points = std::vector<std::pair<int, int>>;
    const Points two{{4, 16}, {16, 4}}, three{{4, 16}, {16, 4}, {16, 16}};
    const struct {
        const char* name;
        QString sgf;
        Points stones;
        int moves;
        const char16_t* note;
    } cases[] = {
        {"HA 2, White first", u"(;HA[2]KM[0.5];W[qc];B[qq];W[cc])"_qs, two, 3, u"HA[2] で置石（AB）がない"},
        {"HA 3, White first", u"(;HA[3];W[dd];B[cc])"_qs, three, 2, u"置石 3 個を普通の位置に置きました"},
        {"two black moves then White", u"(;B[pd];B[dp];W[pp])"_qs, two, 1, u"最初の黒 2 手は置石の位置"},
        {"three, with HA, a comment between", u"(;HA[3];B[pd];B[dp]C[a];B[pp];W[dd])"_qs, three, 1,
         u"置石 3 個として"},
        {"one black move is a move", u"(;B[pd];W[dp])"_qs, {}, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SgfImportResult imported = ImportSgf(c.sgf.toUtf8(), kToday, u"白"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        const MoveTable table = tableOf(imported.recordText);
        EXPECT_EQ(handicapPoints(table), c.stones);
        EXPECT_EQ(imported.handicapStones, int(c.stones.size()));
        EXPECT_EQ(imported.moves, c.moves);
        EXPECT_EQ(imported.handicapNote.isEmpty(), c.note == nullptr) << imported.handicapNote.toStdString();
        if (c.note) {
            EXPECT_TRUE(imported.handicapNote.contains(QString::fromUtf16(c.note)))
                << imported.handicapNote.toStdString();
            EXPECT_TRUE(
                ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt.contains(imported.handicapNote));
        }
    }
    for (const auto& [sgf, says] : {
             std::pair{u"(;B[pd];B[dd];W[pp])"_qs,
                       u"第2手は白の番ですが、黒が打っています。"_qs},   // not the usual two
             std::pair{u"(;B[pd];B[dp])"_qs, u"第2手は白の番ですが"_qs}, // no White after them
             std::pair{u"(;HA[3];B[pd];B[dp];W[pp])"_qs, u"HA[3] ですが、置石（AB）は 0 個です。"_qs},
             std::pair{u"(;HA[10];W[dd])"_qs, u"HA[10] ですが、置石（AB）は 0 個です。"_qs},
         }) {
        const SgfImportResult refused = ImportSgf(sgf.toUtf8(), kToday, u"白"_qs);
        ASSERT_FALSE(refused.ok()) << sgf.toStdString();
        EXPECT_TRUE(refused.refusal->contains(says)) << refused.refusal->toStdString();
    }
}

// "pass, a last point, pass, pass": the record ends before the first pass when every move after it is
// one of the game's last ten, and the moves left out are named.
TEST(SgfServerFiles, AGameEndingWithAPassBeforeItsLastPointsIsReadUpToThatPass) {
    const QString kgs = u"(;KM[6.5]RE[W+0.5];B[pd];W[dd];B[pp];W[];B[dp];W[];B[])"_qs;
    const SgfImportResult imported = ImportSgf(kgs.toUtf8(), kToday, u"黒"_qs);
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    EXPECT_EQ(imported.moves, 3);
    EXPECT_EQ(tableOf(imported.recordText).lastSavedRow, 3);
    EXPECT_EQ(imported.passMove, u"第4手"_qs);
    EXPECT_EQ(imported.movesLeftOut, QStringList{u"第5手 黒 4･16"_qs});
    const QString prompt = ImportedNotice(u"山田"_qs, u"01"_qs, imported).prompt;
    EXPECT_TRUE(prompt.contains(u"第4手のパスの前までを読み込みました。記録していない着手: 第5手 黒 4･16"_qs))
        << prompt.toStdString();

    // Ten moves after the first pass still read; eleven refuse, saying why.
    QString ten = u"(;B[pd];W[]"_qs, eleven;
    const QStringList points = {u"dd"_qs, u"dp"_qs, u"pp"_qs, u"qq"_qs, u"cc"_qs, u"dc"_qs,
                                u"cd"_qs, u"ee"_qs, u"ff"_qs, u"gg"_qs, u"hh"_qs};
    for (int i = 0; i < 9; ++i)
        ten += (i % 2 == 0 ? u";B["_qs : u";W["_qs) + points[i] + u']';
    eleven = ten + u";W["_qs + points[9] + u"];B[])"_qs;
    ten += u";W[])"_qs;
    const SgfImportResult tenAfter = ImportSgf(ten.toUtf8(), kToday, u"黒"_qs);
    ASSERT_TRUE(tenAfter.ok()) << tenAfter.refusal->toStdString();
    EXPECT_EQ(tenAfter.moves, 1);
    EXPECT_EQ(tenAfter.movesLeftOut.size(), 9);
    const SgfImportResult elevenAfter = ImportSgf(eleven.toUtf8(), kToday, u"黒"_qs);
    ASSERT_FALSE(elevenAfter.ok());
    EXPECT_TRUE(elevenAfter.refusal->startsWith(
        u"第2手はパスです。パスの後に 10 手より多く続く棋譜は記録できません"_qs))
        << elevenAfter.refusal->toStdString();
}

// What the file says of its game is kept beside the record, and the export writes it back: the names,
// the date, the event, the place, the result and the komi as written; the entries are dated from DT.
TEST(SgfServerFiles, WhatTheFileSaysSurvivesTheTripInAndOut) {
    TempHome home;
    const QString records = home.file(u"対局中棋譜"_qs);
    ASSERT_TRUE(QDir().mkpath(records + u"/山田"_qs));
    const QString sgf = u"(;GM[1]FF[4]CA[UTF-8]SZ[19]GN[一回戦]PB[柯洁]PW[井上 幻庵\\]]DT[2017-05-23,25]"
                        u"EV[未来の囲碁]PC[烏鎮]RE[W+R]KM[7.5];B[qd];W[dc];B[pp])"_qs;
    const SgfImportResult imported = ImportSgf(sgf.toUtf8(), kToday, u"白"_qs);
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    QString problem;
    ASSERT_FALSE(SaveImportedGame(records, u"山田"_qs, u"第１局"_qs, imported, &problem));
    EXPECT_TRUE(problem.isEmpty());
    const MoveTable table = tableOf(home.text(u"対局中棋譜/山田/第１局.txt"_qs));
    EXPECT_EQ(table[0].date, u"2024/05/06"_qs) << "registered on the day of the import";
    EXPECT_EQ(table[1].date, u"05-23-2017"_qs) << "the entries are dated from DT";
    const QByteArray file = home.bytes(u"対局中棋譜/.rupora-sgf-info/山田/第１局.txt"_qs);
    EXPECT_TRUE(file.startsWith("rupora sgf info\r\nGN\t") && file.contains(u"\r\nPB\t柯洁\r\n"_qs.toUtf8()))
        << file.toStdString();
    const KeptSgfInfo kept = KeptSgfInfoOf(records, u"山田"_qs, u"第１局"_qs);
    EXPECT_EQ(kept.value(u"PB"), u"柯洁"_qs) << "a name code page 932 lacks is kept whole";
    EXPECT_EQ(kept.value(u"PW"), u"井上 幻庵]"_qs);
    EXPECT_EQ(kept.value(u"KM"), u"7.5"_qs);

    const SgfExportResult out =
        ExportSgf(table, SgfExportInfo(records, u"山田"_qs, u"第１局"_qs, u"佐藤"_qs, ResultsLog{}));
    EXPECT_TRUE(out.text.contains(u"GN[一回戦]DT[2017-05-23,25]PB[柯洁]PW[井上 幻庵\\]]EV[未来の囲碁]PC[烏鎮]"
                                  u"RE[W+R]KM[7.5]\n"_qs))
        << out.text.toStdString();
    // Read back, the same again: GNU Go and other readers see what the first file said.
    const auto parsed = ParseSgf(out.text, nullptr);
    ASSERT_TRUE(parsed);
    const SgfNode& root = parsed->nodes[size_t(parsed->roots.front())];
    for (const auto& [id, value] : kept.values)
        EXPECT_EQ(UnescapeSgfSimpleText(root.find(id)->values.front()), value) << id.toStdString();

    // A game with nothing kept writes the names and the day as before.
    const SgfExportResult plain = ExportSgf(
        tableOf(quietGame()), SgfExportInfo(records, u"山田"_qs, u"無い"_qs, u"佐藤"_qs, ResultsLog{}));
    EXPECT_TRUE(plain.text.contains(u"GN[無い]DT[2002-07-13]PB[佐藤]PW[山田]KM[5.5]\n"_qs))
        << plain.text.toStdString();
}

// The results log's result is the game's RE on export, before the one its file gave.
TEST(SgfServerFiles, TheResultsLogGivesTheResult) {
    const struct {
        const char16_t* logged;
        const char16_t* re;
    } cases[] = {
        {u"黒3目半勝ち", u"B+3.5"},
        {u"黒4目半負け", u"W+4.5"},
        {u"白半目勝ち", u"W+0.5"},
        {u"白12目負け", u"B+12"},
        {u"黒0目ジゴ", u"0"},
        {u"黒中押し勝ち", u"B+R"},
        {u"白中押し負け", u"B+R"},
        {u"白時間切れ勝ち", u"W+T"},
        {u"黒時間切れ負け", u"W+T"},
        {u"白持碁", u"0"},
        {u"黒打ち掛け", u"Void"},
        {u"黒", u""},
        {u"勝ち", u""},
        {u"黒3目勝ちかも", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SgfResultOfLogged(QString::fromUtf16(c.logged)), QString::fromUtf16(c.re))
            << QString::fromUtf16(c.logged).toStdString();
    // Every result the main window offers to log without a count reads.
    for (const QString& result : kUncountedResults)
        EXPECT_FALSE(SgfResultOfLogged(UncountedResultText(u"黒"_qs, result)).isEmpty())
            << result.toStdString();
    EXPECT_EQ(kResultsLogFileName, kResultsLogName);

    // The log's last line of the game counts; lines of other games, or of a game whose name begins the
    // same, do not.
    const ResultsLog log({
        ResultLogLine(u"山田"_qs, u"01"_qs, 1, u"黒"_qs, 33, u"黒3目半勝ち"_qs, QDate(2024, 1, 2)),
        ResultLogLine(u"山田"_qs, u"01"_qs, 1, u"黒"_qs, 33, u"黒4目半負け"_qs, QDate(2024, 1, 3)),
        ResultLogLine(u"山田"_qs, u"011"_qs, 1, u"黒"_qs, 33, u"黒中押し勝ち"_qs, QDate(2024, 1, 4)),
        ResultLogLine(u"山田 花子"_qs, u"第１局"_qs, 3, u"白"_qs, 20, u"白中押し勝ち"_qs, QDate(2024, 1, 5)),
        u"手で書いた行 [黒3目勝ち]"_qs,
    });
    EXPECT_EQ(log.resultOf(u"山田"_qs, u"01"_qs), u"W+4.5"_qs);
    EXPECT_EQ(log.resultOf(u"山田 花子"_qs, u"第１局"_qs), u"W+R"_qs);
    EXPECT_EQ(log.resultOf(u"山田"_qs, u"02"_qs), u""_qs);

    TempHome home;
    const QString records = home.file(u"対局中棋譜"_qs);
    KeptSgfInfo kept;
    kept.set(u"RE"_qs, u"B+R"_qs);
    ASSERT_TRUE(SaveKeptSgfInfo(KeptSgfInfoPath(records, u"山田"_qs, u"01"_qs), kept).ok());
    const MoveTable table = tableOf(quietGame());
    EXPECT_TRUE(ExportSgf(table, SgfExportInfo(records, u"山田"_qs, u"01"_qs, {}, log))
                    .text.contains(u"RE[W+4.5]"_qs));
    EXPECT_TRUE(ExportSgf(table, SgfExportInfo(records, u"山田"_qs, u"01"_qs, {}, ResultsLog{}))
                    .text.contains(u"RE[B+R]"_qs));

    // Read from the data folder as the main window writes it (code page 932, CRLF).
    ASSERT_TRUE(
        AppendResultLine(home.file(kResultsLogName), ResultLogLine(u"山田"_qs, u"01"_qs, 1, u"白"_qs, 33,
                                                                   u"白中押し勝ち"_qs, QDate(2024, 1, 2)))
            .ok());
    EXPECT_EQ(ResultsLog::read(home.path()).resultOf(u"山田"_qs, u"01"_qs), u"W+R"_qs);
}
