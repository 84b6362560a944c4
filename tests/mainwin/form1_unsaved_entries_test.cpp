// Entries on the board that "着手記録" has not written: every road that would drop them asks first, with
// three answers, and each answer does what it says on every road; "再表示" asks only whether to drop them.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>

#include "form1_fixture.h"
#include "overview/games_overview_window.h"
#include "registration/form2.h"
#include "reply/form4.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;
using rupora::test::RunUntilTheProgramEnds;

namespace {

// Header line shared by each record SetUp writes; a record made of it alone is a game without
// moves. kGameText below is built from it, so it must stay defined first: namespace-scope objects
// of one file are initialised in the order they are written.
const QString kHeader = u"2024/03/02, 0 , 1 , 33 ,黒"_qs;
// The game the entry is made in: black 1 at (4, 4), white 2 at (16, 16).
const QString kGameText =
    RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 4, 4), RecordLine(u"03-16-2024"_qs, 2, 16, 16)});

// How the question is answered. SaveFails: "着手記録する", but the record file has gone meanwhile, so the
// save is refused with a message.
enum class Answer { Save, Discard, Cancel, SaveFails };

// One way away from the entry, as callables the tests run in a fixed order: prepare, then the
// click that makes the entry, then take, then wentOn. An empty prepare has to be tested before it
// is called, since calling an empty std::function throws.
struct Road {
    const char* what;
    std::function<void()> prepare; // before the entry is made
    std::function<void()> take;    // the road itself
    // Asked after take for both outcomes: it must be true after Save and Discard and false after
    // Cancel and SaveFails. A new road therefore needs a condition that does not already hold
    // while the entry is still on the board.
    std::function<bool()> wentOn;  // whether the road was taken
    // Set for the roads that close the window. When the answer lets them go on, take has to run
    // inside RunUntilTheProgramEnds, and checks on the state of the board afterwards are left out.
    bool endsProgram = false;
};

class UnsavedEntries : public Form1Test {
protected:
    // The record the entry belongs to. The base class is already constructed when this initialiser
    // runs, so gameFile can be called here.
    const QString record = gameFile(u"山田"_qs, u"01"_qs);

    // Each kind of road needs somewhere to go: a second game for 山田, a second opponent, and a game
    // in the archive. The first stones differ, (4, 4) in game 01 and (3, 3) in game 02, so that
    // the board itself shows which of the two was read.
    void SetUp() override {
        writeGame(u"山田"_qs, u"01"_qs, kGameText);
        writeGame(u"山田"_qs, u"02"_qs, RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 3, 3)}));
        writeGame(u"鈴木"_qs, u"01"_qs, RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 5, 5)}));
        home.write(u"退避後棋譜/佐藤/終局.txt"_qs, RecordText({kHeader}));
    }

    void menu(int item) { QTest::mouseClick(form->Label1[item], Qt::LeftButton); }
    void doubleClickOverviewRow(const QString& opponent, const QString& game) {
        QTableView* table = form->overviewWindow()->Table;
        const QAbstractItemModel& rows = *table->model();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.index(r, GamesOverview::Opponent).data().toString() == opponent &&
                rows.index(r, GamesOverview::Game).data().toString() == game) {
                const QRect cell = table->visualRect(rows.index(r, GamesOverview::Game));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "no row of the game in the overview";
    }

    // Every road that would drop the entry. The board holds 山田's game 01 (the first game of the first
    // opponent); the roads go to another game, another window, or the end.
    std::vector<Road> roads() {
        UnsavedEntries* u = this;
        return {
            {"another game in the game list",
             {},
             [u] { u->chooseGame(1); },
             [u] { return u->form->chosenGame() == u"02"_qs && u->form->board().board().at(3, 3) == 1; }},
            {"the same game again in the game list",
             {},
             [u] { u->chooseGame(0); },
             [u] { return !u->form->HasUnsavedEntries(); }},
            {"the arrow key in the game list",
             {},
             [u] { QTest::keyClick(u->form->List2, Qt::Key_Down); },
             [u] { return u->form->chosenGame() == u"02"_qs; }},
            {"another opponent",
             {},
             [u] { u->chooseOpponent(1); },
             [u] { return u->form->chosenOpponent() == u"鈴木"_qs && u->form->List2->currentRow() < 0; }},
            {"the same opponent again",
             {},
             [u] { u->chooseOpponent(0); },
             [u] { return u->form->List2->currentRow() < 0; }},
            {"退避後棋譜",
             {},
             [u] { QTest::mouseClick(u->form->Option2, Qt::LeftButton); },
             [u] { return u->state.RecordsFolder == u->state.ArchiveFolder; }},
            {"検討",
             {},
             [u] { u->menu(Form1::MenuReview); },
             [u] { return u->form->screenMode() == ScreenMode::Review; }},
            {"印刷",
             {},
             [u] { u->menu(Form1::MenuPrint); },
             [u] { return u->form->screenMode() == ScreenMode::Print; }},
            {"a double click in the overview", [u] { u->form->ShowGamesOverview(); },
             [u] { u->doubleClickOverviewRow(u"山田"_qs, u"02"_qs); },
             [u] { return u->form->chosenGame() == u"02"_qs && !u->form->overviewWindow()->isVisible(); }},
            {"F2, the overview",
             {},
             [u] { u->form->ShowGamesOverview(); },
             [u] { return u->form->overviewWindow() && u->form->overviewWindow()->isVisible(); }},
            {"登録",
             {},
             [u] { u->menu(Form1::MenuRegister); },
             [u] { return u->form->registrationWindow() && u->form->registrationWindow()->isVisible(); }},
            {"the return from 返信, the entry made while it was open",
             [u] {
                 u->menu(Form1::MenuReply);
                 QTest::mouseClick(u->form->Command1[Form1::ShowAgain], Qt::LeftButton);
             },
             [u] { QTest::mouseClick(u->form->replyWindow()->Command5, Qt::LeftButton); },
             [u] { return u->form->board().positionHidden(); }},
            {"終了", {}, [u] { u->menu(Form1::MenuExit); }, [u] { return !u->form->isVisible(); }, true},
            {"the window frame", {}, [u] { u->form->close(); }, [u] { return !u->form->isVisible(); }, true},
        };
    }
};

} // namespace

// The question and each of its answers on every road. "着手記録する" writes the entry as "着手記録" does and
// goes on; "記録しない" goes on and leaves the record as it was; "キャンセル", and a save that is refused,
// stay: the entry on the board, the lists on its game, nothing read.
TEST_F(UnsavedEntries, EveryRoadAsksAndEachAnswerDoesWhatItSays) {
    for (Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel, Answer::SaveFails}) {
        for (const Road& road : roads()) {
            writeGame(u"山田"_qs, u"01"_qs, kGameText);
            boxes.shown.clear();
            startShown();
            SCOPED_TRACE(std::string(road.what) + ", answer " + std::to_string(int(answer)));
            chooseOpponent(0);
            chooseGame(0);
            if (road.prepare) road.prepare();
            clickBoard(10, 10); // black 3
            ASSERT_EQ(form->board().currentRow(), 3);
            ASSERT_TRUE(form->HasUnsavedEntries());
            const QByteArray before = home.bytes(record);
            if (answer == Answer::SaveFails) QFile::remove(home.file(record));
            boxes.shown.clear();
            boxes.answers = {answer == Answer::Discard  ? MsgAnswer::Discard
                             : answer == Answer::Cancel ? MsgAnswer::Cancel
                                                        : MsgAnswer::Save};

            const bool goesOn = answer == Answer::Save || answer == Answer::Discard;
            if (road.endsProgram && goesOn)
                EXPECT_EQ(RunUntilTheProgramEnds(road.take), 0);
            else
                road.take();

            ASSERT_GE(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::SaveDiscardCancel);
            EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"保存されていない着手があります。"_qs));
            EXPECT_EQ(boxes.shown.size(), answer == Answer::SaveFails ? 2u : 1u)
                << prompts().join(u'\n').toStdString();
            EXPECT_EQ(road.wentOn(), goesOn);
            switch (answer) {
            case Answer::Save: {
                const QByteArray after = home.bytes(record);
                ASSERT_TRUE(after.startsWith(before));
                const QStringList fields = QString::fromLatin1(after.mid(before.size())).split(u',');
                ASSERT_EQ(fields.size(), 5);
                EXPECT_EQ((QStringList{fields[1].trimmed(), fields[2].trimmed(), fields[3].trimmed()}),
                          (QStringList{u"3"_qs, u"10"_qs, u"10"_qs}));
                EXPECT_TRUE(after.endsWith("\r\n")) << "one whole line more";
                break;
            }
            case Answer::Discard:
                EXPECT_EQ(home.bytes(record), before);
                if (!road.endsProgram) {
                    EXPECT_FALSE(form->HasUnsavedEntries()) << "nothing asks again";
                }
                break;
            case Answer::Cancel:
            case Answer::SaveFails:
                EXPECT_EQ(home.exists(record), answer == Answer::Cancel);
                if (answer == Answer::Cancel) {
                    EXPECT_EQ(home.bytes(record), before);
                }
                EXPECT_TRUE(form->isVisible());
                EXPECT_EQ(form->chosenOpponent(), u"山田"_qs);
                EXPECT_EQ(form->chosenGame(), u"01"_qs);
                EXPECT_EQ(form->List2->currentRow(), 0);
                EXPECT_EQ(state.RecordsFolder, state.InProgressFolder);
                EXPECT_TRUE(form->Option1->isChecked());
                EXPECT_EQ(form->board().board().at(10, 10), 3) << "the entry stays (black 3)";
                EXPECT_EQ(form->board().currentRow(), 3);
                EXPECT_TRUE(form->HasUnsavedEntries());
                break;
            }
            form.reset();
        }
    }
}

// Without entries to save, no road asks about them.
TEST_F(UnsavedEntries, NothingIsAskedWithoutUnsavedEntries) {
    for (const Road& road : roads()) {
        startShown();
        SCOPED_TRACE(road.what);
        chooseOpponent(0);
        chooseGame(0);
        if (road.prepare) road.prepare();
        clickBoard(10, 10);
        QTest::mouseClick(form->Command1[Form1::SaveMoves], Qt::LeftButton);
        boxes.shown.clear();
        boxes.answers = {MsgAnswer::Cancel}; // the plain exit question: stay
        road.take();
        for (const auto& shown : boxes.shown)
            EXPECT_NE(shown.buttons, MsgButtons::SaveDiscardCancel) << shown.prompt.toStdString();
        if (!road.endsProgram) {
            EXPECT_TRUE(road.wentOn());
        }
        form.reset();
        writeGame(u"山田"_qs, u"01"_qs, kGameText);
    }
}

// "再表示" goes back to the recorded position, as its guide says: stones being tried are dropped on
// "戻す", the default, and never written; キャンセル keeps them.
TEST_F(UnsavedEntries, ShowAgainDropsTheTriedStonesAndWritesNothing) {
    for (const MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        SCOPED_TRACE(answer == MsgAnswer::Ok ? "戻す" : "キャンセル");
        writeGame(u"山田"_qs, u"01"_qs, kGameText);
        boxes.shown.clear();
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        clickBoard(10, 10);
        clickBoard(3, 3);
        boxes.answers = {answer};
        QTest::mouseClick(form->Command1[Form1::ShowAgain], Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, u"記録していない 2 手を消して、記録した最終形に戻します。"_qs);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::RevertCancel);
        EXPECT_EQ(DefaultAnswer(MsgButtons::RevertCancel), MsgAnswer::Ok) << "Enter goes back";
        EXPECT_EQ(home.text(record), kGameText);
        EXPECT_EQ(form->HasUnsavedEntries(), answer == MsgAnswer::Cancel);
        EXPECT_EQ(form->board().board().at(10, 10), answer == MsgAnswer::Cancel ? 3 : kEmptyPoint);
        form.reset();
    }
}

// キャンセル on the question a press in the game list asked: the list shows the game the board holds, as
// chosen and as current, once the press is over.
TEST_F(UnsavedEntries, CancelKeepsTheListOnTheGameShown) {
    startShown();
    chooseOpponent(0);
    chooseGame(0);
    clickBoard(10, 10);
    boxes.answers = {MsgAnswer::Cancel};
    chooseGame(1);
    afterTheEvent();
    EXPECT_EQ(form->chosenGame(), u"01"_qs);
    EXPECT_EQ(form->List2->currentRow(), 0);
    const QList<QListWidgetItem*> selected = form->List2->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(), u"01"_qs);
}
