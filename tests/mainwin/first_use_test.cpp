// A user who has never used the program: register an opponent and a game from the menu, record two
// moves, quit, start again, and find the moves.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "form1_fixture.h"
#include "registration/form2.h"
#include "review_print/form3.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {
// Typing through an input method, as Japanese is typed.
void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}
} // namespace

TEST_F(Form1Test, FirstUseRegisterRecordQuitAndFindTheMovesAgain) {
    startShown();
    EXPECT_EQ(form->Combo1->count(), 0);

    QTest::mouseClick(form->Label1[3], Qt::LeftButton); // 登録
    auto* form2 = form->findChild<Form2*>();
    ASSERT_NE(form2, nullptr);
    ASSERT_TRUE(form2->isVisible());
    type(form2->Text1, QStringLiteral("山田"));
    type(form2->Text2, QStringLiteral("01"));
    QTest::mouseClick(form2->Command1, Qt::LeftButton); // 登録の実行
    ASSERT_TRUE(home.exists(gameFile(QStringLiteral("山田"), QStringLiteral("01"))));
    QTest::mouseClick(form2->Command2, Qt::LeftButton); // 戻　る
    EXPECT_FALSE(form2->isVisible());

    // Back on the main window the new opponent is chosen; the user picks the game and plays two moves.
    ASSERT_EQ(form->Combo1->count(), 1);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("山田"));
    chooseGame(0);
    clickBoard(16, 4);
    clickBoard(4, 16);
    boxes.shown.clear();
    QTest::mouseClick(form->Command1[1], Qt::LeftButton); // 着手記録
    EXPECT_EQ(prompts(), QStringList());

    const QString saved = gameText(QStringLiteral("山田"), QStringLiteral("01"));
    EXPECT_TRUE(saved.endsWith(RecordText({RecordLine(u"05-01-2024"_qs, 1, 16, 4, u"右上隅星"_qs),
                                           RecordLine(u"05-01-2024"_qs, 2, 4, 16, u"左下隅星"_qs)})))
        << saved.toStdString();

    // Quit (OK to the confirmation) and start again on the same folder.
    boxes.answers.push_back(MsgAnswer::Ok);
    QTest::mouseClick(form->Label1[7], Qt::LeftButton);
    form.reset();
    state = ProgramState{};
    startShown();
    ASSERT_EQ(form->Combo1->currentText(), QStringLiteral("山田"));
    chooseGame(0);
    EXPECT_EQ(form->Label14[0]->text().left(6), QStringLiteral("01 (黒)"));
    const QImage board = form->Picture1->grab().toImage();
    // The first start gave the board a wood colour, so a black stone stands out from it.
    EXPECT_EQ(board.pixelColor(PixelOf(10, 10) + QPoint(6, 6)), QColor(220, 179, 92)) << "an empty point";
    EXPECT_EQ(board.pixelColor(PixelOf(16, 4) + QPoint(6, 6)), QColor(Qt::black)) << "move 1, black";
    EXPECT_EQ(board.pixelColor(PixelOf(4, 16) + QPoint(6, 0)), QColor(Qt::white)) << "move 2, white";
}

// 登録 → 碁盤色設定 → a colour registered → 戻　る: the main window is shown with its board in that colour.
TEST_F(Form1Test, BoardColourChosenFromTheRegistrationWindowReachesTheMainBoard) {
    startShown();
    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    auto* form2 = form->findChild<Form2*>();
    ASSERT_NE(form2, nullptr);
    QTest::mouseClick(form2->Command3, Qt::LeftButton); // 碁盤色設定
    Form3* form3 = form2->boardColourWindow();
    ASSERT_NE(form3, nullptr);
    form3->HScroll1[0]->setValue(230);
    form3->HScroll1[1]->setValue(180);
    form3->HScroll1[2]->setValue(90);
    QTest::mouseClick(form3->Command1, Qt::LeftButton); // 碁盤色の登録
    EXPECT_EQ(form->Picture1->pixmap().toImage().pixelColor(3, 3), QColor(230, 180, 90))
        << "the main board takes the colour at once";
    EXPECT_TRUE(home.text(u"NetoraSet.dat"_qs).contains(u" 230 , 180 , 90 \r\n 5944550 \r\n"_qs));

    QTest::mouseClick(form3->Command2, Qt::LeftButton); // 戻　る
    EXPECT_FALSE(form3->isVisible());
    EXPECT_FALSE(form2->isVisible()) << "nothing stays above the main window";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Picture1->pixmap().toImage().pixelColor(3, 3), QColor(230, 180, 90));
}
