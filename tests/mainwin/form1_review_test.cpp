// The review and print panels' steps on the real window, and the guide over the panels' buttons.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "form1_fixture.h"
#include "mainwin/guide_texts.h"
#include "window_kit/fit_text.h"

using namespace rupora;
using rupora::test::FixtureText;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// With this header the first move stands in row 1 with no handicap rows before it, so in the short
// game row numbers and move numbers agree.
const QString kEvenHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;

class Review : public Form1Test {
protected:
    // Both records are written before the window starts, so the lists offer them as games 0 and 1.
    // An opponent is chosen but no game: each test picks its own, and some need none chosen.
    void SetUp() override {
        // A four-stone handicap game of 126 moves with captures (one of a handicap stone): 149 rows.
        writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
        writeGame(u"山田太郎"_qs, u"第２局"_qs,
                  RecordText({kEvenHeader, RecordLine(u"01-10-2024"_qs, 1, 4, 4, u"左上隅星"_qs),
                              RecordLine(u"01-10-2024"_qs, 2, 16, 4, u"右上隅星"_qs),
                              RecordLine(u"01-17-2024"_qs, 3, 4, 16, u"左下隅星"_qs)}));
        startShown();
        chooseOpponent(0);
        QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    }
    void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // This is a row, not a move number. Handicap stones and stones taken off have rows of their
    // own, so in the long game move 126 stands in row 149.
    int shown() const { return form->board().currentRow(); }
};

TEST_F(Review, StepsThroughAGameOfThreeMoves) {
    chooseGame(1);
    ASSERT_EQ(shown(), 3);
    EXPECT_FALSE(form->Text3->isEnabled()) << "the comment box is for the recording screen";
    press(form->Command2[2]);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(form->board().board().at(4, 16), kEmptyPoint);
    // Going back leaves the comment of the stone just removed, row 3 here, not that of row 2 now
    // on top. Going forward shows the comment of the stone just placed.
    EXPECT_EQ(form->Text3->text(), u"左下隅星"_qs) << "the comment of the move taken back";
    press(form->Command2[2]);
    press(form->Command2[2]);
    // From row 2 the first two presses reach row 0 and this one has nothing left to take back. It
    // stays there without a message, unlike a step past the last move below.
    press(form->Command2[2]);
    EXPECT_EQ(shown(), 0);
    press(form->Command2[3]);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(form->Text3->text(), u"左上隅星"_qs);
    press(form->Command2[0]);
    EXPECT_EQ(shown(), 3);
    ASSERT_TRUE(boxes.shown.empty());
    press(form->Command2[3]);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"これより先の着手はありません。"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"最終着手の状態です。"_qs);
}

// The move shown is told beside the panel's buttons at every step, and by every other road to a position.
TEST_F(Review, MoveShownFollowsEveryStep) {
    const QLabel* label = form->MoveShown;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), form->Picture3[1]);
    EXPECT_TRUE(label->isVisible());
    // Geometry is given in the parent's coordinates, so the label can be compared with its direct
    // siblings only. Deeper children would be measured from another origin.
    for (QWidget* other : form->Picture3[1]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != label) {
            EXPECT_FALSE(label->geometry().intersects(other->geometry())) << other->metaObject()->className();
        }
    EXPECT_TRUE(form->Picture3[1]->rect().contains(label->geometry()));
    EXPECT_EQ(label->text(), QString()) << "no game chosen";

    chooseGame(1);
    EXPECT_EQ(label->text(), u"3 手目 / 3"_qs);
    press(form->Command2[2]);
    EXPECT_EQ(label->text(), u"2 手目 / 3"_qs);
    press(form->Command2[2]);
    press(form->Command2[2]);
    EXPECT_EQ(label->text(), u"0 手目 / 3"_qs);
    press(form->Command2[3]);
    EXPECT_EQ(label->text(), u"1 手目 / 3"_qs);
    QTest::mouseClick(form->Check2, Qt::LeftButton);
    EXPECT_EQ(label->text(), u"1 手目 / 3"_qs) << "the stone numbers keep the move";
    // From row 1 the tried stone becomes move 2. The total stays 3, because it counts the moves of
    // the recorded game and not the stones tried on the board.
    clickBoard(10, 10);
    EXPECT_EQ(label->text(), u"2 手目 / 3"_qs) << "a stone tried on the board";
    press(form->Command2[0]);
    EXPECT_EQ(label->text(), u"3 手目 / 3"_qs) << "最終形";

    // A game with handicap stones and captures, and the start field.
    chooseGame(0);
    EXPECT_EQ(label->text(), u"126 手目 / 126"_qs);
    // Key clicks insert into the text already there, and the field takes three characters, so
    // leftover digits would spoil the number. Typing alone moves the position, with no press of 開
    // 始.
    form->Text1->clear();
    QTest::keyClicks(form->Text1, "30");
    EXPECT_EQ(label->text(), u"30 手目 / 126"_qs);
    form->Text1->setText(u"0"_qs);
    press(form->Command2[1]);
    EXPECT_EQ(label->text(), u"0 手目 / 126"_qs) << "only the handicap stones";
}

TEST_F(Review, EnterRepeatsTheFocusedStepButton) {
    chooseGame(1);
    press(form->Command2[2]);
    // By itself a Qt push button answers Return only when it is a default or auto-default button.
    // One key press must make exactly one step, from row 2 to row 1.
    QTest::keyClick(form->Command2[2], Qt::Key_Return);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Review, VariationIsDroppedByTheNextStep) {
    chooseGame(1);
    press(form->Command2[2]); // row 2
    clickBoard(10, 10);
    clickBoard(11, 11);
    EXPECT_EQ(form->board().board().at(10, 10), 3);
    // The tried stones are rows 3 and 4. Four right clicks go 4, 3, 2, 1 and then stay, so a
    // recorded move is taken back too, which the recording screen refuses. The point clicked does
    // not matter.
    clickBoard(1, 1, Qt::RightButton);
    clickBoard(1, 1, Qt::RightButton);
    clickBoard(1, 1, Qt::RightButton);
    clickBoard(1, 1, Qt::RightButton);
    EXPECT_EQ(shown(), 1) << "the review screen takes back down to row 1";
    // The board no longer stands where the last step button left it, row 2, so this press restores
    // that row and drops the variation. The next press makes the real step to row 3.
    press(form->Command2[3]);
    EXPECT_EQ(shown(), 2) << "back to the position of the last step, not a step further";
    EXPECT_EQ(form->board().board().at(16, 4), 2);
    EXPECT_EQ(form->board().board().at(10, 10), kEmptyPoint);
    press(form->Command2[3]);
    EXPECT_EQ(shown(), 3);
}

TEST_F(Review, StartFieldShowsThePositionAtAMove) {
    chooseGame(0);
    form->Text1->clear();
    QTest::keyClicks(form->Text1, "30");
    // The row is looked up because it is not 30: four handicap rows come first, and stones taken
    // off before move 30 push it further down.
    const int row30 = *form->board().SearchStoneNoRow(30);
    EXPECT_EQ(shown(), row30);
    // The four handicap stones are numbered from -3 to 0 and the first move is 1, so a negative
    // number on the board is a stone and not an empty point.
    EXPECT_EQ(form->board().board().at(4, 4), -3) << "the handicap stone is captured later";

    // Beyond the game: the field names the last move (126), not the last row (149).
    form->Text1->clear();
    // The keys pass through 9 and 99, which are still moves of this game. The third digit goes
    // beyond 126, and the field is then corrected to the last move.
    QTest::keyClicks(form->Text1, "999");
    EXPECT_EQ(form->Text1->text(), u"126"_qs);
    EXPECT_EQ(shown(), 149);
    EXPECT_EQ(form->board().board().at(12, 5), 126);

    // Start: the number of no stone shows the empty board.
    form->Text1->setText(u"0"_qs);
    press(form->Command2[1]);
    EXPECT_EQ(shown(), 4) << "stone 0 is the last handicap stone";
    // The same 0 gives another row here: without handicap stones there is no stone 0, so the start
    // is row 0 instead of row 4.
    chooseGame(1);
    form->Text1->setText(u"0"_qs);
    press(form->Command2[1]);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(form->board().board().at(4, 4), kEmptyPoint);
}

TEST_F(Review, StoneNumbersBoxChangesTheSettingForThisRunOnly) {
    chooseGame(1);
    // The bytes are read before the click, so a change that reached the settings file as well as
    // the state in memory would show as a difference.
    const QByteArray settings = home.bytes(u"NetoraSet.dat"_qs);
    QTest::mouseClick(form->Check2, Qt::LeftButton);
    EXPECT_EQ(state.ShowStoneNumbers, 1);
    EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs), settings);
    EXPECT_EQ(shown(), 3) << "shown again";
}

TEST_F(Review, StoneNumbersBoxKeepsTheMoveShown) {
    chooseGame(1);
    press(form->Command2[0]); // 最終形
    press(form->Command2[2]); // 後 退
    ASSERT_EQ(shown(), 2);
    QTest::mouseClick(form->Check2, Qt::LeftButton);
    EXPECT_EQ(shown(), 2) << "the move stays";
    EXPECT_EQ(form->board().currentRow(), 2);
    // A step first returns to the last stepped position when the board has left it, as after a
    // variation. Reaching row 3 in one press shows that the redraw kept both at row 2.
    press(form->Command2[3]); // 前 進
    EXPECT_EQ(shown(), 3) << "stepping goes on from there";
}

// Drawn again with or without numbers, the position counts each taken stone once.
TEST_F(Review, StoneNumbersBoxCountsTheTakenStonesOnce) {
    chooseGame(0);
    press(form->Command2[0]); // 最終形
    const int black = form->board().blackTaken(), white = form->board().whiteTaken();
    // Without prisoners the comparisons below would hold even if the counting were wrong.
    ASSERT_GT(black + white, 0) << "the game has taken stones";
    const QString labels =
        form->Label3[Form1::BlackPrisoners]->text() + u'/' + form->Label3[Form1::WhitePrisoners]->text();
    // Two clicks switch the setting there and back, so the position is drawn again twice. Counts
    // that were added to instead of started afresh would end above the first values.
    QTest::mouseClick(form->Check2, Qt::LeftButton);
    QTest::mouseClick(form->Check2, Qt::LeftButton);
    EXPECT_EQ(form->board().blackTaken(), black);
    EXPECT_EQ(form->board().whiteTaken(), white);
    EXPECT_EQ(form->Label3[Form1::BlackPrisoners]->text() + u'/' +
                  form->Label3[Form1::WhitePrisoners]->text(),
              labels);
}

TEST_F(Review, PrintPanelStepsAndKeepsNoClicks) {
    chooseGame(1);
    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    press(form->Command3[0]);
    EXPECT_EQ(shown(), 3);
    press(form->Command3[2]);
    EXPECT_EQ(shown(), 2);
    clickBoard(10, 10);
    clickBoard(16, 4, Qt::RightButton);
    EXPECT_EQ(form->board().board().at(10, 10), kEmptyPoint);
    EXPECT_EQ(shown(), 2);
    press(form->Command3[3]);
    EXPECT_EQ(shown(), 3) << "the step goes forward at once: the clicks did nothing";
    // Text2 is to the print panel's 開 始 what Text1 is to the review panel's.
    form->Text2->setText(u"1"_qs);
    press(form->Command3[1]);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Review, HelpButtonsOpenTheirTextsWithoutAGame) {
    press(form->Command2[4]);
    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    press(form->Command3[4]);
    EXPECT_EQ(editor.opened, (QStringList{home.file(u"検討説明.txt"_qs), home.file(u"印刷説明.txt"_qs)}));
    EXPECT_TRUE(boxes.shown.empty());
    // SetUp chose an opponent but no game, so 最終形 and 印 字 bring one message each, while the two
    // help buttons above brought none.
    press(form->Command3[0]);
    press(form->Command3[5]);
    EXPECT_EQ(boxes.shown.size(), 2u) << "the others need a game";
}

TEST_F(Review, PanelsHoldTheirControls) {
    // The place in each array is the button's index, so these captions also fix which index the
    // other tests press. The print panel repeats the first five and adds two.
    const char16_t* review[5] = {u"最終形", u"開 始", u"後 退", u"前 進", u"操作説明"};
    const char16_t* print[7] = {u"最終形",   u"開 始", u"後 退",     u"前 進",
                                u"操作説明", u"印 字", u"画面コピー"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->Command2[i]->text(), QString::fromUtf16(review[i]));
        EXPECT_EQ(form->Command2[i]->parentWidget(), form->Picture3[1]);
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form->Command3[i]->text(), QString::fromUtf16(print[i]));
        EXPECT_EQ(form->Command3[i]->parentWidget(), form->Picture3[2]);
    }
    EXPECT_EQ(form->Check2->text(), u"石数字"_qs);
    EXPECT_EQ(form->Check3->text(), u"石数字"_qs);
    EXPECT_EQ(form->Label7->text(), u"手から"_qs);
    EXPECT_EQ(form->Label6->text(), u"手から"_qs);
    EXPECT_EQ(form->Text1->maxLength(), 3);
    EXPECT_EQ(form->Text2->maxLength(), 3);
}

// The event goes straight to the widget and is handled before the call returns, so the guide text
// can be checked at once without moving the real pointer.
void MoveMouseOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

TEST_F(Form1Test, GuideOverThePanelsButtons) {
    start();
    state.ShowGuide = 1;
    MoveMouseOver(form->Command1[4]);
    EXPECT_TRUE(form->Label2->text().endsWith(u"キャンセルは再度クリックです。"_qs));
    // This button has no guide text, so the text of the button before it stays in the label.
    MoveMouseOver(form->Command1[10]);
    EXPECT_TRUE(form->Label2->text().endsWith(u"キャンセルは再度クリックです。"_qs))
        << "用語編集 has no text";
    MoveMouseOver(form->Command2[1]);
    EXPECT_EQ(form->Label2->text(), u"初手から着手を進める状態になります｡"_qs);

    state.ShowGuide = 0;
    MoveMouseOver(form->Command2[0]);
    EXPECT_EQ(form->Label2->text(), u"初手から着手を進める状態になります｡"_qs)
        << "the review buttons leave it";
    MoveMouseOver(form->Command3[0]);
    EXPECT_EQ(form->Label2->text(), kGuideOffText);
    // The label is emptied first, or the text left by the print button would satisfy the next
    // check. With the guide off, even a button without a text of its own writes the off text.
    form->Label2->clear();
    MoveMouseOver(form->Command1[10]);
    EXPECT_EQ(form->Label2->text(), kGuideOffText);
}

} // namespace

namespace {

// A new orientation turns the board at the move the user stepped to, not at the last one.
TEST_F(Review, AnotherOrientationKeepsTheMoveShown) {
    chooseGame(1);
    press(form->Command2[2]); // row 2
    ASSERT_EQ(form->board().currentRow(), 2);
    form->List3->setCurrentRow(4); // 180 degrees
    EXPECT_EQ(form->board().currentRow(), 2);
    // The points are read from the rows after the turn. A half turn of the 19-line board swaps
    // (16, 4) and (4, 16), the recorded points of stones 2 and 3, so fixed numbers could easily
    // name the wrong stone.
    const MoveRow& second = form->board().moves()[2];
    EXPECT_EQ(form->board().board().at(second.x, second.y), second.stoneNo) << "turned, stone 2 stands";
    const MoveRow& third = form->board().moves()[3];
    EXPECT_EQ(form->board().board().at(third.x, third.y), kEmptyPoint) << "stone 3 is not shown yet";
}

// Back on the recording screen the game stands at its last saved position, ready for the next card.
TEST_F(Review, TheRecordingScreenShowsTheLastSavedPositionAgain) {
    chooseGame(1);
    press(form->Command2[2]);
    press(form->Command2[2]); // row 1
    QTest::mouseClick(form->Label1[0], Qt::LeftButton);
    EXPECT_EQ(form->board().currentRow(), form->board().moves().lastSavedRow);
    EXPECT_FALSE(form->board().positionHidden());
    clickBoard(10, 10);
    EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
    // The new stone follows the three saved moves. Had the board stayed at row 1, it would have
    // been numbered 2.
    EXPECT_EQ(form->board().board().at(10, 10), 4);
}

TEST_F(Review, EntriesTriedOnTheReviewScreenAreNeverSaved) {
    const QString before = gameText(u"山田太郎"_qs, u"第２局"_qs);
    chooseGame(1);
    clickBoard(10, 10); // a variation after the last move
    QTest::mouseClick(form->Label1[0], Qt::LeftButton);
    EXPECT_EQ(form->board().board().at(10, 10), kEmptyPoint) << "the variation is gone";
    // The tried stone stood after the last saved row, just where a new entry stands. Changing the
    // screen must drop it, or this save would write it to the record.
    press(form->Command1[1]);
    EXPECT_EQ(gameText(u"山田太郎"_qs, u"第２局"_qs), before);
    clickBoard(11, 11);
    press(form->Command1[1]);
    // The stone is number 4, so the dropped variation used up no number. The comment was not
    // typed: (11, 11) is one right and one below the centre (10, 10), and the program describes it
    // so.
    EXPECT_EQ(gameText(u"山田太郎"_qs, u"第２局"_qs),
              before + RecordText({RecordLine(u"05-01-2024"_qs, 4, 11, 11, u"天元の右下"_qs)}));
}

} // namespace

TEST_F(Review, TheHelpButtonsCaptionFitsOnceItsPanelIsOpened) {
    // The review panel is open (SetUp); the print panel has not been yet.
    QPushButton* review = form->Command2[4];
    QPushButton* print = form->Command3[4];
    ASSERT_TRUE(review->isVisible());
    EXPECT_LE(review->fontMetrics().horizontalAdvance(review->text()), CaptionRoom(review));
    // The caption is fitted when its panel is opened, so the print button still has its starting
    // size here. Both buttons carry the same caption and must end at the same size.
    EXPECT_DOUBLE_EQ(print->font().pointSizeF(), 9);
    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    ASSERT_TRUE(print->isVisible());
    EXPECT_LE(print->fontMetrics().horizontalAdvance(print->text()), CaptionRoom(print));
    EXPECT_DOUBLE_EQ(print->font().pointSizeF(), review->font().pointSizeF());
}
