// The window "対局一覧" offscreen: opened from the main window by F2, its rows and their order, sorting
// by a column, a double click choosing the game on the main window, and SGF export and import.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "mainwin/form1.h"
#include "overview/games_overview_window.h"
#include "overview/overview_folder.h"
#include "sgf/sgf_import.h"
#include "support/program_world.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// More moves after a pass than a game's last ten: the file is refused.
const QByteArray kElevenMoves = ";B[dd];W[dp];B[pp];W[qq];B[cc];W[dc];B[cd];W[ee];B[ff];W[gg];B[hh]";

class OverviewWindowTest : public ::testing::Test, protected ProgramWorld {
protected:
    OverviewWindowTest() : ProgramWorld(kOverviewToday) {
        writeOverviewGames(home);
        state.AppFolder = home.path();
    }
    std::unique_ptr<Form1> form;

    GamesOverview& open() {
        form = std::make_unique<Form1>(state, platform, QSize(1024, 768));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F2);
        GamesOverview* overview = form->overviewWindow();
        EXPECT_NE(overview, nullptr);
        EXPECT_TRUE(overview->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(overview));
        return *overview;
    }
    // What the table shows in row `r`, column `c` (another role than the text when asked).
    static QVariant cell(const GamesOverview& w, int r, int c, int role = Qt::DisplayRole) {
        return w.Table->model()->index(r, c).data(role);
    }
    static QStringList column(const GamesOverview& w, int c) {
        QStringList out;
        for (int r = 0; r < w.Table->model()->rowCount(); ++r)
            out << cell(w, r, c).toString();
        return out;
    }
    static QStringList games(const GamesOverview& w) {
        QStringList out;
        for (int r = 0; r < w.Table->model()->rowCount(); ++r)
            out << cell(w, r, GamesOverview::Opponent).toString() + u'/' +
                       cell(w, r, GamesOverview::Game).toString();
        return out;
    }
    static void doubleClick(GamesOverview& w, int row) {
        const QRect cell = w.Table->visualRect(w.Table->model()->index(row, GamesOverview::Game));
        // A double click is a press, a release and a second press that the system marks as double.
        QTest::mouseClick(w.Table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.Table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void clickHeader(GamesOverview& w, int c) {
        QHeaderView* header = w.Table->horizontalHeader();
        const int x = header->sectionViewportPosition(c) + header->sectionSize(c) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

} // namespace

TEST_F(OverviewWindowTest, F2OpensTheOverviewWithTheOwedGamesFirst) {
    GamesOverview& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("対局一覧"));
    EXPECT_EQ(games(w), QStringList({"山田/02", "鈴木/01", "鈴木/02", "山田/01", "田中/一部", "田中/壊れ"}));
    EXPECT_EQ(column(w, GamesOverview::WhoseMove),
              QStringList({"自分の番", "自分の番", "自分の番", "相手の番", "相手の番", ""}));
    EXPECT_EQ(column(w, GamesOverview::Mark), QStringList({"", "", "", "", "※一部読めず", "※読めません"}));
    EXPECT_EQ(column(w, GamesOverview::Days), QStringList({"30", "6", "2", "11", "1", ""}));
    EXPECT_EQ(column(w, GamesOverview::LastDate).first(), QStringLiteral("2024/04/01"));
    EXPECT_EQ(w.ImportOpponent->count(), 3);
    // The owed games' "自分の番" is red; the picture is kept for looking at with $RUPORA_SHOT_DIR.
    const QImage image = w.grab().toImage();
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + QStringLiteral("/overview.png"));
    EXPECT_EQ(cell(w, 0, GamesOverview::WhoseMove, Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));
    EXPECT_TRUE(cell(w, 0, GamesOverview::WhoseMove, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(image.size(), QSize(800, 617));
}

TEST_F(OverviewWindowTest, HeadersSortNumbersAsNumbersAndTurnTheOrder) {
    GamesOverview& w = open();
    clickHeader(w, GamesOverview::Days);
    EXPECT_EQ(column(w, GamesOverview::Days), QStringList({"1", "2", "6", "11", "30", ""}));
    clickHeader(w, GamesOverview::Days);
    EXPECT_EQ(column(w, GamesOverview::Days), QStringList({"", "30", "11", "6", "2", "1"}));
    clickHeader(w, GamesOverview::Opponent);
    EXPECT_EQ(column(w, GamesOverview::Opponent).first(), QStringLiteral("山田"));
    // Showing the window again restores the default order.
    w.hide();
    w.show();
    EXPECT_EQ(games(w).first(), QStringLiteral("山田/02"));
}

// Every showing lists every record again: the table is told of its rows once, not cell by cell.
TEST_F(OverviewWindowTest, AShowingTellsTheTableOfItsRowsOnce) {
    GamesOverview& w = open();
    QSignalSpy resets(w.Table->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(w.Table->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(w.Table->model(), &QAbstractItemModel::rowsInserted);
    w.hide();
    w.show();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(games(w).size(), 6);
}

// The chosen row stays chosen when a header sorts the table, and the export writes its game.
TEST_F(OverviewWindowTest, TheChosenGameStaysChosenWhenTheTableIsSorted) {
    GamesOverview& w = open();
    w.Table->selectRow(int(games(w).indexOf(QStringLiteral("鈴木/01"))));
    for (int c : {GamesOverview::Days, GamesOverview::Days, GamesOverview::Opponent}) {
        clickHeader(w, c);
        ASSERT_EQ(w.Table->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(games(w).at(w.Table->selectionModel()->selectedRows().front().row()),
                  QStringLiteral("鈴木/01"));
        EXPECT_EQ(games(w).at(w.Table->currentIndex().row()), QStringLiteral("鈴木/01"));
    }
    files.sgfAnswers.push_back(home.file(QStringLiteral("out.sgf")));
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    EXPECT_TRUE(files.sgfSuggested.back().endsWith(QStringLiteral("/鈴木_01.sgf")));
}

TEST_F(OverviewWindowTest, DoubleClickChoosesTheGameOnTheMainWindow) {
    GamesOverview& w = open();
    clickHeader(w, GamesOverview::Days); // a sorted table still chooses the row clicked
    const int row = int(games(w).indexOf(QStringLiteral("鈴木/01")));
    ASSERT_GE(row, 0);
    doubleClick(w, row);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(form->chosenOpponent(), QStringLiteral("鈴木"));
    EXPECT_EQ(form->chosenGame(), QStringLiteral("01"));
    // The game is shown: stones 1 and 3 on the board, stone 2 taken off.
    EXPECT_EQ(form->board().board().at(2, 1), 1);
    EXPECT_EQ(form->board().board().at(1, 2), 3);
    EXPECT_FALSE(form->board().board().hasStone(1, 1));
}

// A game with a sync client's conflict copy is one row, its name marked; the copy is no row of its own.
// Opening it on the main window offers the comparison there.
TEST_F(OverviewWindowTest, AGameWithAConflictCopyIsOneMarkedRow) {
    home.writeBytes(u"対局中棋譜/鈴木/01.sync-conflict-20240501-101010-ABCDEFG.txt"_qs,
                    home.bytes(u"対局中棋譜/鈴木/01.txt"_qs));
    GamesOverview& w = open();
    EXPECT_EQ(games(w),
              QStringList({"山田/02", "鈴木/01（競合）", "鈴木/02", "山田/01", "田中/一部", "田中/壊れ"}));
    boxes.answers = {MsgAnswer::Cancel};
    doubleClick(w, 1);
    EXPECT_EQ(form->chosenGame(), QStringLiteral("01"));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("同期の競合"));
}

TEST_F(OverviewWindowTest, ExportsTheChosenGameAndImportsAFile) {
    GamesOverview& w = open();
    // Nothing chosen: told.
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().prompt, QStringLiteral("書き出す対局を一覧で選んでください。"));

    w.Table->selectRow(int(games(w).indexOf(QStringLiteral("鈴木/01"))));
    const QString sgfPath = home.file(QStringLiteral("out.sgf"));
    files.sgfAnswers.push_back(sgfPath);
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    EXPECT_TRUE(files.sgfSuggested.back().endsWith(QStringLiteral("/鈴木_01.sgf")));
    const QString sgf = QString::fromUtf8(home.bytes(QStringLiteral("out.sgf")));
    EXPECT_TRUE(sgf.contains(QStringLiteral(";B[ba]\n;W[aa]\n;B[ab]\n)"))) << sgf.toStdString();
    EXPECT_TRUE(
        boxes.shown.back().prompt.startsWith(QStringLiteral("SGF ファイルに書き出しました（3 手）。")));

    // Read back in as a new game of 山田, the user white.
    w.ImportOpponent->setCurrentIndex(w.ImportOpponent->findText(QStringLiteral("山田")));
    w.ImportGame->setText(QStringLiteral("取り込み"));
    w.ImportColour->setCurrentIndex(1);
    files.sgfAnswers.push_back(sgfPath);
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.back().prompt.startsWith(
        QStringLiteral("山田 さんとの対局「取り込み」として読み込みました。\n\n3 手、取り上げ 1 個。")))
        << boxes.shown.back().prompt.toStdString();
    EXPECT_EQ(home.text(QStringLiteral("対局中棋譜/山田/取り込み.txt")).section(u'\n', 0, 0),
              QStringLiteral("2024/05/01, 0 , 1 , 31 ,白\r"));
    EXPECT_TRUE(games(w).contains(QStringLiteral("山田/取り込み")));

    // The same name again, typed or taken from the file's name: told what to do in this window.
    const QByteArray written = home.bytes(QStringLiteral("対局中棋譜/山田/取り込み.txt"));
    home.writeBytes(QStringLiteral("取り込み.sgf"), "(;B[pd])");
    for (const QString& typed : {QStringLiteral("取り込み"), QString()}) {
        w.ImportGame->setText(typed);
        files.sgfAnswers.push_back(home.file(QStringLiteral("取り込み.sgf")));
        QTest::mouseClick(w.ImportButton, Qt::LeftButton);
        const QString prompt = boxes.shown.back().prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral(
            "山田 さんの対局「取り込み」はすでにあります。何も記録していません。\n\n"
            "「対局名」に別の名前を入れてから、もう一度「SGF から読み込む」を押してください。")))
            << prompt.toStdString();
        EXPECT_EQ(prompt.contains(QStringLiteral("ファイル名を対局名にします")), typed.isEmpty());
        EXPECT_FALSE(prompt.contains(QStringLiteral("登録")));
    }
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/取り込み.txt")), written);

    // A file the record cannot keep: told, nothing written.
    home.writeBytes(QStringLiteral("pass.sgf"), "(;B[pd];W[]" + kElevenMoves + ")");
    files.sgfAnswers.push_back(home.file(QStringLiteral("pass.sgf")));
    w.ImportGame->setText(QStringLiteral("パス"));
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.back().prompt,
              QStringLiteral(
                  "この SGF ファイルは読み込めません。何も記録していません。\n\n"
                  "第2手はパスです。パスの後に 10 手より多く続く棋譜は記録できません（終局間際のパスの後の "
                  "10 手までなら、最初のパスの前までを読み込みます）。"));
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田/パス.txt")));
}

// Shown again, as each opening from the main window shows it.
void reopen(GamesOverview& w) {
    w.hide();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// Typing that QTest::keyClicks cannot do (it types ASCII only).
void typeInto(QLineEdit* field, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The user's name for exports: typed once beside the export button, kept in a file of its own and
// offered again; a file that cannot be read is left as it is.
TEST_F(OverviewWindowTest, TheUsersNameForExportIsKeptInItsOwnFile) {
    GamesOverview& w = open();
    EXPECT_TRUE(w.ExportUserName->text().isEmpty());
    w.Table->selectRow(int(games(w).indexOf(QStringLiteral("鈴木/01"))));
    const QByteArray settings = home.bytes(QStringLiteral("NetoraSet.dat"));
    typeInto(w.ExportUserName, QStringLiteral("田中"));
    files.sgfAnswers.push_back(home.file(QStringLiteral("out.sgf")));
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    const QString sgf = QString::fromUtf8(home.bytes(QStringLiteral("out.sgf")));
    EXPECT_TRUE(sgf.contains(QStringLiteral("[田中]")) && !sgf.contains(QStringLiteral("自分")))
        << sgf.toStdString();
    EXPECT_TRUE(sgf.contains(QStringLiteral("[鈴木]")));
    EXPECT_EQ(home.text(QStringLiteral("SGF自分の名前.txt")), QStringLiteral("田中\r\n"));
    EXPECT_EQ(home.bytes(QStringLiteral("NetoraSet.dat")), settings);

    w.ExportUserName->setText(QString()); // as the program leaves it, not as an edit
    reopen(w);
    EXPECT_EQ(w.ExportUserName->text(), QStringLiteral("田中"));

    // Unreadable: shown empty, exported as 自分, never overwritten.
    home.writeBytes(QStringLiteral("SGF自分の名前.txt"), "\x81");
    reopen(w);
    EXPECT_TRUE(w.ExportUserName->text().isEmpty()) << w.ExportUserName->text().toStdString();
    w.Table->selectRow(int(games(w).indexOf(QStringLiteral("鈴木/01"))));
    typeInto(w.ExportUserName, QStringLiteral("佐藤"));
    files.sgfAnswers.push_back(home.file(QStringLiteral("out.sgf")));
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.back().prompt.contains(QStringLiteral("自分の名前のファイルが読めないため")))
        << boxes.shown.back().prompt.toStdString();
    EXPECT_EQ(home.bytes(QStringLiteral("SGF自分の名前.txt")), QByteArray("\x81"));
}

TEST_F(OverviewWindowTest, HelpTextAndBack) {
    GamesOverview& w = open();
    QTest::mouseClick(w.HelpButton, Qt::LeftButton);
    EXPECT_EQ(editor.opened, QStringList({home.file(QStringLiteral("一覧説明.txt"))}));
    EXPECT_TRUE(home.exists(QStringLiteral("一覧説明.txt"))); // installed with the other help texts
    QTest::mouseClick(w.BackButton, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

// Several files chosen at once: each through the same import as one file, named after its file where
// that name is free, else the next free 第N局; one message lists them all.
TEST_F(OverviewWindowTest, ImportsSeveralFilesAtOnceWithOneSummary) {
    GamesOverview& w = open();
    home.writeBytes(QStringLiteral("dl/新手.sgf"), "(;GM[1]FF[4]SZ[19];B[pd];W[dd];B[pq])");
    home.writeBytes(QStringLiteral("dl/01.sgf"), "(;GM[1]FF[4]SZ[19];B[pd];W[dp])"); // 山田 has 01
    home.writeBytes(QStringLiteral("dl/pass.sgf"), "(;B[pd];W[]" + kElevenMoves + ")");
    const QByteArray yamada01 = home.bytes(QStringLiteral("対局中棋譜/山田/01.txt"));
    w.ImportOpponent->setCurrentIndex(w.ImportOpponent->findText(QStringLiteral("山田")));
    w.ImportColour->setCurrentIndex(1);
    files.sgfOpenAnswers.push_back({home.file(QStringLiteral("dl/新手.sgf")),
                                    home.file(QStringLiteral("dl/01.sgf")),
                                    home.file(QStringLiteral("dl/pass.sgf"))});
    const size_t before = boxes.shown.size();
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), before + 1); // one message for the whole choice
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("SGF から読み込む"));
    EXPECT_EQ(boxes.shown.back().prompt,
              QStringLiteral(
                  "3 個のファイルのうち 2 個を 山田 さんの対局として読み込みました。\n\n"
                  "読み込んだもの:\n"
                  "  新手.sgf → 「新手」（3 手）\n"
                  "  01.sgf → 「第１局」（2 手、対局「01」はすでにあるため）\n\n"
                  "読み込めなかったもの（何も記録していません）:\n"
                  "  pass.sgf: 第2手はパスです。パスの後に 10 手より多く続く棋譜は記録できません（終局間際の"
                  "パスの後の 10 手までなら、最初のパスの前までを読み込みます）。"));

    // The records as a single import writes them, the user white, komi 20 (no KM), and read back by the
    // overview.
    EXPECT_EQ(home.text(QStringLiteral("対局中棋譜/山田/新手.txt")).section(u'\n', 0, 0),
              QStringLiteral("2024/05/01, 0 , 1 , 20 ,白\r"));
    EXPECT_EQ(home.text(QStringLiteral("対局中棋譜/山田/第１局.txt")).section(u'\n', 0, 0),
              QStringLiteral("2024/05/01, 0 , 1 , 20 ,白\r"));
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/01.txt")), yamada01);
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田/pass.txt")));
    const QStringList shown = games(w);
    const QStringList moves = column(w, GamesOverview::LastMove);
    ASSERT_TRUE(shown.contains(QStringLiteral("山田/新手")) && shown.contains(QStringLiteral("山田/第１局")));
    EXPECT_EQ(moves[shown.indexOf(QStringLiteral("山田/新手"))], QStringLiteral("3"));
    EXPECT_EQ(moves[shown.indexOf(QStringLiteral("山田/第１局"))], QStringLiteral("2"));

    // Again with a name typed: the names come from the files all the same, and the message says so; a
    // file's name that cannot be a game's name (a comma) takes a number too.
    w.ImportGame->setText(QStringLiteral("打ち込み"));
    home.writeBytes(QStringLiteral("dl/対局,2.sgf"), "(;B[pd])");
    files.sgfOpenAnswers.push_back({home.file(QStringLiteral("dl/新手.sgf")),
                                    home.file(QStringLiteral("dl/01.sgf")),
                                    home.file(QStringLiteral("dl/対局,2.sgf"))});
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_EQ(
        boxes.shown.back().prompt,
        QStringLiteral("3 個のファイルのうち 3 個を 山田 さんの対局として読み込みました。\n\n"
                       "読み込んだもの:\n"
                       "  新手.sgf → 「第２局」（3 手、対局「新手」はすでにあるため）\n"
                       "  01.sgf → 「第３局」（2 手、対局「01」はすでにあるため）\n"
                       "  対局,2.sgf → 「第４局」（1 手、ファイル名「対局,2」は対局名に使えないため）\n\n"
                       "複数のファイルのため「対局名」は使わず、ファイル名から名前を付けました。"));
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田/打ち込み.txt")));

    // Cancelled: nothing told, nothing written.
    const size_t told = boxes.shown.size();
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), told);
}

// Every game of one opponent into a folder (<game>.sgf), or of everyone (<opponent>/<game>.sgf); a file
// there already is left as it is and listed.
TEST_F(OverviewWindowTest, ExportsEveryGameOfAnOpponentOrOfEveryoneIntoAFolder) {
    GamesOverview& w = open();
    ASSERT_EQ(w.BulkExportOpponent->itemText(0), QStringLiteral("（全員）"));
    // The single export of 山田/01, to compare with.
    w.Table->selectRow(int(games(w).indexOf(QStringLiteral("山田/01"))));
    files.sgfAnswers.push_back(home.file(QStringLiteral("single.sgf")));
    QTest::mouseClick(w.ExportButton, Qt::LeftButton);
    const QByteArray single = home.bytes(QStringLiteral("single.sgf"));
    ASSERT_FALSE(single.isEmpty());

    home.writeBytes(QStringLiteral("one/02.sgf"), "mine");
    w.BulkExportOpponent->setCurrentIndex(w.BulkExportOpponent->findText(QStringLiteral("山田")));
    files.folderAnswers.push_back(home.file(QStringLiteral("one")));
    QTest::mouseClick(w.BulkExportButton, Qt::LeftButton);
    EXPECT_EQ(files.folderTitles.back(), QStringLiteral("山田 さんの対局を書き出すフォルダ"));
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("まとめて書き出す"));
    EXPECT_EQ(boxes.shown.back().prompt,
              QStringLiteral("2 局のうち 1 局を SGF ファイルに書き出しました。\n%1\n\n"
                             "書き出したもの:\n  01.sgf（3 手）\n\n"
                             "同じ名前のファイルがすでにあるため書き出さなかったもの（上書きしません）:\n"
                             "  02.sgf")
                  .arg(home.file(QStringLiteral("one"))));
    EXPECT_EQ(home.bytes(QStringLiteral("one/01.sgf")), single);
    EXPECT_EQ(home.bytes(QStringLiteral("one/02.sgf")), QByteArray("mine"));

    home.writeBytes(QStringLiteral("all/鈴木/01.sgf"), "mine");
    w.BulkExportOpponent->setCurrentIndex(0);
    files.folderAnswers.push_back(home.file(QStringLiteral("all")));
    const size_t before = boxes.shown.size();
    QTest::mouseClick(w.BulkExportButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), before + 1);
    const QString prompt = boxes.shown.back().prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("6 局のうち 4 局を SGF ファイルに書き出しました。")))
        << prompt.toStdString();
    for (const QString& line :
         {QStringLiteral("\n  山田/01.sgf（3 手）"), QStringLiteral("\n  山田/02.sgf（2 手）"),
          QStringLiteral("\n  鈴木/02.sgf（0 手）"),
          QStringLiteral("\n  田中/一部.sgf（1 手、棋譜の 3 行目からは読めず、読めた部分だけ）"),
          QStringLiteral("（上書きしません）:\n  鈴木/01.sgf"),
          QStringLiteral("書き出せなかったもの:\n  田中/壊れ.sgf: 棋譜を読めません")})
        EXPECT_TRUE(prompt.contains(line)) << line.toStdString() << "\n" << prompt.toStdString();
    EXPECT_EQ(home.bytes(QStringLiteral("all/山田/01.sgf")), single);
    EXPECT_EQ(home.bytes(QStringLiteral("all/鈴木/01.sgf")), QByteArray("mine"));
    EXPECT_FALSE(home.exists(QStringLiteral("all/田中/壊れ.sgf")));
    // What was written reads back as the game it came from.
    const SgfImportResult back =
        ImportSgf(home.bytes(QStringLiteral("all/山田/02.sgf")), kOverviewToday, QStringLiteral("白"));
    ASSERT_TRUE(back.ok()) << back.refusal->toStdString();
    EXPECT_EQ(back.handicapStones, 2);
    EXPECT_EQ(back.moves, 2);

    // Cancelled: nothing told.
    const size_t told = boxes.shown.size();
    QTest::mouseClick(w.BulkExportButton, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), told);
}

// From the keyboard: the arrow keys choose a row, Tab leaves the table, Enter opens the current row's
// game as a double click does; Esc closes the window and chooses nothing.
TEST_F(OverviewWindowTest, EnterOpensTheCurrentRowsGameAndEscapeCloses) {
    GamesOverview& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Table->setFocus();
    w.Table->setCurrentIndex(w.Table->model()->index(0, GamesOverview::Game));
    QTest::keyClick(w.Table, Qt::Key_Down);
    EXPECT_EQ(games(w).at(w.Table->currentIndex().row()), QStringLiteral("鈴木/01"));
    QTest::keyClick(w.Table, Qt::Key_Tab);
    EXPECT_FALSE(w.Table->hasFocus()) << "Tab leaves the table";
    EXPECT_EQ(w.Table->currentIndex().row(), 1);

    const QString before = form->chosenOpponent() + u'/' + form->chosenGame();
    QTest::keyClick(w.Table, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(form->chosenOpponent() + u'/' + form->chosenGame(), before);

    QTest::keyClick(form.get(), Qt::Key_F2);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Table->setFocus();
    w.Table->setCurrentIndex(w.Table->model()->index(1, GamesOverview::Game));
    QTest::keyClick(w.Table, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(form->chosenOpponent(), QStringLiteral("鈴木"));
    EXPECT_EQ(form->chosenGame(), QStringLiteral("01"));
}

// A name typed under "読み込み先" that is no opponent yet registers one, after asking, as
// `rupora-sgf import --opponent` does; the SGF column then shows what the file said of the game.
TEST_F(OverviewWindowTest, ImportingIntoANewOpponentRegistersItAndShowsTheFilesInformation) {
    GamesOverview& w = open();
    home.writeBytes(QStringLiteral("dl/対局.sgf"),
                    QStringLiteral("(;CA[UTF-8]PB[柯洁]PW[井山]RE[W+R]DT[2017-05-23];B[pd];W[dd])").toUtf8());
    const QString folder = home.file(QStringLiteral("対局中棋譜/新人"));

    // Cancel: nothing is made, no file is asked for.
    w.ImportOpponent->setEditText(QStringLiteral("新人"));
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_TRUE(
        boxes.shown.back().prompt.startsWith(QStringLiteral("対局者「新人」はまだ登録されていません。")));
    EXPECT_FALSE(QFileInfo::exists(folder));

    // A file that is refused leaves no opponent behind either.
    home.writeBytes(QStringLiteral("dl/pass.sgf"), "(;B[pd];W[]" + kElevenMoves + ")");
    w.ImportOpponent->setEditText(QStringLiteral("新人"));
    files.sgfAnswers.push_back(home.file(QStringLiteral("dl/pass.sgf")));
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.back().prompt.startsWith(QStringLiteral("この SGF ファイルは読み込めません。")));
    EXPECT_FALSE(QFileInfo::exists(folder));

    w.ImportOpponent->setEditText(QStringLiteral("新人"));
    files.sgfAnswers.push_back(home.file(QStringLiteral("dl/対局.sgf")));
    QTest::mouseClick(w.ImportButton, Qt::LeftButton);
    const QString prompt = boxes.shown.back().prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("新しい対局者「新人」さんを登録しました。\n\n"
                                                 "新人 さんとの対局「対局」として読み込みました。")))
        << prompt.toStdString();
    EXPECT_TRUE(home.exists(QStringLiteral("対局中棋譜/新人/対局.txt")));
    EXPECT_TRUE(home.exists(QStringLiteral("Address/新人.txt")));
    const QStringList shown = games(w);
    ASSERT_TRUE(shown.contains(QStringLiteral("新人/対局")));
    const int row = int(shown.indexOf(QStringLiteral("新人/対局")));
    EXPECT_EQ(cell(w, row, GamesOverview::SgfInfo).toString(),
              QStringLiteral("黒 柯洁 − 白 井山  W+R  2017-05-23"));
    EXPECT_TRUE(cell(w, row, GamesOverview::Game, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("結果（RE）: W+R")));
    EXPECT_EQ(column(w, GamesOverview::LastDate)[row], QStringLiteral("2017/05/23"));
    EXPECT_EQ(w.ImportOpponent->currentText(), QStringLiteral("新人"));

    // Chosen on the main window, its header tells the same.
    doubleClick(w, row);
    EXPECT_EQ(form->Label14[1]->text(), QStringLiteral("(白) 新人"));
    EXPECT_TRUE(form->Label14[1]->toolTip().contains(QStringLiteral("黒（PB）: 柯洁\n白（PW）: 井山")))
        << form->Label14[1]->toolTip().toStdString();
}
