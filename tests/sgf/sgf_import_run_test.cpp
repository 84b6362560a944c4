// A run of SGF imports into one opponent (SgfImportRun): what a single import would write, written
// together, and a record that appears while the run writes never written over.
#include "sgf/sgf_import_run.h"

#include <QDir>
#include <gtest/gtest.h>

#include "sgf/sgf_import.h"
#include "store/kept_sgf_info.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

// A fixed day, so what the imports yield does not change with the date the tests run on.
const QDate kToday(2024, 5, 1);

struct SgfImportRunTest : ::testing::Test {
    test::TempHome home;
    const QString records = home.file(u"対局中棋譜"_qs);
    // Names both players and the result, so this import has something to keep beside its record;
    // the plain one below names none of these.
    const SgfImportResult withInfo =
        ImportSgf("(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[柯洁]PW[AlphaGo]RE[W+R];B[pd];W[dp])", kToday, u"黒"_qs);
    const SgfImportResult plain = ImportSgf("(;GM[1]FF[4]SZ[19];B[pd])", kToday, u"黒"_qs);
    // A fatal failure here keeps the test body from running, so the tests may use both imports
    // without asking again whether they were read.
    void SetUp() override {
        ASSERT_TRUE(withInfo.ok() && plain.ok());
        ASSERT_TRUE(QDir().mkpath(records + u"/山田"_qs));
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up. Sorting by name lets a test compare the whole list.
    QStringList namesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST_F(SgfImportRunTest, EveryGameQueuedIsWrittenWithWhatItsFileSaid) {
    // What an earlier game of the name kept is replaced, or removed for a game that keeps nothing.
    ASSERT_TRUE(SaveKeptSgfInfo(KeptSgfInfoPath(records, u"山田"_qs, u"二"_qs), withInfo.kept).ok());
    SgfImportRun run(records, u"山田"_qs);
    EXPECT_FALSE(run.add(u"一"_qs, withInfo));
    EXPECT_FALSE(run.add(u"二"_qs, plain));
    EXPECT_TRUE(run.games().has(u"一"_qs)) << "taken from the queueing on";
    // The name is taken although nothing is written yet. The refused game is not queued, so the
    // count below stays at 2.
    const auto refused = run.add(u"一"_qs, plain);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->prompt.contains(u"すでに登録されています"_qs)) << refused->prompt.toStdString();
    EXPECT_EQ(run.queued(), 2);
    EXPECT_EQ(namesIn(records + u"/山田"_qs).size(), 2) << "until the commit only temporary files";

    const SgfImportRun::Outcome outcome = run.commit();
    ASSERT_EQ(outcome.games.size(), 2u);
    for (const SgfImportRun::Saved& saved : outcome.games) {
        EXPECT_FALSE(saved.refusal) << saved.game.toStdString();
        EXPECT_EQ(saved.infoProblem, QString());
    }
    EXPECT_EQ(outcome.folderProblem, QString());
    EXPECT_EQ(home.text(u"対局中棋譜/山田/一.txt"_qs), withCrlf(withInfo.recordText));
    EXPECT_EQ(home.text(u"対局中棋譜/山田/二.txt"_qs), withCrlf(plain.recordText));
    EXPECT_EQ(KeptSgfInfoOf(records, u"山田"_qs, u"一"_qs).value(u"PB"), u"柯洁"_qs);
    // The information saved for this name before the run is gone, because the plain game that
    // replaced it keeps nothing.
    EXPECT_TRUE(KeptSgfInfoOf(records, u"山田"_qs, u"二"_qs).isEmpty());
    // The exact list also shows that the temporary files seen before the commit are gone.
    EXPECT_EQ(namesIn(records + u"/山田"_qs), QStringList({u"一.txt"_qs, u"二.txt"_qs}));
    EXPECT_EQ(run.queued(), 0);
}

TEST_F(SgfImportRunTest, ARecordThatAppearsWhileTheRunWritesIsNeverWrittenOver) {
    SgfImportRun run(records, u"山田"_qs);
    ASSERT_FALSE(run.add(u"第１局"_qs, withInfo));
    ASSERT_FALSE(run.add(u"第２局"_qs, withInfo));
    // Written between the queuening and the commit: add() saw a free name, so the clash can come
    // to light only in commit().
    home.write(u"対局中棋譜/山田/第１局.txt"_qs, u"another computer's game\r\n"_qs); // a sync client's
    const SgfImportRun::Outcome outcome = run.commit();
    ASSERT_EQ(outcome.games.size(), 2u);
    ASSERT_TRUE(outcome.games[0].refusal);
    EXPECT_TRUE(outcome.games[0].refusal->prompt.contains(u"第１局"_qs));
    // One refused game does not stop the others; outcomes stand in the order of the queueing.
    EXPECT_FALSE(outcome.games[1].refusal);
    EXPECT_EQ(home.text(u"対局中棋譜/山田/第１局.txt"_qs), u"another computer's game\r\n"_qs);
    EXPECT_TRUE(KeptSgfInfoOf(records, u"山田"_qs, u"第１局"_qs).isEmpty())
        << "what its file said goes with it";
    EXPECT_FALSE(KeptSgfInfoOf(records, u"山田"_qs, u"第２局"_qs).isEmpty());
    EXPECT_EQ(namesIn(records + u"/山田"_qs), QStringList({u"第１局.txt"_qs, u"第２局.txt"_qs}));
    EXPECT_TRUE(run.games().has(u"第１局"_qs)) << "the name stays taken";
}
