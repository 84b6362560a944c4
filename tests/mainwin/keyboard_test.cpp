// The program from the keyboard alone: Esc leaves every window as its "戻　る" does.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "access/keyboard_focus_frame.h"
#include "address/address_box.h"
#include "address/form5.h"
#include "archive/form6.h"
#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "mainwin/typed_point_entry.h"
#include "overview/games_overview_window.h"
#include "platform/text_file_window.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "review_print/form3.h"
#include "secondary_windows.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class KeyboardTest : public Form1Test {
protected:
    // The window active, as the desktop makes it when it comes to the front.
    static void bringToFront(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Presses Esc in `window` with the focus on `focus` (the window itself when none).
    static void escape(QWidget* window, QWidget* focus = nullptr) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (focus) focus->setFocus();
        QTest::keyClick(focus ? focus : window, Qt::Key_Escape);
    }
};

} // namespace

// Each window beside the main window, opened as the user opens it: Esc hides it and brings the main
// window back, as its "戻　る" does.
TEST_F(KeyboardTest, EscapeLeavesEveryWindowAsItsBackButtonDoes) {
    startShown();
    const std::vector<WindowOpener> windows = SecondaryWindowOpeners(*form);
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        // Esc wherever the focus is, in a field or on a button.
        QWidget* focus = window->focusWidget();
        escape(window, focus);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The program's own text window: Esc closes it, asking first about changes not saved (the safe answer,
// Cancel, keeps the window).
TEST_F(KeyboardTest, EscapeClosesTheTextWindowAskingAboutChanges) {
    home.write(u"用語.txt"_qs, u"ツケ\r\n"_qs);
    TextFileWindow terms(boxes, home.file(u"用語.txt"_qs), u"理由"_qs);
    terms.show();
    terms.Text->insertPlainText(u"ハネ"_qs);
    escape(&terms, terms.Text); // answered as Enter would: the default
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe);
    EXPECT_TRUE(terms.isVisible()) << "the default answer keeps the changes";
    boxes.answers = {MsgAnswer::Ok};
    escape(&terms, terms.Text);
    EXPECT_FALSE(terms.isVisible());
}

// Tab in the text window moves the focus to its buttons instead of writing a tab character.
TEST_F(KeyboardTest, TabLeavesTheTextWindowsText) {
    home.write(u"用語.txt"_qs, u"ツケ\r\n"_qs);
    TextFileWindow terms(boxes, home.file(u"用語.txt"_qs), u"理由"_qs);
    terms.show();
    terms.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&terms));
    terms.Text->setFocus();
    QTest::keyClick(terms.Text, Qt::Key_Tab);
    EXPECT_FALSE(terms.Text->hasFocus());
    EXPECT_EQ(terms.Text->toPlainText(), u"ツケ\n"_qs);
}

// The menu items are buttons from the keyboard: Tab reaches them, Enter and Space press them, Alt and the
// item's number presses it from anywhere in the window (named in its tooltip), and assistive technology
// sees a button named by its caption that can be pressed.
TEST_F(KeyboardTest, TheMenuItemsAreButtonsFromTheKeyboard) {
    startShown();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const struct {
        int item;
        std::function<void(ClickLabel*)> press;
        ScreenMode expected;
    } cases[] = {
        {Form1::MenuReview, [](ClickLabel* l) { QTest::keyClick(l, Qt::Key_Return); }, ScreenMode::Review},
        {Form1::MenuRecording, [](ClickLabel* l) { QTest::keyClick(l, Qt::Key_Space); },
         ScreenMode::Recording},
        {Form1::MenuPrint, [&](ClickLabel*) { QTest::keyClick(form->Combo1, Qt::Key_3, Qt::AltModifier); },
         ScreenMode::Print},
        {Form1::MenuRecording, [&](ClickLabel*) { QTest::keyClick(form.get(), Qt::Key_1, Qt::AltModifier); },
         ScreenMode::Recording},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ClickLabel* label = form->Label1[size_t(c.item)];
        EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
        label->setFocus(Qt::TabFocusReason);
        c.press(label);
        EXPECT_EQ(form->screenMode(), c.expected);
    }
    const QStringList captions{u"着手"_qs, u"検討"_qs, u"印刷"_qs, u"登録"_qs,
                               u"返信"_qs, u"宛名"_qs, u"消去"_qs, u"終了"_qs};
    for (int i = 0; i < 8; ++i) {
        ClickLabel* label = form->Label1[size_t(i)];
        EXPECT_EQ(label->toolTip(), u"%1（Alt+%2）"_qs.arg(captions[i]).arg(i + 1));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), captions[i]);
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QAccessible::queryAccessibleInterface(form->Label1[Form1::MenuReview])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->screenMode(), ScreenMode::Review);
}

// The game list takes the focus from Tab without choosing a game; the arrow keys then choose.
TEST_F(KeyboardTest, TheGameListIsReachedByTabAndTheArrowKeysChoose) {
    const QString header = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({header, RecordLine(u"01-10-2024"_qs, 1, 16, 4)}));
    writeGame(u"山田"_qs, u"第２局"_qs, RecordText({header}));
    startShown();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->List2->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(form->Combo1->focusPolicy() & Qt::TabFocus);
    ASSERT_EQ(form->List2->count(), 2);
    form->List2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->List2->currentRow(), -1) << "reaching the list chooses nothing";
    EXPECT_EQ(form->chosenGame(), QString());
    QTest::keyClick(form->List2, Qt::Key_Down);
    EXPECT_EQ(form->chosenGame(), u"第１局"_qs);
    EXPECT_TRUE(form->board().board().hasStone(16, 4));
    QTest::keyClick(form->List2, Qt::Key_Down);
    EXPECT_EQ(form->chosenGame(), u"第２局"_qs);
}

// A control reached by the keyboard is framed in the highlight colour; one clicked is not.
TEST_F(KeyboardTest, AControlReachedByTheKeyboardIsFramed) {
    const KeyboardFocusFrame frame;
    startShown();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QPushButton* button = form->Command1[Form1::ShowAgain];
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame.framed(), button);
    const QImage shot = form->grab().toImage();
    const QPoint above = button->mapTo(form.get(), QPoint(button->width() / 2, -1));
    EXPECT_EQ(shot.pixelColor(above), form->palette().color(QPalette::Active, QPalette::Highlight));
    form->Option1->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(frame.framed(), form->Option1);
    form->Combo1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame.framed(), nullptr) << "a list shows its own focus";
    QTest::mouseClick(button, Qt::LeftButton);
    button->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(frame.framed(), nullptr);

    // A scroll bar, on which the style draws no focus at all (the print position).
    form->Label1_Click(Form1::MenuPrint);
    form->HScroll1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame.framed(), form->HScroll1);
    const QImage printPanel = form->grab().toImage();
    const QPoint left = form->HScroll1->mapTo(form.get(), QPoint(-1, form->HScroll1->height() / 2));
    EXPECT_EQ(printPanel.pixelColor(left), form->palette().color(QPalette::Active, QPalette::Highlight));
}

// The frame shows wherever the keyboard brings the focus: on the game list before a game is chosen (it
// has no current row to show), on the board colour window's first bar when the window is opened from the
// keyboard and on its other bars, and on the registration window's control when it comes back after the
// board colour window was left by Esc. A window opened by a click frames nothing.
TEST_F(KeyboardTest, TheFrameFollowsTheKeyboardIntoListsAndWindows) {
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs}));
    const KeyboardFocusFrame frame;
    startShown();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_FALSE(form->List2->currentIndex().isValid());
    form->List2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame.framed(), form->List2) << "a list without a current row";

    form->Label1[Form1::MenuRegister]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Label1[Form1::MenuRegister], Qt::Key_Return);
    Form2* registration = form->registrationWindow();
    ASSERT_NE(registration, nullptr);
    bringToFront(registration);
    registration->Command3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(registration->Command3, Qt::Key_Space);
    Form3* colours = registration->boardColourWindow();
    ASSERT_NE(colours, nullptr);
    bringToFront(colours);
    colours->HScroll1[0]->setFocus(Qt::ActiveWindowFocusReason); // as the window gives it at its opening
    EXPECT_EQ(frame.framed(), colours->HScroll1[0]);
    QTest::keyClick(colours->HScroll1[0], Qt::Key_Tab);
    ASSERT_NE(colours->focusWidget(), colours->HScroll1[0]);
    EXPECT_EQ(frame.framed(), colours->focusWidget());
    colours->HScroll1[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame.framed(), colours->HScroll1[1]);
    const QImage shot = colours->grab().toImage();
    const QPoint left = colours->HScroll1[1]->mapTo(colours, QPoint(-1, colours->HScroll1[1]->height() / 2));
    EXPECT_EQ(shot.pixelColor(left), colours->palette().color(QPalette::Active, QPalette::Highlight));

    // Esc leaves both windows; the registration window opened again from the keyboard frames the
    // control it gives the focus back to.
    QTest::keyClick(colours->HScroll1[1], Qt::Key_Escape);
    ASSERT_FALSE(colours->isVisible());
    bringToFront(form.get());
    form->Label1[Form1::MenuRegister]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Label1[Form1::MenuRegister], Qt::Key_Return);
    bringToFront(registration);
    QWidget* back = registration->focusWidget();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(frame.framed(), back) << back->metaObject()->className();

    QTest::mouseClick(registration->Command3, Qt::LeftButton);
    bringToFront(colours);
    colours->HScroll1[0]->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(frame.framed(), nullptr) << "opened by a click";
}

// The board from the keyboard: Tab reaches it and shows the square over a point (drawn over the picture,
// not into it); the arrow keys move it; Enter places the next stone there as a click does, Space the
// one after; Delete takes back as the right button does. Its accessible name and description.
TEST_F(KeyboardTest, TheBoardHasAKeyboardCursor) {
    const QString header = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({header, RecordLine(u"01-10-2024"_qs, 1, 16, 4)}));
    startShown();
    chooseOpponent(0);
    chooseGame(0);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->board().board().hasStone(16, 4));
    PictureBox* board = form->Picture1;
    EXPECT_TRUE(board->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(board->mark().isEmpty());
    const QImage before = board->pixmap().toImage();

    board->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(board->hasFocus());
    EXPECT_TRUE(board->mark().contains(PixelOf(10, 10))) << "the square starts at the centre";
    EXPECT_EQ(board->pixmap().toImage(), before) << "the square is not drawn into the picture";
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Down);
    EXPECT_TRUE(board->mark().contains(PixelOf(11, 11)));
    EXPECT_FALSE(board->mark().contains(PixelOf(10, 10)));
    // The square drawn on the screen: blue on the board's edge of the square.
    const QImage shown = board->grab().toImage();
    EXPECT_EQ(shown.pixelColor(board->mark().topLeft() + QPoint(0, board->mark().height() / 2)),
              QColor(0, 90, 255));

    QTest::keyClick(board, Qt::Key_Return);
    EXPECT_EQ(form->board().board().at(11, 11), 2);
    QTest::keyClick(board, Qt::Key_Up);
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(form->board().board().at(11, 10), 3);
    // The cursor stops at the board's edge.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(board, Qt::Key_Left);
    EXPECT_TRUE(board->mark().contains(PixelOf(1, 10)));

    QTest::keyClick(board, Qt::Key_Delete);
    EXPECT_FALSE(form->board().board().hasStone(11, 10)) << "the last entry taken back";
    EXPECT_EQ(form->board().board().at(11, 11), 2);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), u"碁盤"_qs);
    // The position in words (the last move as the program describes it, whose turn), then the cursor.
    const QString description = a->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(u"最後は 2 手目、白 １１・十一、"_qs)) << description.toStdString();
    EXPECT_TRUE(description.endsWith(u"。次は 3 手目、黒の番。カーソル １・十、空き"_qs))
        << description.toStdString();
    EXPECT_TRUE(description.contains(form->board().moves()[2].text.trimmed()));

    form->Combo1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(board->mark().isEmpty()) << "the square goes with the focus";
    EXPECT_TRUE(boxes.shown.empty());
}

// Esc in the reply text, which takes most keys for itself, leaves the window too.
TEST_F(KeyboardTest, EscapeInTheReplyTextLeavesTheWindow) {
    startShown();
    form->Label1_Click(Form1::MenuReply);
    Form4* reply = form->replyWindow();
    ASSERT_NE(reply, nullptr);
    escape(reply, reply->Text1);
    EXPECT_FALSE(reply->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// Enter presses the button that has the focus, as Space does, in every window: "戻　る" of each window
// beside the main window, "閉じる" of the text window, and "着手記録" on the main window, which writes the
// stone placed from the keyboard.
TEST_F(KeyboardTest, EnterPressesTheFocusedButtonInEveryWindow) {
    const QString header = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
    const QString saved = RecordText({header, RecordLine(u"01-10-2024"_qs, 1, 16, 4)});
    writeGame(u"山田"_qs, u"第１局"_qs, saved);
    startShown();
    const std::vector<WindowOpener> windows = SecondaryWindowOpeners(*form);
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        QPushButton* back = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->window() == window && b->text() == u"戻　る"_qs) back = b;
        ASSERT_NE(back, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        back->setFocus(Qt::TabFocusReason);
        QTest::keyClick(back, Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
    }

    home.write(u"用語.txt"_qs, u"ツケ\r\n"_qs);
    TextFileWindow terms(boxes, home.file(u"用語.txt"_qs), u"理由"_qs);
    terms.show();
    terms.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&terms));
    terms.Close->setFocus(Qt::TabFocusReason);
    QTest::keyClick(terms.Close, Qt::Key_Enter);
    EXPECT_FALSE(terms.isVisible());

    chooseOpponent(0);
    chooseGame(0);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Picture1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Picture1, Qt::Key_Return); // a stone at the centre
    ASSERT_TRUE(form->HasUnsavedEntries());
    QPushButton* save = form->Command1[Form1::SaveMoves];
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_FALSE(form->HasUnsavedEntries());
    EXPECT_EQ(gameText(u"山田"_qs, u"第１局"_qs).toStdString(),
              (saved + RecordText({RecordLine(u"05-01-2024"_qs, 2, 10, 10, u"天元"_qs)})).toStdString());
    EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
}

// The address window from the keyboard: Alt and the arrow keys in an address field move that field as the
// 宛名・住所 buttons move the one clicked, and choose it (sky blue); Alt+PageUp makes its letters larger.
// Without Alt the arrow keys stay the field's own.
TEST_F(KeyboardTest, AltAndTheArrowKeysMoveTheAddressFieldTheyArePressedIn) {
    startShown();
    form->Label1_Click(Form1::MenuAddress);
    Form5* f = form->addressWindow();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    AddressBox* name = f->Text2[3];
    name->setFocus(Qt::TabFocusReason);
    const QPoint before = name->pos();
    const QPoint address = f->Text2[0]->pos();
    const int points = f->layout()[kPostalBoxCount + 3].points;

    QTest::keyClick(name, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(name, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f->selectedField(), 3);
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_GT(name->x(), before.x());
    EXPECT_GT(name->y(), before.y());
    const QPoint moved = name->pos();
    QTest::keyClick(name, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(name, Qt::Key_Up, Qt::AltModifier);
    EXPECT_LT(name->x(), moved.x());
    EXPECT_LT(name->y(), moved.y());
    QTest::keyClick(name, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(f->layout()[kPostalBoxCount + 3].points, points + 1);
    EXPECT_EQ(f->Text2[0]->pos(), address) << "no other field moves";

    const QPoint kept = name->pos();
    QTest::keyClick(name, Qt::Key_Right);
    EXPECT_EQ(name->pos(), kept) << "the arrow key alone moves the cursor";
    EXPECT_TRUE(name->hasFocus());
    EXPECT_TRUE(boxes.shown.empty());
}

// The registration window's handicap and komi bars, changed with the arrow keys, tell assistive
// technology what they show beside them ("３子", "黒７目"): a bar's value alone is only a code.
TEST_F(KeyboardTest, TheHandicapAndKomiBarsSayWhatTheyShow) {
    startShown();
    form->Label1_Click(Form1::MenuRegister);
    Form2* f = form->registrationWindow();
    ASSERT_NE(f, nullptr);
    const struct {
        QScrollBar* bar;
        QLabel* shown;
    } bars[] = {{f->VScroll1, f->Label2}, {f->VScroll2, f->Label5}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar->accessibleName().toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.bar);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Description), b.shown->text()) << "at the window's opening";
        const QString before = b.shown->text();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(b.bar, Qt::Key_Down);
        ASSERT_NE(b.shown->text(), before);
        EXPECT_EQ(a->text(QAccessible::Description), b.shown->text());
    }
}

// Ctrl+S records the moves on the recording screen, as a save does everywhere; Ctrl+L goes to 座標入力.
TEST_F(KeyboardTest, CtrlSRecordsTheMovesAndCtrlLGoesToTheTypedPoint) {
    writeGame(u"山田"_qs, u"01"_qs, RecordText({u"2024/03/02, 0 , 1 , 33 ,黒"_qs}));
    startShown();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    chooseOpponent(0);
    chooseGame(0);
    clickBoard(4, 4);
    QTest::keyClick(form->List2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->board().moves().lastSavedRow, 1);
    EXPECT_TRUE(gameText(u"山田"_qs, u"01"_qs).contains(u", 1 , 4 , 4 ,"_qs));
    QTest::keyClick(form->List2, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->PointEntry);
    // On the review screen Ctrl+S records nothing.
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    clickBoard(10, 10);
    QTest::keyClick(form->List2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->board().moves().lastSavedRow, 1);
}
