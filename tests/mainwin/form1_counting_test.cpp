// "終局後計算", "対戦記録" and the menu item "消去" on the real main window.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "archive/form6.h"
#include "form1_fixture.h"
#include "mainwin/result_choice_dialog.h"
#include "support/qt_print.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// Drives the main window through its buttons and menu item and checks the score labels, the drawn
// board, the log file and what the editor is given to open. The fixture writes one game, shows the
// window and chooses that game, so a test starts with nothing counted. Button 6 counts or clears
// the marks, and button 9 handles the log. That second button has three paths: a result on show is
// appended at once, a chosen game without one opens a question first, and with neither a message
// comes and the log is just opened. Message boxes and opened files are recorded by the fixture, so
// tests compare those lists with what they expect.
const QString kLog = u"対戦記録.txt"_qs;

// Black 1 at (3, 3), white 2 at (7, 3): black's 20 points to white's 30.
const QString kGameText = RecordText({
    u"2024/03/02, 0 , 1 , 20 ,黒"_qs,
    RecordLine(u"03-09-2024"_qs, 1, 3, 3),
    RecordLine(u"03-16-2024"_qs, 2, 7, 3),
});

class Counting : public Form1Test {
protected:
    // The record has to be on disk before the window is shown, because showing it fills the lists.
    // The game is chosen after its opponent, and the boxes are emptied last so that a test counts
    // just the messages its own presses cause.
    void SetUp() override {
        writeGame(u"山田"_qs, u"01"_qs, kGameText);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        boxes.shown.clear();
    }
    // Index 0 is 再表示, 6 is 終局後計算 and 9 is 対戦記録.
    void press(int index) { QTest::mouseClick(form->Command1[index], Qt::LeftButton); }
    QStringList labels() const {
        // Black's points, white's points, then the result sentence; tests pick the sentence with
        // labels()[2].
        return {form->Label5[1]->text(), form->Label5[3]->text(), form->Label12->text()};
    }
    // What the board shows at the point (x, y).
    QColor shownAt(int x, int y) const {
        // Reads the picture's own pixmap at the grid crossing. Points lie 30 pixels apart: (1, 3)
        // gives 247 / 15 and 1147 / 15, rounded to pixel (16, 76).
        return form->Picture1->pixmap().toImage().pixelColor(PixelOf(x, y));
    }
    // Inside the mark of the point (x, y) but off its grid lines, where a cleared mark shows the board.
    QColor shownBeside(int x, int y) const {
        return form->Picture1->pixmap().toImage().pixelColor(PixelOf(x, y) + QPoint(2, 2));
    }
    // The question "対戦記録" asks without a count, while it is open.
    ResultChoiceDialog* resultQuestion() const {
        // A closed dialog that is waiting for its deferred deletion would still be found as a
        // child of the window. Delivering those deletions first makes nullptr mean that no
        // question is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form->findChild<ResultChoiceDialog*>();
    }
    static void choose(ResultChoiceDialog* question, int row) {
        QListWidgetItem* item = question->Results->item(row);
        // An item view takes its mouse input on the viewport, and visualItemRect is in viewport
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(question->Results->viewport(), Qt::LeftButton, {},
                          question->Results->visualItemRect(item).center());
    }
    QColor boardColour() const {
        // Taken from the stored setting, so the expected colour follows the program's state
        // instead of being fixed here.
        const Colour c = Colour::fromStored(state.BoardColour);
        return {c.r, c.g, c.b};
    }
};

TEST_F(Counting, PressesAlternateBetweenCountingAndClearing) {
    press(6);
    // 20 - 30 = -10, told as a loss for black by 10.
    EXPECT_EQ(labels(), (QStringList{u"20"_qs, u"30"_qs, u"黒10目負け"_qs}));
    EXPECT_EQ(shownAt(1, 3), QColor(0, 0, 255)) << "black's point";
    EXPECT_EQ(shownAt(7, 10), QColor(255, 0, 0)) << "white's point";
    EXPECT_EQ(shownBeside(7, 10), QColor(255, 0, 0)) << "the mark is wider than the lines";
    // Not armed means that the next press clears the marks instead of counting.
    EXPECT_FALSE(form->recordingPanel().countingArmed());

    press(6);
    EXPECT_EQ(labels(), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(shownAt(7, 10), QColor(Qt::black)) << "the grid crossing again";
    EXPECT_EQ(shownBeside(7, 10), boardColour());
    EXPECT_TRUE(form->recordingPanel().countingArmed());
    press(6);
    EXPECT_EQ(labels()[2], u"黒10目負け"_qs) << "and counts again";
}

TEST_F(Counting, StonesTakenOffForTheCountStayOffWhenTheMarksAreCleared) {
    clickBoard(3, 3); // the black stone taken off as dead: one black prisoner
    ASSERT_EQ(form->board().board().at(3, 3), kEmptyPoint);
    press(6);
    // Without its stone black has no territory, and the one prisoner brings it to 0 - 1 = -1.
    // White has 36, so black loses by 36 + 1 = 37.
    EXPECT_EQ(labels(), (QStringList{u"-1"_qs, u"36"_qs, u"黒37目負け"_qs}));
    press(6);
    EXPECT_EQ(form->board().board().at(3, 3), kEmptyPoint) << "the entry not yet saved is kept";
    // Two saved moves and the unsaved removal as the third row; clearing the marks must not read
    // the game back from its file.
    EXPECT_EQ(form->board().currentRow(), 3);
    EXPECT_EQ(shownBeside(9, 3), boardColour());
}

TEST_F(Counting, ARedisplayRearmsTheCountAndKeepsTheResult) {
    press(6);
    press(0); // 再表示
    EXPECT_TRUE(form->recordingPanel().countingArmed());
    EXPECT_EQ(labels()[2], u"黒10目負け"_qs);
    EXPECT_EQ(shownBeside(1, 3), boardColour()) << "the board drawn anew";
}

TEST_F(Counting, EachLogPressAppendsTheResultShownAndOpensTheLog) {
    press(6);
    press(9);
    press(9);
    // The date is the fixture's fixed day, 2024-05-01, not a date from the record.
    const QByteArray line = u"山田 01局 互先(黒) コミなし [黒10目負け] 2024/05/01\r\n"_qs.toUtf8();
    EXPECT_EQ(home.text(kLog).toUtf8(), line + line);
    // Checked as raw bytes because comparing decoded text alone would not show which encoding the
    // file has. The line starts with the opponent's two characters, which would take six bytes in
    // UTF-8.
    EXPECT_EQ(home.bytes(kLog).left(4), QByteArray("\x8e\x52\x93\x63")) << "code page 932";
    EXPECT_EQ(editor.opened, (QStringList{home.file(kLog), home.file(kLog)}));
    EXPECT_TRUE(boxes.shown.empty());
}

// A game that ended without a count (resigned, on time, a draw, adjourned) is logged with the result the
// user chooses, in a line of the same shape as a counted one.
TEST_F(Counting, WithoutACountEachChosenResultIsLoggedAsACountedOneIs) {
    // The rows must stay in ascending order from 0: the row number also serves as the number of
    // times the log has been opened before that case.
    const struct {
        int row;
        const char16_t* line;
    } cases[] = {
        {0, u"山田 01局 互先(黒) コミなし [黒中押し勝ち] 2024/05/01\r\n"},
        {1, u"山田 01局 互先(黒) コミなし [黒中押し負け] 2024/05/01\r\n"},
        {2, u"山田 01局 互先(黒) コミなし [黒時間切れ勝ち] 2024/05/01\r\n"},
        {3, u"山田 01局 互先(黒) コミなし [黒時間切れ負け] 2024/05/01\r\n"},
        {4, u"山田 01局 互先(黒) コミなし [黒持碁] 2024/05/01\r\n"},
        {5, u"山田 01局 互先(黒) コミなし [黒打ち掛け] 2024/05/01\r\n"},
    };
    QString logged;
    for (const auto& c : cases) {
        press(9);
        ResultChoiceDialog* question = resultQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(editor.opened.size(), c.row) << "the log opens after the answer";
        choose(question, c.row);
        QTest::mouseClick(question->LogButton, Qt::LeftButton);
        // The log grows through the loop, so the whole file is compared and an earlier line that
        // was lost or changed would show up.
        logged += QString::fromUtf16(c.line);
        EXPECT_EQ(home.text(kLog), logged) << c.row;
        EXPECT_EQ(editor.opened.size(), c.row + 1);
        EXPECT_EQ(resultQuestion(), nullptr) << "closed and gone";
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(home.bytes(kLog).left(4), QByteArray("\x8e\x52\x93\x63")) << "code page 932";
}

TEST_F(Counting, WithoutACountCancelWritesNothingAndOnlyOpensTheLog) {
    home.write(kLog, u"高橋 第３局 互先(白) コミ黒６目半 [白中押し勝ち] 2024/04/01\r\n"_qs);
    const QByteArray before = home.bytes(kLog);
    press(9);
    ResultChoiceDialog* question = resultQuestion();
    ASSERT_NE(question, nullptr);
    // A result is chosen before cancelling, so the unchanged file proves that Cancel stops the
    // writing and not a missing choice.
    choose(question, 0);
    QTest::mouseClick(question->CancelButton, Qt::LeftButton);
    EXPECT_EQ(home.bytes(kLog), before);
    EXPECT_EQ(editor.opened, QStringList{home.file(kLog)});

    press(9); // Esc is キャンセル
    question = resultQuestion();
    ASSERT_NE(question, nullptr);
    choose(question, 4);
    QTest::keyClick(question, Qt::Key_Escape);
    EXPECT_EQ(resultQuestion(), nullptr);
    EXPECT_EQ(home.bytes(kLog), before);
    // Escape opens the log just as the Cancel button did, which makes two openings in all.
    EXPECT_EQ(editor.opened.size(), 2);
    EXPECT_TRUE(boxes.shown.empty());
}

// From the keyboard: the list has the focus and nothing chosen, so Enter alone logs nothing; the arrow keys
// choose and Enter logs. Each control has a name for assistive technology.
TEST_F(Counting, TheResultQuestionIsAnsweredFromTheKeyboard) {
    press(9);
    ResultChoiceDialog* question = resultQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), u"対戦記録"_qs);
    EXPECT_TRUE(question->Prompt->text().contains(u"山田 さんの 01 局（黒）"_qs))
        << question->Prompt->text().toStdString();
    EXPECT_EQ(question->Results->accessibleName(), u"結果"_qs);
    EXPECT_EQ(question->LogButton->text(), u"記録する"_qs);
    EXPECT_EQ(question->CancelButton->text(), u"キャンセル"_qs);
    EXPECT_TRUE(question->isModal());
    QStringList entries;
    for (int i = 0; i < question->Results->count(); ++i)
        entries << question->Results->item(i)->text();
    EXPECT_EQ(entries, (QStringList{u"中押し勝ち"_qs, u"中押し負け"_qs, u"時間切れ勝ち"_qs,
                                    u"時間切れ負け"_qs, u"持碁"_qs, u"打ち掛け"_qs}));

    // Qt reports a focus widget just for the active window, so the dialog is made active before
    // the focus is checked.
    QApplication::setActiveWindow(question);
    EXPECT_EQ(QApplication::focusWidget(), question->Results);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The same pointer as before shows that the question stayed open, not that a new one was
    // asked.
    EXPECT_EQ(resultQuestion(), question) << "nothing chosen: Enter logs nothing";
    EXPECT_FALSE(home.exists(kLog));
    QTest::keyClick(question->Results, Qt::Key_Down);
    // The second press ends on row 1, 中押し負け, which is the result expected in the log line below.
    QTest::keyClick(question->Results, Qt::Key_Down);
    QTest::keyClick(question->Results, Qt::Key_Return);
    EXPECT_EQ(home.text(kLog), u"山田 01局 互先(黒) コミなし [黒中押し負け] 2024/05/01\r\n"_qs);
    EXPECT_EQ(resultQuestion(), nullptr);
}

TEST_F(Counting, AChosenResultThatCannotBeWrittenIsTold) {
    QDir(home.path()).mkdir(kLog); // a folder in the log's place
    press(9);
    ResultChoiceDialog* question = resultQuestion();
    ASSERT_NE(question, nullptr);
    choose(question, 0);
    QTest::mouseClick(question->LogButton, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"対戦記録に書き込めませんでした。"_qs));
    // After a failed write the user gets the message and the editor is not started.
    EXPECT_TRUE(editor.opened.isEmpty());
}

TEST_F(Counting, WithoutACountOrAGameTheLogIsOnlyOpened) {
    chooseOpponent(0); // the game list filled anew, no game chosen
    // Guards the premise: with a game still chosen, the press would ask for a result instead of
    // showing the message.
    ASSERT_TRUE(form->List2->selectedItems().isEmpty());
    press(9);
    EXPECT_EQ(resultQuestion(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"「計算結果」が実行されていないため、対戦記録の表示のみをします。"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"対戦記録を表示します。"_qs);
    EXPECT_EQ(editor.opened, QStringList{home.file(kLog)});
    // Opening the log for viewing does not create the file.
    EXPECT_FALSE(home.exists(kLog));
}

TEST_F(Counting, ALogThatCannotBeWrittenIsToldAndTheCountStays) {
    QDir(home.path()).mkdir(kLog); // a folder in the log's place
    press(6);
    press(9);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"対戦記録に書き込めませんでした。"_qs));
    // The message names the full path, so the user can find what stands in the way.
    EXPECT_TRUE(boxes.shown[0].prompt.contains(home.file(kLog)));
    EXPECT_EQ(labels()[2], u"黒10目負け"_qs);
    EXPECT_TRUE(editor.opened.isEmpty());
}

TEST_F(Counting, TheMenuItemOpensTheArchiveWindowOnceAndItsFolderReachesTheMainWindow) {
    QTest::mouseClick(form->Label1[6], Qt::LeftButton);
    Form6* archive = form->archiveWindow();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(archive->isVisible());
    EXPECT_EQ(archive->pos(), form->pos());

    // Archive the game, show the archived games, go back.
    QTest::mouseClick(archive->List2->viewport(), Qt::LeftButton, {},
                      archive->List2->visualItemRect(archive->List2->item(0)).center());
    // The steps depend on their order: the game is selected, Command3 moves it, Option2 switches
    // to the archived games and Command2 returns with that choice carried over to the main window.
    QTest::mouseClick(archive->Command3, Qt::LeftButton);
    QTest::mouseClick(archive->Option2, Qt::LeftButton);
    QTest::mouseClick(archive->Command2, Qt::LeftButton);
    EXPECT_FALSE(archive->isVisible());
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_EQ(form->Combo1->itemText(0), u"山田"_qs);
    // The opponent is chosen again because that is what fills the game list, now from the archive
    // folder.
    chooseOpponent(0);
    EXPECT_EQ(form->List2->count(), 1);
    EXPECT_EQ(home.text(u"退避後棋譜/山田/01.txt"_qs), kGameText);

    QTest::mouseClick(form->Label1[6], Qt::LeftButton);
    // Going back hides the window without destroying it, so the pointer taken earlier is still
    // valid and must match.
    EXPECT_EQ(form->archiveWindow(), archive) << "kept, not made again";
}

} // namespace
