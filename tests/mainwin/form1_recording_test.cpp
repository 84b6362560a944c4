// The recording panel on the real window: the road of one postcard, board clicks, saving.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form1_fixture.h"
#include "mainwin/record_notices.h"
#include "support/corner_game.h"

using namespace rupora;
using rupora::test::CornerGameLines;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// Plays the recording panel as a user would: stones are placed and taken off by clicks, saved,
// restored from the backup or refused, and the result is compared with the board, the labels and
// the exact text of the record. Most tests start from one saved handicap game, loaded by the
// fixture below; those on Form1Test itself start with no game chosen. A save copies the old record
// to Tmp.txt and then appends the new rows, and the restore button copies it back. Rows and stone
// numbers differ, since handicap stones and takings-off have rows too.
const QString kOpponent = u"山田太郎"_qs;
const QString kGame = u"第１局"_qs;

// A two-stone handicap game of four moves; black stone 2 in the corner at (1, 1) has one liberty left.
const QString kSaved = RecordText(CornerGameLines(17, 3, u"右上隅三々"_qs, u"2の右"_qs)
                                  << RecordLine(u"03-23-2024"_qs, 4, 16, 5, u"置石の下"_qs));

// Opens the saved game at row 6, its last, so the first entry of a test becomes row 7 and carries
// stone number 5.
class Recording : public Form1Test {
protected:
    void SetUp() override {
        // These terms fill Combo3, where index 0 is アタリ. The files have to be in place before the
        // window starts.
        home.write(u"用語.txt"_qs, u"アタリ,ノビ\r\n"_qs);
        // The road by hand: the user takes captured stones off (auto_capture_test has the other road).
        home.write(u"AutoCapture.dat"_qs, u"0\r\n"_qs);
        writeGame(kOpponent, kGame, kSaved);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        // Drops whatever was shown while the game was opened, so each test counts only its own
        // messages.
        boxes.shown.clear();
    }
    QString saved() const { return gameText(kOpponent, kGame); }
    // r is the row in the record, not the stone number: after two handicap rows, stone 4 is row 6.
    const MoveRow& row(int r) const { return form->board().moves()[r]; }
};

TEST_F(Recording, ThePostcardRoad) {
    ASSERT_EQ(form->board().currentRow(), 6) << "the game is shown at its last saved row";
    EXPECT_EQ(form->Label14[0]->text(), u"第１局 (黒) 24/3/2"_qs);
    EXPECT_EQ(form->Label14[1]->text(), u"(白) 山田太郎"_qs);
    // Opening a game makes no backup; the copy appears with the first save.
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));

    // The opponent's move: white 5 takes the corner stone's last liberty; it is described in words.
    clickBoard(1, 2);
    EXPECT_EQ(form->board().board().at(1, 2), 5);
    EXPECT_EQ(form->Text3->text(), u"2の下"_qs);
    // The point (1, 2) can be described from two neighbours: it lies below stone 2 at (1, 1) and
    // to the lower left of stone 3 at (2, 1). The first description is put into the text box.
    ASSERT_EQ(form->Combo2->count(), 2);
    EXPECT_EQ(form->Combo2->itemText(1), u"3の左下"_qs);

    // The captured stone is taken off by hand.
    clickBoard(1, 1);
    // A left click on an occupied point takes that stone off. This entry gets a row of its own but
    // no new stone number.
    EXPECT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    EXPECT_EQ(form->Label3[14]->text(), u"1"_qs) << "one black prisoner";
    EXPECT_EQ(form->Label3[16]->text(), u"0"_qs);

    // The reply, its comment chosen from the descriptions and a term added.
    clickBoard(3, 2);
    EXPECT_EQ(form->Text3->text(), u"3の右下"_qs);
    // Index 1 describes the move from stone 5: (3, 2) is one point further than the neighbour to
    // the right of (1, 2). The choice replaces the text; the term chosen next is added after a
    // separator.
    Q_EMIT form->Combo2->activated(1);
    EXPECT_EQ(form->Text3->text(), u"5の右一間"_qs);
    Q_EMIT form->Combo3->activated(0);
    EXPECT_EQ(form->Text3->text(), u"5の右一間､アタリ"_qs);

    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
    // The old text must come back unchanged with three rows after it. The taking-off is stored as
    // stone 2 at its own point once more, between stones 5 and 6, because the order of rows is the
    // order of play.
    EXPECT_EQ(saved(), kSaved + RecordText({
                                    RecordLine(u"05-01-2024"_qs, 5, 1, 2, u"2の下"_qs),
                                    RecordLine(u"05-01-2024"_qs, 2, 1, 1),
                                    RecordLine(u"05-01-2024"_qs, 6, 3, 2, u"5の右一間､アタリ"_qs),
                                }));
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), kSaved) << "the backup copy holds the record before the save";
    EXPECT_TRUE(form->Command1[5]->isEnabled());
    EXPECT_TRUE(state.ReplyNeedsRebuild);
    // Six saved rows and three new ones make nine.
    EXPECT_EQ(form->board().moves().lastSavedRow, 9) << "shown again from the file";
    EXPECT_EQ(form->board().currentRow(), 9);
    EXPECT_EQ(form->Text3->text(), QString());
    // Comments are held padded to a fixed width, so the expected text is padded the same way
    // before comparing.
    EXPECT_EQ(row(9).text, fixedWidth(u"5の右一間､アタリ"_qs, kTextWidth)) << "the comment in memory stays";

    // Nothing unsaved: the right button takes nothing back.
    clickBoard(3, 2, Qt::RightButton);
    // The current row is also the last saved one, so there is nothing the right button may remove.
    EXPECT_EQ(form->board().currentRow(), 9);

    // Restoring uses the backup up: the record returns to its text before the save, Tmp.txt goes
    // and the button is disabled, so only one save can be undone.
    QTest::mouseClick(form->Command1[5], Qt::LeftButton);
    EXPECT_EQ(saved(), kSaved);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_EQ(form->board().moves().lastSavedRow, 6);
    EXPECT_EQ(form->board().board().at(1, 1), 2) << "the corner stone is back";
}

TEST_F(Recording, RightButtonTakesBackOnlyUnsavedEntries) {
    clickBoard(1, 2);
    clickBoard(1, 1);
    ASSERT_EQ(form->board().currentRow(), 8);
    // The point under the right button does not matter. (10, 10) is empty, and the last entry, row
    // 8, is taken back.
    clickBoard(10, 10, Qt::RightButton);
    EXPECT_EQ(form->board().board().at(1, 1), 2) << "the taking-off is undone first";
    EXPECT_EQ(form->Label3[14]->text(), u"0"_qs);
    clickBoard(10, 10, Qt::RightButton);
    EXPECT_EQ(form->board().board().at(1, 2), kEmptyPoint);
    // Both entries are gone by now, so a third click must stop at row 6, the last saved one.
    clickBoard(10, 10, Qt::RightButton);
    EXPECT_EQ(form->board().currentRow(), 6);
    EXPECT_EQ(form->board().board().at(16, 5), 4) << "saved stones stay";
    EXPECT_FALSE(form->board().navigationFlag());
}

TEST_F(Recording, SavingWithNothingNewRefreshesTheBackupOnly) {
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_EQ(saved(), kSaved);
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), kSaved);
    EXPECT_TRUE(form->Command1[5]->isEnabled());
}

TEST_F(Recording, RecordThatDisappearedIsToldAndNotMadeAgain) {
    clickBoard(10, 10);
    // Cleared first, so that the check after the failed save shows that the save did not set it.
    state.ReplyNeedsRebuild = false;
    // The file goes while the form still holds the game in memory, so the save is the first to
    // notice.
    ASSERT_TRUE(QFile::remove(home.file(gameFile(kOpponent, kGame))));
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(
        boxes.shown[0].prompt.startsWith(u"棋譜ファイルが見つからないため、着手を記録できませんでした。"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(home.file(gameFile(kOpponent, kGame))));
    EXPECT_FALSE(home.exists(gameFile(kOpponent, kGame)));
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    // With no backup written there is nothing to restore, so the button stays disabled.
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_FALSE(state.ReplyNeedsRebuild);
    EXPECT_EQ(form->board().currentRow(), 7) << "the entry stays on the board";
}

TEST_F(Recording, CommentThatCannotBeStoredIsRefusedBeforeAnythingIsWritten) {
    clickBoard(10, 10);
    // Typed text is refused as it comes; a row could still hold such a text only by another way in.
    form->board().moves()[7].setText(u"よい手😀"_qs);
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「😀」"_qs));
    // The message names the move, not the row: row 7 holds stone 5.
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"5手目"_qs));
    EXPECT_EQ(saved(), kSaved);
    // The comment is checked before the backup is made. Otherwise a refused save would have
    // replaced the earlier copy.
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
}

TEST_F(Recording, ClicksOnTheRealBoardFindTheirPoints) {
    // The corners of the board and two points beside the star point in the middle.
    const QPoint points[] = {{19, 1}, {19, 19}, {9, 10}, {11, 10}, {10, 11}};
    // The record ends with stone 4, so the five clicks place stones 5 to 9 in rows 7 to 11.
    int stone = 5;
    for (const QPoint& p : points) {
        clickBoard(p.x(), p.y());
        EXPECT_EQ(form->board().board().at(p.x(), p.y()), stone++) << p.x() << "," << p.y();
    }
    // Outside the board square nothing happens.
    QTest::mouseClick(form->Picture1, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(form->Picture1, Qt::LeftButton, {}, QPoint(572, 300));
    EXPECT_EQ(form->board().currentRow(), 11);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1Test, BoardClicksWithoutARegisteredOrChosenGame) {
    // With no record in the folder the click asks for a registration. Once one exists, the same
    // click asks for a choice.
    startShown();
    clickBoard(4, 4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"メニューの「登録」で対局を登録してください。"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"対局の登録がされていません。"_qs);

    writeGame(u"山田"_qs, u"第１局"_qs, u"2024/03/02, 0 , 1 , 33 ,黒\r\n"_qs);
    // Called directly so that the running form takes notice of the record written after it
    // started.
    form->Form_Activate();
    boxes.shown.clear();
    // The right button meets the same check as the left one.
    clickBoard(4, 4, Qt::RightButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"対局を選択してください。"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"対局が指定されていません。"_qs);
    EXPECT_EQ(form->board().board().at(4, 4), kEmptyPoint);
}

TEST_F(Form1Test, ButtonsThatNeedAGameSayWhenNoneIsChosen) {
    startShown();
    for (int i : {0, 1, 3, 4, 5, 6}) {
        boxes.shown.clear();
        if (form->Command1[i]->isEnabled())
            QTest::mouseClick(form->Command1[i], Qt::LeftButton);
        else
            form->recordingPanel().Command1_Click(i);
        ASSERT_EQ(boxes.shown.size(), 1u) << i;
        EXPECT_EQ(boxes.shown[0].prompt, u"対局を選択してください。"_qs);
    }
    EXPECT_TRUE(form->Label4->isHidden()) << "指定以降 did not arm";
    boxes.shown.clear();
    QTest::mouseClick(form->Command1[7], Qt::LeftButton);
    QTest::mouseClick(form->Command1[10], Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(editor.opened, (QStringList{home.file(u"着手説明.txt"_qs), home.file(u"用語.txt"_qs)}));
}

TEST_F(Form1Test, RecordingPanelControls) {
    start();
    const std::pair<int, const char16_t*> captions[] = {
        {0, u"再表示"},     {1, u"着手記録"}, {3, u"一手"},     {4, u"指定以降"},  {5, u"復 元"},
        {6, u"終局後計算"}, {7, u"操作説明"}, {9, u"対戦記録"}, {10, u"用語編集"},
    };
    for (auto [i, caption] : captions) {
        ASSERT_NE(form->Command1[i], nullptr) << i;
        EXPECT_EQ(form->Command1[i]->text(), QString::fromUtf16(caption));
        EXPECT_EQ(form->Command1[i]->parentWidget(), form->Picture3[0]);
    }
    // Numbers 2 and 8 have no button and stay null, so code that walks through Command1 has to
    // test the pointer first.
    EXPECT_EQ(form->Command1[2], nullptr);
    EXPECT_EQ(form->Command1[8], nullptr);
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_EQ(form->Label15->text(), u"記録済み棋譜データの変更"_qs);
    EXPECT_EQ(form->Label4->text(), u"指定の着手以降を抹消する"_qs);
    EXPECT_TRUE(form->Label4->isHidden());
    EXPECT_EQ(form->Label4->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(form->Label11->text(), u"指定の一手を抹消する"_qs);
    EXPECT_TRUE(form->Label11->isHidden());
    EXPECT_EQ(form->Label5[0]->text(), u"黒"_qs);
    EXPECT_EQ(form->Label5[2]->text(), u"白"_qs);
    EXPECT_EQ(form->Text3->maxLength(), 64);
}

} // namespace

// Stones the print screen kept on the board after they were taken off are not the recorded position:
// the recording screen takes no entry on them until the game is shown again.
TEST_F(Recording, StonesKeptOnThePrintScreenAreNotRecordedOver) {
    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // nothing new: refreshes the backup only
    const QString before = saved();
    writeGame(kOpponent, kGame,
              before + RecordLine(u"04-01-2024"_qs, 5, 1, 2) + u"\r\n"_qs +
                  RecordLine(u"04-01-2024"_qs, 2, 1, 1) + u"\r\n"_qs);
    QTest::mouseClick(form->Label1[2], Qt::LeftButton); // 印刷
    QTest::mouseClick(form->Check4, Qt::LeftButton, {},
                      QPoint(5, form->Check4->height() / 2)); // 抜石を盤に残す
    QTest::mouseClick(form->Command3[0], Qt::LeftButton);     // 最終形
    ASSERT_EQ(form->board().board().at(1, 1), 2) << "the taken stone is kept on the print screen";

    QTest::mouseClick(form->Label1[0], Qt::LeftButton); // 着手: the game as recorded, the stone taken
    EXPECT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    EXPECT_EQ(form->board().currentRow(), form->board().moves().lastSavedRow);
    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    clickBoard(1, 1);
    // Between white 3 and 5 the new stone has no liberty: placed on the user's OK to the question.
    EXPECT_EQ(prompts(), QStringList{SuicideQuestion().prompt});
    EXPECT_EQ(row(form->board().currentRow()).kind, u'U') << "a new stone on the emptied point";
}
