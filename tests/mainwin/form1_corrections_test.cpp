// "指定以降" and "復 元" on the real window.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "form1_fixture.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// Checks cutting a saved record off from a chosen stone and putting it back. Command1[4] switches
// erase mode on, which Label4 shows, and a click on the board then runs the erase and ends the
// mode. If the stone clicked is a saved move, the record is copied to Tmp.txt and written again
// without that move and what follows it. Command1[5] brings the copy back and removes Tmp.txt. The
// tests compare whole file texts, so a change of spacing in a kept line fails too.
const QString kOpponent = u"山田"_qs;
const QString kHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
// An erase writes the header again with its last field padded to 30 characters, 黒 and 29 spaces,
// while a restore brings back the unpadded line.
const QString kHeaderRewritten = u"2024/01/05, 0 , 1 , 33 ,黒"_qs + QString(29, u' ');

// Black 1 and 3 capture nothing; white 4 is taken off after black 5, then black 7 follows white 6.
const QStringList kLines = {
    RecordLine(u"01-10-2024"_qs, 1, 4, 4, u"左上隅星"_qs),
    RecordLine(u"01-10-2024"_qs, 2, 16, 16, u"右下隅星"_qs),
    RecordLine(u"01-17-2024"_qs, 3, 16, 4, u"右上隅星"_qs),
    RecordLine(u"01-17-2024"_qs, 4, 1, 1),
    RecordLine(u"01-24-2024"_qs, 5, 1, 2),
    RecordLine(u"01-24-2024"_qs, 4, 1, 1),
    RecordLine(u"01-24-2024"_qs, 6, 10, 10, u"天元"_qs),
    RecordLine(u"01-31-2024"_qs, 7, 3, 3, u"1の左上"_qs),
};

class Corrections : public Form1Test {
protected:
    QString original;
    void SetUp() override {
        original = RecordText(QStringList{kHeader} + kLines);
        writeGame(kOpponent, u"第１局"_qs, original);
        writeGame(kOpponent, u"第２局"_qs, RecordText({kHeader}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
    }
    QString saved() const { return gameText(kOpponent, u"第１局"_qs); }
    // The user erases from the stone at (x, y), answering OK to the question that comes first.
    void eraseAt(int x, int y) {
        QTest::mouseClick(form->Command1[4], Qt::LeftButton);
        ASSERT_FALSE(form->Label4->isHidden());
        boxes.answers.push_front(MsgAnswer::Ok);
        clickBoard(x, y);
    }
};

TEST_F(Corrections, EraseFromTheFirstMoveKeepsOnlyTheHeader) {
    eraseAt(4, 4);
    EXPECT_EQ(saved(), RecordText({kHeaderRewritten}));
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), original);
    EXPECT_TRUE(form->Label4->isHidden());
    EXPECT_TRUE(form->Command1[5]->isEnabled());
    EXPECT_EQ(form->board().moves().lastSavedRow, 0) << "shown again";
    EXPECT_EQ(form->board().board().at(4, 4), kEmptyPoint);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the question before the erase";
    boxes.shown.clear();

    QTest::mouseClick(form->Command1[5], Qt::LeftButton);
    EXPECT_EQ(saved(), original);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_EQ(form->board().moves().lastSavedRow, 8);
}

// One click in erase mode would cut the record: the user is asked first, and Enter erases nothing.
TEST_F(Corrections, EraseAsksFirstNamingTheMovesAndCancelIsTheDefault) {
    QTest::mouseClick(form->Command1[4], Qt::LeftButton);
    clickBoard(16, 4); // black 3: 3, 4, 5, 6 and 7 would go
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"第 3 手から後の 5 手を記録から消します。"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe);
    EXPECT_EQ(saved(), original);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_EQ(form->board().moves().lastSavedRow, 8);
}

TEST_F(Corrections, EraseAfterACaptureKeepsTheTakingOffBeforeIt) {
    eraseAt(10, 10);
    // Move 6 is at index 6 of kLines because the taking off of white 4 has a line of its own at
    // index 5, which belongs to black 5's capture and stays.
    EXPECT_EQ(saved(), RecordText(QStringList{kHeaderRewritten} + kLines.mid(0, 6)));
}

TEST_F(Corrections, UnsavedStoneIsNotErased) {
    clickBoard(17, 17); // stone 8, not saved
    eraseAt(17, 17);
    EXPECT_EQ(saved(), original);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs)) << "nothing was copied either";
    EXPECT_TRUE(form->Label4->isHidden()) << "erase mode ends all the same";
    // The button is enabled even with no backup made; RestoreWithoutABackupChangesNothing covers a
    // press in that state.
    EXPECT_TRUE(form->Command1[5]->isEnabled());
    // An empty point erases nothing as well.
    eraseAt(19, 19);
    EXPECT_EQ(saved(), original);
}

TEST_F(Corrections, SecondPressCancelsEraseMode) {
    QTest::mouseClick(form->Command1[4], Qt::LeftButton);
    QTest::mouseClick(form->Command1[4], Qt::LeftButton);
    EXPECT_TRUE(form->Label4->isHidden());
    clickBoard(4, 4); // takes stone 1 off, as any click would
    EXPECT_EQ(form->board().moves()[9].kind, u'T');
    EXPECT_EQ(saved(), original);
    EXPECT_FALSE(form->Command1[5]->isEnabled());
}

TEST_F(Corrections, EraseOnTheReviewScreenInAnotherOrientationWritesTheGameAsPlayed) {
    QTest::mouseClick(form->Command1[4], Qt::LeftButton);
    QTest::mouseClick(form->Label1[1], Qt::LeftButton); // erase mode stays while the panel changes
    form->List3->setCurrentRow(4);                      // 180 degrees: stone 3 at (16, 4) shows at (4, 16)
    ASSERT_EQ(form->board().board().at(4, 16), 3);
    boxes.answers = {MsgAnswer::Ok};
    clickBoard(4, 16);
    EXPECT_EQ(saved(), RecordText(QStringList{kHeaderRewritten} + kLines.mid(0, 2)));
    EXPECT_TRUE(form->Label4->isHidden());
}

TEST_F(Corrections, AStoneTriedOnTheBoardIsNotTheSavedMoveOfItsNumber) {
    // On the review screen, one step back from the end, a stone tried at (19, 1) gets number 7,
    // the number of the saved black 7 at (3, 3).
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    QTest::mouseClick(form->Command2[0], Qt::LeftButton); // 最終形
    QTest::mouseClick(form->Command2[2], Qt::LeftButton); // 後 退: black 7 is taken back
    clickBoard(19, 1);
    ASSERT_EQ(form->board().board().at(19, 1), 7);
    // Erase mode straight from the handler: the recording panel, where "指定以降" is, would show the board
    // empty, and a click on that board is refused before any erase.
    form->recordingPanel().Command1_Click(Form1::EraseFrom);
    ASSERT_FALSE(form->Label4->isHidden());
    boxes.shown.clear();
    clickBoard(19, 1);
    EXPECT_TRUE(form->Label4->isHidden()) << "the erase ran";
    EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
    EXPECT_EQ(saved(), original) << "saved black 7 stands elsewhere: nothing is erased";
}

TEST_F(Corrections, RestoreWithoutABackupChangesNothing) {
    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // makes a backup and enables 復 元
    ASSERT_TRUE(QFile::remove(home.file(u"Tmp.txt"_qs)));
    QTest::mouseClick(form->Command1[5], Qt::LeftButton);
    EXPECT_EQ(saved(), original);
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

// Choosing another game removes the backup copy, but the game keeps its own backup of its last change:
// 復 元 undoes the erase whatever was chosen since, once.
TEST_F(Corrections, AnEraseCanBeUndoneAfterAnotherGameWasChosen) {
    eraseAt(16, 4);
    ASSERT_TRUE(home.exists(u"Tmp.txt"_qs));
    chooseGame(1);
    EXPECT_FALSE(form->Command1[5]->isEnabled()) << "the other game has no change to undo";
    chooseGame(0);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    ASSERT_TRUE(form->Command1[5]->isEnabled());
    QTest::mouseClick(form->Command1[5], Qt::LeftButton);
    EXPECT_EQ(saved(), original);
    EXPECT_EQ(form->board().moves().lastSavedRow, 8);
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    EXPECT_FALSE(home.exists(u"対局中棋譜/.rupora-backups/山田/第１局.txt"_qs)) << "used once";
}

// The game's own backup is put back only over what its change wrote: a move saved since (here on another
// day, or by another computer) is never taken away.
TEST_F(Corrections, TheGamesBackupIsNotPutBackOverALaterChange) {
    eraseAt(16, 4);
    chooseGame(1);
    writeGame(kOpponent, u"第１局"_qs, saved() + RecordLine(u"02-01-2024"_qs, 3, 10, 10) + u"\r\n"_qs);
    const QString later = saved();
    chooseGame(0);
    ASSERT_TRUE(form->Command1[5]->isEnabled());
    boxes.shown.clear();
    QTest::mouseClick(form->Command1[5], Qt::LeftButton);
    EXPECT_EQ(saved(), later);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"復元しませんでした"_qs));
    EXPECT_FALSE(form->Command1[5]->isEnabled());
}

TEST_F(Corrections, RecordNotReadWholeIsErasedOnlyAfterTheUserAgrees) {
    const QString broken = original + u"02-07-2024, 8 , 30 , 3 ,盤外\r\n"_qs +
                           RecordLine(u"02-07-2024"_qs, 9, 5, 5) + u"\r\n"_qs;
    writeGame(kOpponent, u"第１局"_qs, broken);
    chooseGame(0);
    ASSERT_EQ(boxes.shown.size(), 1u) << "told when chosen";
    boxes.shown.clear();

    boxes.answers = {MsgAnswer::Cancel};
    eraseAt(10, 10);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::OkCancelSafe) << "Enter erases nothing";
    EXPECT_TRUE(boxes.shown[1].prompt.contains(u"10行目"_qs)) << boxes.shown[1].prompt.toStdString();
    EXPECT_EQ(saved(), broken);

    boxes.answers = {MsgAnswer::Ok};
    eraseAt(10, 10);
    EXPECT_EQ(saved(), RecordText(QStringList{kHeaderRewritten} + kLines.mid(0, 6)));
}

TEST_F(Corrections, RecordThatDisappearedIsNotErasedOrMadeAgain) {
    ASSERT_TRUE(QFile::remove(home.file(gameFile(kOpponent, u"第１局"_qs))));
    // The board still shows the game from memory, so the stone can be clicked though its file is
    // gone; the erase must not make a new file from those rows.
    eraseAt(4, 4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(
        boxes.shown[0].prompt.startsWith(u"棋譜ファイルが見つからないため、抹消できませんでした。"_qs));
    EXPECT_FALSE(home.exists(gameFile(kOpponent, u"第１局"_qs)));
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
}

TEST_F(Corrections, OneMoveButtonDoesNothing) {
    QTest::mouseClick(form->Command1[3], Qt::LeftButton);
    clickBoard(4, 4);
    // Rows 0 to 8 come from the file, so a taking off in row 9 is this click's own entry and shows
    // that the button armed no other mode.
    EXPECT_EQ(form->board().moves()[9].kind, u'T') << "the click is an ordinary one";
    EXPECT_TRUE(form->Label11->isHidden());
    EXPECT_EQ(saved(), original);
}

} // namespace
