// The print panel's capture list and the figure it hands to the printing, on the real window.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "form1_fixture.h"
#include "review_print/game_figure.h"

using namespace rupora;
using rupora::test::FixtureText;
using rupora::test::Form1Test;

namespace {

class PrintPanel : public Form1Test {
protected:
    void SetUp() override {
        // A four-stone handicap game of 126 moves, 149 rows; its 19 taking-off rows include the handicap
        // stone −3 (row 145) and stone 36 (row 146), after which come moves 124 to 126.
        writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
        startShown();
        chooseOpponent(0);
        QTest::mouseClick(form->Label1[2], Qt::LeftButton);
        chooseGame(0);
    }
    void press(int index, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(form->Command3[index], Qt::LeftButton);
    }
    QStringList captureList() const {
        QStringList list;
        for (int i = 0; i < form->List4->count(); ++i)
            list << form->List4->item(i)->text();
        return list;
    }
};

TEST_F(PrintPanel, PrintButtonFillsTheCaptureListUpToThePositionShown) {
    press(0);
    press(5);
    QStringList list = captureList();
    ASSERT_EQ(list.size(), 19);
    EXPECT_EQ(list.first(), u"027: 19･9"_qs);
    EXPECT_EQ(list.mid(16), (QStringList{u"086: 7･14"_qs, u"置石: 4･4"_qs, u"036: 4･3"_qs}));
    EXPECT_FALSE(form->List4->isVisible());

    press(2, 4); // row 145
    press(5);
    list = captureList();
    ASSERT_EQ(list.size(), 18) << "rebuilt, not added to";
    EXPECT_EQ(list.last(), u"置石: 4･4"_qs);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrintPanel, FigureNumbersTheStonesSteppedThroughWithTheBoxTicked) {
    form->Check3->setChecked(false);
    press(0);
    form->Check3->setChecked(true);
    press(2, 3);
    press(3, 3);
    const GameFigure figure = form->FigureToPrint();
    EXPECT_EQ(figure.gameName, u"第１局"_qs);
    EXPECT_EQ(figure.lastStoneNo, 126);
    EXPECT_EQ(figure.opponent, form->Label14[1]->text());
    EXPECT_TRUE(figure.opponent.contains(u"山田太郎"_qs));
    EXPECT_EQ(figure.handicap, form->Label14[2]->text());
    EXPECT_EQ(figure.colourOffset, 1);
    for (int n : {124, 125, 126})
        EXPECT_TRUE(figure.numberFlags.get(n)) << n;
    for (int n : {1, 36, 122})
        EXPECT_FALSE(figure.numberFlags.get(n)) << n;
    EXPECT_EQ(figure.board.at(12, 5), 126);
    EXPECT_EQ(figure.board.at(4, 3), kEmptyPoint) << "stone 36 was taken off";
    EXPECT_EQ(figure.captures.size(), 19u);
    EXPECT_EQ(figure.offsetLeftMm, form->HScroll1->value());
    EXPECT_EQ(figure.offsetTopMm, form->HScroll2->value());
}

TEST_F(PrintPanel, TakenStoneKeptOnTheBoardIsAlsoListed) {
    form->Check3->setChecked(true);
    form->Check4->setChecked(true);
    press(0);
    form->HScroll1->setValue(0);
    form->HScroll2->setValue(100);
    const GameFigure figure = form->FigureToPrint();
    EXPECT_EQ(figure.board.at(4, 3), 36);
    EXPECT_TRUE(figure.numberFlags.get(36)) << "it prints with its number";
    ASSERT_FALSE(figure.captures.empty());
    EXPECT_EQ(figure.captures.back(), (CaptureEntry{36, 4, 3}));
    EXPECT_EQ(figure.offsetLeftMm, 0);
    EXPECT_EQ(figure.offsetTopMm, 100);
}

} // namespace
