// The opponent and game lists, the records-folder choice, and what choosing and coming back do.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "form1_fixture.h"
#include "registration/form2.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// Checks how the records folder, the opponent list, the game list and the board follow one another
// in the main window. SetUp writes the same small set of records for each test before the window
// is shown, so row 0 is 山田 with two games and row 1 is 鈴木 with one. Choosing an opponent refills
// the game list and empties the board, and choosing a game then loads its stones and header. The
// tests look at the board's data and at its drawn picture separately, because after a return from
// the registration window the header is shown beside an empty picture.
const QString kEvenHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;

// Gives the rows in the order shown, so one comparison covers the names, their order and their
// number.
QStringList Entries(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}
QStringList Entries(const QComboBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// The common ground of these tests: two opponents in progress, one archived, and a window already
// shown.
class Lists : public Form1Test {
protected:
    void SetUp() override {
        // 山田's games hold stone 1 at (16, 4) and 鈴木's holds it at (4, 4), so a look at one point
        // tells whose game is on the board.
        const QString oneMove = RecordText({kEvenHeader, RecordLine(u"01-10-2024"_qs, 1, 16, 4)});
        // The second game is written before the first, so a list in the order of writing would not
        // pass for one in name order.
        writeGame(u"山田"_qs, u"第２局"_qs, oneMove);
        writeGame(u"山田"_qs, u"第１局"_qs, oneMove);
        // A file of another type in the opponent's folder, which must not turn up as a game.
        home.write(u"対局中棋譜/山田/メモ.doc"_qs, u"x"_qs);
        writeGame(u"鈴木"_qs, u"第１局"_qs, RecordText({kEvenHeader, RecordLine(u"01-10-2024"_qs, 1, 4, 4)}));
        home.write(u"退避後棋譜/佐藤/終局.txt"_qs, RecordText({kEvenHeader}));
        // A record whose name starts with a dot; the archive's game list is expected to leave it
        // out.
        home.write(u"退避後棋譜/佐藤/.隠し.txt"_qs, RecordText({kEvenHeader}));
        startShown();
    }
    // The colour of the board under point (x, y), off its grid lines: a stone's or the board's.
    QColor colourAt(int x, int y) const {
        // Six pixels right and eight up is 10 pixels from the crossing, far enough to miss both
        // lines through it and near enough to lie on a stone placed there.
        return form->Picture1->pixmap().toImage().pixelColor(PixelOf(x, y) + QPoint(6, -8));
    }
    // The board colour of a first start.
    const QColor wood{220, 179, 92};
};

TEST_F(Lists, OpponentsAndTheirGamesInNameOrder) {
    EXPECT_EQ(Entries(form->Combo1), (QStringList{u"山田"_qs, u"鈴木"_qs}));
    EXPECT_EQ(form->Combo1->currentIndex(), 0) << "the first opponent is chosen at start";
    EXPECT_EQ(Entries(form->List2), (QStringList{u"第１局"_qs, u"第２局"_qs})) << "no .doc, no .txt";
    EXPECT_EQ(form->List2->currentRow(), -1) << "no game at start";
    // The index in the shared state has to agree with the list's own row, where -1 means that no
    // game is chosen.
    EXPECT_EQ(state.SelectedGameIndex, -1);
    chooseOpponent(1);
    EXPECT_EQ(Entries(form->List2), QStringList{u"第１局"_qs});
    EXPECT_TRUE(state.ReplyNeedsRebuild);
}

TEST_F(Lists, ArchivedGamesAndBackWithTheirColours) {
    chooseOpponent(0);
    chooseGame(0);
    // The stone must be there first, or the empty board checked further down would prove nothing.
    ASSERT_EQ(form->board().board().at(16, 4), 1);
    // Cleared by hand, so that finding it set again below can only be the work of the change of
    // folder.
    state.ReplyNeedsRebuild = false;

    QTest::mouseClick(form->Option2, Qt::LeftButton);
    EXPECT_EQ(state.RecordsFolder, state.ArchiveFolder);
    EXPECT_EQ(Entries(form->Combo1), QStringList{u"佐藤"_qs});
    EXPECT_EQ(form->Combo1->currentIndex(), -1);
    EXPECT_EQ(form->List2->count(), 0) << "no opponent chosen: the archive folder itself holds no games";
    EXPECT_TRUE(state.ReplyNeedsRebuild);
    EXPECT_EQ(colourAt(16, 4), wood) << "an empty board in the colour of a first start";
    EXPECT_EQ(form->Option2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(form->Option2->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(form->Option1->palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_TRUE(form->Option2->isChecked());
    // After the change of folder no opponent is chosen, so the archived games appear only after
    // this step.
    chooseOpponent(0);
    EXPECT_EQ(Entries(form->List2), QStringList{u"終局"_qs});

    QTest::mouseClick(form->Option1, Qt::LeftButton);
    EXPECT_EQ(state.RecordsFolder, state.InProgressFolder);
    EXPECT_EQ(Entries(form->Combo1), (QStringList{u"山田"_qs, u"鈴木"_qs}));
    EXPECT_EQ(form->Option1->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(form->Option2->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Saving leaves the backup Tmp.txt and enables the restore button. The backup belongs to the game
// as it was loaded then, so any new choice of a game has to remove both.
TEST_F(Lists, ChoosingAGameDeletesTheBackupAndDisablesRestoreEvenForTheSameGame) {
    chooseOpponent(0);
    chooseGame(1);
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_TRUE(home.exists(u"Tmp.txt"_qs));
    ASSERT_TRUE(form->Command1[5]->isEnabled());
    // The row is already the current one, so a handler that reacted only to a change of row would
    // miss this click.
    chooseGame(1);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_EQ(state.SelectedGameIndex, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Lists, ChoosingAnotherOpponentEmptiesTheGameTexts) {
    chooseOpponent(0);
    chooseGame(0);
    ASSERT_FALSE(form->Label14[0]->text().isEmpty());
    // Filled by hand so that the emptying can be seen whatever the loaded game had put there.
    form->Text1->setText(u"12"_qs);
    form->Text2->setText(u"7"_qs);
    chooseOpponent(1);
    for (QLabel* label : form->Label14)
        EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(form->Text1->text(), QString());
    EXPECT_EQ(form->Text2->text(), QString());
    EXPECT_EQ(form->List2->currentRow(), -1);
    EXPECT_EQ(colourAt(16, 4), wood) << "empty board";
}

// The game is found again by its name and not by its row: the added 第０局 sorts first and moves 第１局
// from row 0 to row 1.
TEST_F(Lists, ComingBackFromRegistrationChoosesAgainWithAnEmptyBoard) {
    chooseOpponent(1);
    chooseGame(0);
    // Black at this point before leaving makes the board colour found there at the end a real
    // change.
    ASSERT_EQ(colourAt(4, 4), QColor(Qt::black)) << "stone 1 drawn";
    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    Form2* registration = form->registrationWindow();
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->isVisible());
    // A game is added meanwhile; the lists show it on return.
    writeGame(u"鈴木"_qs, u"第０局"_qs, RecordText({kEvenHeader}));
    QTest::mouseClick(registration->Command2, Qt::LeftButton);
    EXPECT_FALSE(registration->isVisible());
    EXPECT_EQ(form->Combo1->currentIndex(), 1);
    EXPECT_EQ(Entries(form->List2), (QStringList{u"第０局"_qs, u"第１局"_qs}));
    EXPECT_EQ(form->chosenGame(), u"第１局"_qs) << "the game shown before, though a game came before it";
    EXPECT_EQ(form->Label14[0]->text(), u"第１局 (黒) 24/1/5"_qs) << "its header is shown";
    EXPECT_EQ(form->Label14[1]->text(), u"(白) 鈴木"_qs);
    EXPECT_EQ(colourAt(4, 4), wood) << "the board is drawn empty last";

    // The same window is shown again at the next use.
    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    EXPECT_EQ(form->registrationWindow(), registration);
}

// A game chosen in the registration window among another opponent's games is no game of the opponent
// the main window shows: coming back, the main window keeps its game. One chosen among its opponent's
// games is taken.
TEST_F(Lists, ComingBackChoosesOnlyAGameChosenAmongTheSameOpponentsGames) {
    // Item views take their mouse events on the viewport, and visualItemRect is given in its
    // coordinates, so the click goes there and not to the list itself.
    const auto clickRow = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    chooseOpponent(0); // 山田
    chooseGame(1);     // 第２局
    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    Form2* registration = form->registrationWindow();
    clickRow(registration->List1, 1); // 鈴木
    // Leaves row 0 chosen in the registration window. Taken over as a bare number it would switch
    // the main window from 山田's 第２局 to his 第１局.
    clickRow(registration->List2, 0); // 第１局
    QTest::mouseClick(registration->Command2, Qt::LeftButton);
    EXPECT_EQ(form->chosenOpponent(), u"山田"_qs);
    EXPECT_EQ(form->chosenGame(), u"第２局"_qs) << "not 山田's game in the row of 鈴木's 第１局";

    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    clickRow(registration->List1, 0); // 山田
    clickRow(registration->List2, 0); // 第１局
    QTest::mouseClick(registration->Command2, Qt::LeftButton);
    EXPECT_EQ(form->chosenGame(), u"第１局"_qs) << "chosen there among 山田's games";
}

TEST_F(Lists, RecordNotReadWholeIsToldWhenChosenAndAskedBeforeSaving) {
    const QString broken =
        RecordText({kEvenHeader, RecordLine(u"01-10-2024"_qs, 1, 16, 4),
                    u"01-17-2024, 2 , 4 , 4 ,ツケ, 余り"_qs, RecordLine(u"01-24-2024"_qs, 3, 10, 10)});
    writeGame(u"鈴木"_qs, u"第２局"_qs, broken);
    // The record was added after the window had filled its lists, so they are read again before
    // row 1 can be chosen.
    form->Form_Activate();
    chooseOpponent(1);
    chooseGame(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3行目"_qs)) << boxes.shown[0].prompt.toStdString();
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"項目が多すぎます。"_qs));
    EXPECT_EQ(form->board().moves().lastSavedRow, 1);

    // Adds move 2 after the one that was read, which gives the save button something to write.
    clickBoard(3, 3);
    // Drops the message shown on loading, so that the next count covers the save question alone.
    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3行目"_qs));
    // Cancel must leave no trace on the disk: the record is unchanged and no backup was made.
    EXPECT_EQ(gameText(u"鈴木"_qs, u"第２局"_qs), broken);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_EQ(form->board().currentRow(), 2) << "the entry stays";

    // The reading stopped at line 3: a move appended after it could never be read back, so OK opens the
    // file to mend it instead of saving.
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_EQ(gameText(u"鈴木"_qs, u"第２局"_qs), broken);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_EQ(editor.opened, QStringList{home.file(gameFile(u"鈴木"_qs, u"第２局"_qs))});
}

// Even rows of the list are the four rotations, and the odd row after each is its mirror image.
// The chosen orientation belongs to the review screen, so going back to recording must return to
// row 0.
TEST_F(Lists, OrientationListAndTheRecordingScreen) {
    const char16_t* expected[8] = {u"原型",      u"〃左右対称", u"90度回転",  u"〃左右対称",
                                   u"180度回転", u"〃左右対称", u"270度回転", u"〃左右対称"};
    ASSERT_EQ(form->List3->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(form->List3->item(i)->text(), QString::fromUtf16(expected[i]));
    EXPECT_EQ(form->List3->currentRow(), 0);

    chooseOpponent(0);
    chooseGame(0);
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    form->List3->setCurrentRow(4); // 180 degrees: (16, 4) shows at (4, 16)
    EXPECT_EQ(form->board().board().at(4, 16), 1);
    QTest::mouseClick(form->Label1[0], Qt::LeftButton);
    EXPECT_EQ(form->List3->currentRow(), 0);
    EXPECT_EQ(form->board().board().at(16, 4), 1) << "shown again as played";
    EXPECT_TRUE(form->Text3->isEnabled());
}

} // namespace
