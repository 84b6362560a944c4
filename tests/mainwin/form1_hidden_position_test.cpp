// A board drawn empty while the chosen game's stones stand in memory: the recording screen takes no click
// on it until the game is shown again, so a click on a stone the user cannot see records nothing.
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "address/form5.h"
#include "archive/form6.h"
#include "form1_fixture.h"
#include "registration/form2.h"
#include "reply/form4.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

const QString kOpponent = u"山田"_qs;
const QString kGame = u"01"_qs;
// Black 1 at (4, 4), white 2 at (16, 16), black 3 at (16, 4).
const QString kGameText = RecordText({
    u"2024/03/02, 0 , 1 , 33 ,黒"_qs,
    RecordLine(u"03-09-2024"_qs, 1, 4, 4, u"左上隅星"_qs),
    RecordLine(u"03-16-2024"_qs, 2, 16, 16, u"右下隅星"_qs),
    RecordLine(u"03-23-2024"_qs, 3, 16, 4, u"右上隅星"_qs),
});
const QString kRedisplayFirst = u"記録済みの最終の局面が表示されていません。\n"
                                u"「再表示」を押してから着手を入力してください。"_qs;

class HiddenPosition : public Form1Test {
protected:
    void SetUp() override {
        writeGame(kOpponent, kGame, kGameText);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        ASSERT_EQ(form->board().currentRow(), 3);
        boxes.shown.clear();
    }
    void menu(int index) { QTest::mouseClick(form->Label1[index], Qt::LeftButton); }
    void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QColor shownAt(int x, int y) const {
        return form->Picture1->pixmap().toImage().pixelColor(PixelOf(x, y) + QPoint(0, -8));
    }
    QByteArray savedBytes() const { return home.bytes(gameFile(kOpponent, kGame)); }
};

struct HidingCase {
    const char* what;
    std::function<void(Form1&)> act;
};

const HidingCase kHidingCases[] = {
    {"返信 opened", [](Form1& f) { QTest::mouseClick(f.Label1[4], Qt::LeftButton); }},
    {"返信 left with 戻　る",
     [](Form1& f) {
         QTest::mouseClick(f.Label1[4], Qt::LeftButton);
         QTest::mouseClick(f.replyWindow()->Command5, Qt::LeftButton);
     }},
    {"宛名 opened", [](Form1& f) { QTest::mouseClick(f.Label1[5], Qt::LeftButton); }},
    {"宛名 left with 戻　る",
     [](Form1& f) {
         QTest::mouseClick(f.Label1[5], Qt::LeftButton);
         QTest::mouseClick(f.addressWindow()->Command6, Qt::LeftButton);
     }},
    {"消去 opened", [](Form1& f) { QTest::mouseClick(f.Label1[6], Qt::LeftButton); }},
    {"消去 left with 戻　る",
     [](Form1& f) {
         QTest::mouseClick(f.Label1[6], Qt::LeftButton);
         QTest::mouseClick(f.archiveWindow()->Command2, Qt::LeftButton);
     }},
    {"登録 left with 戻　る",
     [](Form1& f) {
         QTest::mouseClick(f.Label1[3], Qt::LeftButton);
         QTest::mouseClick(f.registrationWindow()->Command2, Qt::LeftButton);
     }},
};

} // namespace

// A click on the hidden white stone 2 would take it off (a prisoner, a row "T" that "着手記録" saves). It
// is refused with the message that asks for "再表示"; after "再表示" the same click takes the stone off.
TEST_F(HiddenPosition, AClickOnAHiddenStoneRecordsNothingUntilTheGameIsShownAgain) {
    for (const HidingCase& c : kHidingCases) {
        SCOPED_TRACE(c.what);
        chooseGame(0);
        boxes.shown.clear();
        const QByteArray before = savedBytes();
        c.act(*form);
        ASSERT_EQ(form->board().board().at(16, 16), 2) << "the position stays in memory";
        ASSERT_EQ(shownAt(16, 16), QColor(Qt::black)) << "drawn as an empty board (the grid line)";
        boxes.shown.clear();

        clickBoard(16, 16);
        clickBoard(16, 16, Qt::RightButton);
        EXPECT_EQ(prompts(), (QStringList{kRedisplayFirst, kRedisplayFirst}));
        EXPECT_EQ(form->board().board().at(16, 16), 2);
        EXPECT_EQ(form->board().currentRow(), 3);
        EXPECT_EQ(form->board().whiteTaken(), 0);
        EXPECT_EQ(form->Label3[16]->text(), QString()) << "no prisoner shown";
        press(form->Command1[1]); // 着手記録
        EXPECT_EQ(savedBytes(), before);
        EXPECT_EQ(form->board().moves().lastSavedRow, 3);

        press(form->Command1[0]); // 再表示
        boxes.shown.clear();
        clickBoard(16, 16);
        EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(form->board().board().at(16, 16), kEmptyPoint) << "shown, the stone can be taken off";
        EXPECT_EQ(form->Label3[16]->text(), u"1"_qs);
        clickBoard(16, 16, Qt::RightButton); // taken back: nothing is left to save for the next case
    }
}

// Erase mode survives the change of screen; a click on a hidden stone cuts nothing from the record and
// erase mode stays on for the click after the game is shown again.
TEST_F(HiddenPosition, AnEraseClickOnAHiddenStoneCutsNothing) {
    const QByteArray before = savedBytes();
    press(form->Command1[4]); // 指定以降
    menu(4);                  // 返信: the board is drawn empty
    clickBoard(16, 16);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"指定以降の抹消"_qs);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「再表示」"_qs));
    EXPECT_EQ(savedBytes(), before);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs)) << "no backup copy either";
    EXPECT_FALSE(form->Label4->isHidden()) << "erase mode stays on";
    EXPECT_FALSE(form->Command1[5]->isEnabled());

    press(form->Command1[0]); // 再表示
    boxes.answers = {MsgAnswer::Ok};
    clickBoard(16, 16);
    EXPECT_EQ(form->board().moves().lastSavedRow, 1) << "shown, stone 2 and what follows are erased";
    EXPECT_TRUE(form->Label4->isHidden());
}

// An empty game drawn empty hides nothing: the first move is taken at once.
TEST_F(HiddenPosition, AGameWithoutStonesTakesClicksAfterTheReturn) {
    writeGame(kOpponent, u"02"_qs, RecordText({u"2024/03/02, 0 , 1 , 33 ,黒"_qs}));
    form->Form_Activate();
    chooseGame(1);
    menu(3);
    press(form->registrationWindow()->Command2);
    ASSERT_EQ(form->chosenGame(), u"02"_qs);
    boxes.shown.clear();
    clickBoard(10, 10);
    EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
    EXPECT_EQ(form->board().board().at(10, 10), 1);
}

// "終局後計算" on a board drawn empty: a press that would count is refused as a click on a hidden stone is
// and draws nothing, and a press that clears the marks of a count made before the board was drawn empty
// draws nothing either (erasing the marked points would draw the outlines of the stones around them,
// which the board does not show). After "再表示" the count works again.
TEST_F(HiddenPosition, CountingOnAHiddenBoardIsRefusedAndDrawsNothing) {
    for (bool countedBefore : {false, true}) {
        for (const HidingCase& c : kHidingCases) {
            SCOPED_TRACE(std::string(c.what) + (countedBefore ? ", counted before" : ""));
            chooseGame(0);
            if (countedBefore) press(form->Command1[6]);
            c.act(*form);
            ASSERT_TRUE(form->board().positionHidden());
            const QImage hidden = form->Picture1->pixmap().toImage();
            boxes.shown.clear();

            press(form->Command1[6]);
            press(form->Command1[6]);
            EXPECT_TRUE(form->Picture1->pixmap().toImage() == hidden) << "nothing drawn on the empty board";
            EXPECT_EQ(form->Label12->text(), QString());
            EXPECT_EQ(form->Label5[1]->text(), QString());
            ASSERT_FALSE(boxes.shown.empty());
            for (const auto& shown : boxes.shown) {
                EXPECT_EQ(shown.title, u"終局後計算"_qs);
                EXPECT_TRUE(shown.prompt.contains(u"「再表示」"_qs)) << shown.prompt.toStdString();
            }

            press(form->Command1[0]); // 再表示
            press(form->Command1[6]);
            EXPECT_FALSE(form->Label12->text().isEmpty()) << "shown, the game is counted";
        }
    }
}

// From the review or print screen back to 着手, the game is shown at its last saved position at once: the
// next card's move can be entered without "再表示".
TEST_F(HiddenPosition, BackOnTheRecordingScreenTheGameIsShown) {
    for (int other : {1, 2}) {
        menu(other);
        press(other == 1 ? form->Command2[2] : form->Command3[2]); // a step back
        menu(0);
        EXPECT_FALSE(form->board().positionHidden());
        EXPECT_EQ(form->board().currentRow(), 3);
        EXPECT_EQ(shownAt(16, 16), QColor(Qt::white)) << "white 2 drawn";
        boxes.shown.clear();
        clickBoard(10, 10);
        EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(form->board().board().at(10, 10), 4);
        clickBoard(10, 10, Qt::RightButton);
    }
}
