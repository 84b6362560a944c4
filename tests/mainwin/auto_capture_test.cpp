// 取った石を自動で取り上げる: a placement that captures takes the stones off by itself, as clicks on them
// would; with the option off the user does it by hand. A suicide is placed only on the user's word.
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

const QString kOpponent = u"山田太郎"_qs;
const QString kGame = u"第１局"_qs;

// A two-stone handicap game; black 2 in the corner at (1, 1) has its last liberty at (1, 2), and the
// black pair 4 and 6 at (10, 1) and (11, 1) theirs at (12, 1).
const QString kSaved = RecordText(CornerGameLines(9, 1) << QStringList{
                                      RecordLine(u"03-23-2024"_qs, 4, 10, 1),
                                      RecordLine(u"03-23-2024"_qs, 5, 10, 2),
                                      RecordLine(u"03-23-2024"_qs, 6, 11, 1),
                                      RecordLine(u"03-23-2024"_qs, 7, 11, 2),
                                      RecordLine(u"03-23-2024"_qs, 8, 18, 18),
                                  });

class AutoCapture : public Form1Test {
protected:
    void open(bool automatic) {
        if (!automatic) home.write(u"AutoCapture.dat"_qs, u"0\r\n"_qs);
        writeGame(kOpponent, kGame, kSaved);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        boxes.shown.clear();
    }
    const MoveRow& row(int r) const { return form->board().moves()[r]; }
    QString saved() const { return gameText(kOpponent, kGame); }
};

} // namespace

TEST_F(AutoCapture, TheStonesTakenGoOffAsClicksOnThemWould) {
    open(true);
    clickBoard(1, 2); // white 9 takes black 2
    EXPECT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    EXPECT_EQ(form->board().currentRow(), 12);
    EXPECT_EQ(row(11).kind, u'U');
    EXPECT_EQ(row(12).kind, u'T');
    EXPECT_EQ(row(12).stoneNo, 2);
    EXPECT_EQ(form->Text3->text(), u"2の下"_qs) << "the placement is described";
    EXPECT_EQ(form->Label3[14]->text(), u"1"_qs) << "one black prisoner";

    // The comment box still speaks of the placement: what is typed goes to its row.
    form->Text3->setText(u"アタリ取り"_qs);
    EXPECT_TRUE(row(11).text.startsWith(u"アタリ取り"_qs));
    EXPECT_TRUE(row(12).text.trimmed().isEmpty());

    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // 着手記録
    EXPECT_EQ(saved(), kSaved + RecordText({RecordLine(u"05-01-2024"_qs, 9, 1, 2, u"アタリ取り"_qs),
                                            RecordLine(u"05-01-2024"_qs, 2, 1, 1)}));
}

TEST_F(AutoCapture, AGroupOnTheEdgeGoesOffStoneByStone) {
    open(true);
    clickBoard(12, 1); // white 9 takes black 4 and 6 (their last liberty)
    EXPECT_EQ(form->board().board().at(10, 1), kEmptyPoint);
    EXPECT_EQ(form->board().board().at(11, 1), kEmptyPoint);
    EXPECT_EQ(row(12).stoneNo, 4) << "the lowest stone number first";
    EXPECT_EQ(row(13).stoneNo, 6);
    EXPECT_EQ(form->Label3[14]->text(), u"2"_qs);

    // The right button takes the entries back one by one, the takings-off first.
    clickBoard(12, 1, Qt::RightButton);
    EXPECT_EQ(form->board().board().at(11, 1), 6);
    EXPECT_EQ(form->board().currentRow(), 12);
}

TEST_F(AutoCapture, WithTheOptionOffTheUserTakesThemOff) {
    open(false);
    clickBoard(1, 2);
    EXPECT_EQ(form->board().board().at(1, 1), 2) << "left for the user";
    EXPECT_EQ(form->board().currentRow(), 11);
}

TEST_F(AutoCapture, ASuicideIsPlacedOnlyOnOk) {
    open(false);
    clickBoard(1, 2); // white 9
    clickBoard(1, 1); // white takes black 2 by hand
    ASSERT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    const int before = form->board().currentRow();

    boxes.answers = {MsgAnswer::Cancel};
    clickBoard(1, 1); // black 10 between white 3 and 9: no liberty, nothing taken
    EXPECT_EQ(prompts(), QStringList{SuicideQuestion().prompt});
    EXPECT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    EXPECT_EQ(form->board().currentRow(), before);

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    clickBoard(1, 1); // OK: the card says so
    EXPECT_EQ(prompts(), QStringList{SuicideQuestion().prompt});
    EXPECT_EQ(boxes.shown.back().buttons, MsgButtons::OkCancelSafe) << "a stray Enter places nothing";
    EXPECT_EQ(form->board().board().at(1, 1), 10);
}

TEST_F(AutoCapture, RetakingAKoAtOnceIsPlacedOnlyOnOk) {
    // An even game: black 7 sits in white's mouth at (11, 10), its one liberty at (10, 10).
    writeGame(u"佐藤"_qs, u"コウ"_qs,
              RecordText({
                  u"2024/03/02, 0 , 1 , 20 ,黒"_qs,
                  RecordLine(u"03-09-2024"_qs, 1, 10, 9),
                  RecordLine(u"03-09-2024"_qs, 2, 11, 9),
                  RecordLine(u"03-09-2024"_qs, 3, 9, 10),
                  RecordLine(u"03-09-2024"_qs, 4, 12, 10),
                  RecordLine(u"03-09-2024"_qs, 5, 10, 11),
                  RecordLine(u"03-09-2024"_qs, 6, 11, 11),
                  RecordLine(u"03-09-2024"_qs, 7, 11, 10),
              }));
    startShown();
    chooseOpponent(0);
    chooseGame(0);
    boxes.shown.clear();

    clickBoard(10, 10); // white 8 takes black 7: a ko
    ASSERT_EQ(form->board().board().at(11, 10), kEmptyPoint);
    EXPECT_TRUE(boxes.shown.empty()) << "taking a ko is no retaking";

    boxes.answers = {MsgAnswer::Cancel};
    clickBoard(11, 10); // black 9 would take white 8 back at once
    EXPECT_EQ(prompts(), QStringList{KoRetakeQuestion().prompt});
    EXPECT_EQ(form->board().board().at(11, 10), kEmptyPoint);
    EXPECT_EQ(form->board().board().at(10, 10), 8);

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    clickBoard(11, 10); // OK: the card says so
    EXPECT_EQ(boxes.shown.back().buttons, MsgButtons::OkCancelSafe) << "a stray Enter places nothing";
    EXPECT_EQ(form->board().board().at(11, 10), 9);
    EXPECT_EQ(form->board().board().at(10, 10), kEmptyPoint) << "white 8 taken";

    boxes.shown.clear();
    clickBoard(1, 1);   // white 10 elsewhere
    clickBoard(10, 10); // white 11 retakes after a move between: an ordinary capture
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form->board().board().at(10, 10), 11);
}

TEST_F(AutoCapture, WithTheOptionOffASaveAsksAboutTakenStonesLeftOnTheBoard) {
    open(false);
    clickBoard(1, 2); // white 9 takes black 2, which the user forgets
    const QString before = saved();

    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // 着手記録
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, CapturedStonesLeftPrompt(1));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::TakeOffKeepCancel);
    EXPECT_EQ(saved(), before) << "キャンセル: nothing written";

    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // the default: taken off, then saved
    EXPECT_EQ(saved(), kSaved + RecordText({RecordLine(u"05-01-2024"_qs, 9, 1, 2, u"2の下"_qs),
                                            RecordLine(u"05-01-2024"_qs, 2, 1, 1)}));
}

TEST_F(AutoCapture, KeepingTheStonesSavesTheBoardAsItIs) {
    open(false);
    clickBoard(1, 2);
    boxes.answers = {MsgAnswer::Discard}; // そのまま記録する
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_EQ(saved(), kSaved + RecordText({RecordLine(u"05-01-2024"_qs, 9, 1, 2, u"2の下"_qs)}));

    boxes.shown.clear();
    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // nothing new: no question
    EXPECT_TRUE(boxes.shown.empty());
}
