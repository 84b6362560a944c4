// "データの取り込み" offscreen, as a user brings a zip made on Windows in: F2 on the main window, the
// button under the overview's SGF rows, the zip chosen, the plan read, "取り込む"; the games are then in
// the overview and a double click opens one on the main window.
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "mainwin/form1.h"
#include "overview/games_overview_window.h"
#include "store/folders.h"
#include "support/program_world.h"
#include "transfer/data_import_dialog.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Drives the import window through real clicks and keys on a temporary data folder, with the
// answers of the file choosers and message boxes queued beforehand in files and boxes. The
// constructor puts one game in that folder and writes an old data folder as a zip beside it; a
// test then calls openOverview, which builds the main window, and passes the overview to
// openImport. What the dialog shows as plan text is checked first, then the files in home, then
// the rows of the overview through rowOf.
class DataImportWindowTest : public ::testing::Test, protected ProgramWorld {
protected:
    DataImportWindowTest() : ProgramWorld(QDate(2024, 5, 1)) {
        home.writeBytes(kSuzukiHerePath, kSuzukiHere);
        // Form1 is built from state, so the folder has to be set here, before openOverview runs.
        state.AppFolder = home.path();
        QFile zip(outside.filePath(QStringLiteral("データ.zip")));
        EXPECT_TRUE(zip.open(QIODevice::WriteOnly));
        // There is no close() here: the zip is flushed and closed when the local QFile goes out of
        // scope, before any dialog reads it.
        zip.write(OldZip(OldDataFiles()));
        zipPath = zip.fileName();
    }
    // One test writes names under home that are not valid UTF-8, so the tree is removed by its raw
    // bytes. This body runs while home, which belongs to the base, still exists.
    ~DataImportWindowTest() override { RemoveRawTree(QFile::encodeName(home.path())); }
    QTemporaryDir outside;
    QString zipPath;
    // Empty until openOverview. As a member of the derived class it is destroyed before the base,
    // whose state and platform the window was built from.
    std::unique_ptr<Form1> form;

    GamesOverview& openOverview() {
        form = std::make_unique<Form1>(state, platform, QSize(1024, 768));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F2);
        GamesOverview* overview = form->overviewWindow();
        // Helpers that return a value can only use EXPECT_ checks: a failing ASSERT_ returns
        // without a value, which does not compile here.
        EXPECT_TRUE(overview && overview->isVisible());
        return *overview;
    }
    DataImportDialog& openImport(GamesOverview& overview) {
        QTest::mouseClick(overview.DataImportButton, Qt::LeftButton);
        // The click returns with the dialog still open, so it can be found among the overview's
        // children and driven by further clicks.
        auto* dialog = overview.findChild<DataImportDialog*>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), kDataImportTitle);
        return *dialog;
    }
    // Compares the displayed texts row by row and gives the first match, or -1. Both names are
    // needed: the old data has a 第１局 under 山田 and another under 能登.
    static int rowOf(const GamesOverview& w, const QString& opponent, const QString& game) {
        const QAbstractItemModel& rows = *w.Table->model();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.index(r, GamesOverview::Opponent).data().toString() == opponent &&
                rows.index(r, GamesOverview::Game).data().toString() == game)
                return r;
        return -1;
    }
};

} // namespace

TEST_F(DataImportWindowTest, AZipMadeOnWindowsIsShownImportedAndItsGamesOpen) {
    GamesOverview& overview = openOverview();
    // The game is not listed before the import, so the row found at the end can only come from it.
    EXPECT_EQ(rowOf(overview, QStringLiteral("山田"), QStringLiteral("第１局")), -1);
    DataImportDialog& dialog = openImport(overview);
    EXPECT_FALSE(dialog.ImportButton->isEnabled()); // nothing chosen yet

    // The answer is queued before the click, because the chooser is asked during the click.
    files.zipAnswers = {zipPath};
    QTest::mouseClick(dialog.ZipButton, Qt::LeftButton);
    const QString plan = dialog.PlanView->toPlainText();
    // 山田 brings two games and 能登 one. 鈴木 is not counted, his 01.txt being taken here, nor 田中,
    // whose only game cannot be read.
    EXPECT_TRUE(plan.contains(QStringLiteral("対局者 2 人、対局 3 局"))) << plan.toStdString();
    EXPECT_TRUE(plan.contains(QStringLiteral("対局中棋譜/山田/第１局.txt")));
    // The game here, and the settings file the main window wrote at its start, are there already.
    const QString there =
        plan.section(QStringLiteral("■ 同じ名前がすでにある"), 1).section(QStringLiteral("■"), 0, 0);
    // there holds just the text between this heading and the next ■, so a name listed under
    // another heading does not pass.
    EXPECT_TRUE(there.contains(QStringLiteral("鈴木/01.txt"))) << plan.toStdString();
    EXPECT_TRUE(there.contains(QStringLiteral("NetoraSet.dat"))) << plan.toStdString();
    const QByteArray settingsHere = home.bytes(QStringLiteral("NetoraSet.dat"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(
        home.exists(QStringLiteral("対局中棋譜/山田/第１局.txt"))); // nothing written before the click

    ASSERT_TRUE(dialog.ImportButton->isEnabled());
    QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, kDataImportTitle);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("5 個のファイルを取り込みました。")))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(boxes.shown[0].asker, &dialog);
    EXPECT_EQ(home.bytes(kSuzukiHerePath), kSuzukiHere);
    EXPECT_EQ(home.bytes(QStringLiteral("NetoraSet.dat")), settingsHere);
    // Shown again as it now stands: everything is there, nothing more to copy.
    EXPECT_FALSE(dialog.ImportButton->isEnabled());

    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
    const int row = rowOf(overview, QStringLiteral("山田"), QStringLiteral("第１局"));
    ASSERT_GE(row, 0); // the overview lists the games brought in
    overview.ChooseRow(row);
    EXPECT_EQ(form->chosenOpponent(), QStringLiteral("山田"));
    EXPECT_EQ(form->chosenGame(), QStringLiteral("第１局"));
    // The names alone would not show that the record was read, so two points of the board are
    // checked as well.
    EXPECT_EQ(form->board().board().at(16, 4), 1);
    EXPECT_EQ(form->board().board().at(4, 4), 2);
}

TEST_F(DataImportWindowTest, KeepingBothShowsTheNewNameAndImportsUnderIt) {
    GamesOverview& overview = openOverview();
    DataImportDialog& dialog = openImport(overview);
    files.folderAnswers = {};
    QTest::mouseClick(dialog.FolderButton, Qt::LeftButton); // cancelled: nothing happens
    EXPECT_TRUE(dialog.PlanView->toPlainText().isEmpty());
    // The chooser was asked once, so the plan is empty because of the cancel and not because the
    // click did nothing.
    EXPECT_EQ(files.folderTitles.size(), 1);

    files.zipAnswers = {zipPath};
    QTest::mouseClick(dialog.ZipButton, Qt::LeftButton);
    // Ticked after the zip was read: the plan is made anew from the same source, without choosing
    // the file again.
    dialog.KeepBoth->setChecked(true);
    EXPECT_TRUE(
        dialog.PlanView->toPlainText().contains(QStringLiteral("「対局中棋譜/鈴木/01（２）.txt」として")));
    QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/鈴木/01（２）.txt")), kSuzukiOld);
    EXPECT_EQ(home.bytes(kSuzukiHerePath), kSuzukiHere);
}

TEST_F(DataImportWindowTest, CodePage932NamesInTheDataFolderAreShownAndRenamedOnTheUsersWord) {
    const QByteArray root = QFile::encodeName(home.path());
    // Only the part below the records folder is in code page 932. That makes two names to mend,
    // the opponent's folder and the game file in it.
    WriteRawFile(root, kInProgressName.toUtf8() + '/' + Sjis(QStringLiteral("山田/第１局.txt")),
                 kYamadaFirst);
    GamesOverview& overview = openOverview();
    EXPECT_EQ(rowOf(overview, QStringLiteral("山田"), QStringLiteral("第１局")), -1);
    DataImportDialog& dialog = openImport(overview);
    // No source has been chosen yet: the dialog reports such names in the data folder as soon as
    // it opens.
    const QString shown = dialog.PlanView->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("シフトJIS のままの名前が 2 個"))) << shown.toStdString();
    // 山田 is the bytes 8e 52 93 63; 52 and 63 are the ASCII letters R and c and are shown as such,
    // the other two as hex.
    EXPECT_TRUE(shown.contains(QStringLiteral("対局中棋譜/\\x8eR\\x93c → 山田")));
    ASSERT_TRUE(dialog.RepairButton->isVisible() && dialog.RepairButton->isEnabled());

    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(dialog.RepairButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田")));

    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(dialog.RepairButton, Qt::LeftButton);
    // boxes.shown keeps growing over the test: the cancelled question, the question asked again,
    // then the report.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].prompt, QStringLiteral("2 個の名前を直しました。"));
    EXPECT_FALSE(dialog.RepairButton->isVisible());
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/第１局.txt")), kYamadaFirst);
    QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
    EXPECT_GE(rowOf(overview, QStringLiteral("山田"), QStringLiteral("第１局")), 0);
}

// The data folder chosen as the source, as a user who means "import what is here" would: refused with a
// message, nothing to import.
TEST_F(DataImportWindowTest, ChoosingTheDataFolderItselfIsRefused) {
    GamesOverview& overview = openOverview();
    DataImportDialog& dialog = openImport(overview);
    // The second choice is a folder inside the data folder, yet the message names the data folder
    // itself both times.
    for (const QString& chosen : {home.path(), home.file(kInProgressName)}) {
        files.folderAnswers = {chosen};
        QTest::mouseClick(dialog.FolderButton, Qt::LeftButton);
        const QString plan = dialog.PlanView->toPlainText();
        EXPECT_TRUE(
            plan.contains(QStringLiteral("ルポラが今使っているデータのフォルダ（%1）").arg(home.path())))
            << plan.toStdString();
        EXPECT_FALSE(dialog.ImportButton->isEnabled());
    }
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/鈴木/01（２）.txt")));
}

// A long import shows a progress bar (here at once); キャンセル on it stops the import between two files,
// and the outcome names what was copied, each file whole, and what not.
TEST_F(DataImportWindowTest, CancelOnTheProgressBarStopsTheImportAndTellsWhatWasCopied) {
    GamesOverview& overview = openOverview();
    DataImportDialog& dialog = openImport(overview);
    // With the usual delay an import of five small files could end before the bar appears.
    dialog.ProgressDelay = 0;
    files.zipAnswers = {zipPath};
    QTest::mouseClick(dialog.ZipButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.ImportButton->isEnabled());
    bool barShown = false;
    // Queued before the click, which returns only when the import is over, so this has to run from
    // the events handled while files are copied.
    QTimer::singleShot(0, &dialog, [&] {
        auto* bar = dialog.findChild<QProgressDialog*>();
        ASSERT_NE(bar, nullptr);
        barShown = bar->isVisible();
        EXPECT_EQ(bar->labelText(), QStringLiteral("取り込んでいます…"));
        bar->cancel();
    });
    QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
    // An ASSERT_ inside the lambda leaves only the lambda; this check also fails if the timer
    // never fired during the import.
    EXPECT_TRUE(barShown);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString told = boxes.shown[0].prompt;
    ASSERT_TRUE(told.startsWith(QStringLiteral("取り込みを途中でやめました。"))) << told.toStdString();
    // Takes the lines from below a heading to the next blank line, so "heading, A, B, blank line"
    // gives A and B.
    const auto listed = [&told](const QString& heading) {
        return told.section(heading + u'\n', 1).section(QStringLiteral("\n\n"), 0, 0).split(u'\n');
    };
    const QStringList copied = listed(QStringLiteral("取り込んだもの:"));
    const QStringList rest = listed(QStringLiteral("やめたので取り込まなかったもの:"));
    ASSERT_FALSE(rest.isEmpty());
    // Keyed by target, hence 第２局.txt although the source has 第２局.TXT. at() throws on a path that
    // is not among these five.
    const std::map<QString, QByteArray> old = {{"対局中棋譜/山田/第１局.txt", kYamadaFirst},
                                               {"対局中棋譜/山田/第２局.txt", kYamadaSecond},
                                               {"退避後棋譜/能登/第１局.txt", kSatoArchived},
                                               {"Address/山田.txt", kYamadaAddress},
                                               {"Message/山田.txt", kYamadaMessages}};
    // How many files are copied before the cancel is not fixed, so only the sum is checked: one
    // copied and four left passes, as does two and three.
    EXPECT_EQ(copied.size() + rest.size(), 5) << told.toStdString();
    for (const QString& target : copied)
        EXPECT_EQ(home.bytes(target), old.at(target)) << target.toStdString();
    for (const QString& target : rest)
        EXPECT_FALSE(home.exists(target)) << target.toStdString();
    // Shown again: what was not copied can be copied now.
    EXPECT_TRUE(dialog.ImportButton->isEnabled());
}
