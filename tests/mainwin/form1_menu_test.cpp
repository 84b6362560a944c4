// The function menu: the three screens, the other windows' items, the exit confirmation, the guide.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "mainwin/click_label.h"
#include "mainwin/guide_texts.h"
#include "mainwin/typed_point_entry.h"
#include "overview/games_overview_window.h"
#include "platform/text_file_window.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;
using rupora::test::RunUntilTheProgramEnds;

namespace {

// Drives the function menu with simulated clicks and mouse moves and checks the highlight, the
// panel shown, the board's colour, the guide text and the message boxes. The first three items
// switch the screen, the next four leave it as it is, and the last one ends the program after a
// question. A test puts its answers into boxes.answers before the action that asks, and afterwards
// reads from boxes.shown what was asked. Tests that act several times clear boxes.shown in
// between, so that each count covers one action.
const QColor kGrey(224, 224, 224);
const QColor kBlue(0, 0, 255);

// Reads the palette and not the screen; a label paints this colour only while autoFillBackground
// is on, which MenuColoursAtStart checks as well.
QColor Back(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor Fore(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
// The grey items' text: dark on their fixed grey in every desktop theme.
const QColor kGreyText(Qt::black);

// Which of the three function panels are shown.
std::array<bool, 3> Panels(const Form1& f) {
    // isVisible() would be false for all three until the window itself is shown, while isHidden()
    // already answers right after start().
    return {!f.Picture3[0]->isHidden(), !f.Picture3[1]->isHidden(), !f.Picture3[2]->isHidden()};
}

// A pixel of the board between the lines near its centre.
QColor BoardCentre(const Form1& f) {
    // Taken from the stored picture, so the window does not have to be repainted before the colour
    // is read.
    return f.Picture1->pixmap().toImage().pixelColor(301, 301);
}

// Hands the event straight to the widget without moving the real pointer. sendEvent returns after
// the event is handled, so the guide label can be read on the next line.
void MoveMouseOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

TEST_F(Form1Test, MenuColoursAtStart) {
    start();
    struct Item {
        QColor back, text;
    };
    // Only the recording item is highlighted at the start. The exit item has a colour of its own,
    // which it keeps outside the exchange of blue and grey.
    const Item expected[8] = {
        {kBlue, Qt::white}, {kGrey, kGreyText}, {kGrey, kGreyText},         {kGrey, kGreyText},
        {kGrey, kGreyText}, {kGrey, kGreyText}, {kGrey, QColor(Qt::black)}, {QColor(192, 64, 0), Qt::white}};
    const char16_t* captions[8] = {u"着手", u"検討", u"印刷", u"登録", u"返信", u"宛名", u"消去", u"終了"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->Label1[i]->text(), QString::fromUtf16(captions[i]));
        EXPECT_EQ(Back(form->Label1[i]), expected[i].back);
        EXPECT_EQ(Fore(form->Label1[i]), expected[i].text);
        // Without a filled background the palette colour checked above would be set but never
        // seen.
        EXPECT_TRUE(form->Label1[i]->autoFillBackground());
    }
    EXPECT_EQ(Panels(*form), (std::array<bool, 3>{true, false, false}));
}

// Goes from review straight to print, so the item that loses its highlight must be the one active
// before and not always the first.
TEST_F(Form1Test, ReviewAndPrintItemsSwapTheHighlightAndThePanels) {
    start();
    form->show();
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    EXPECT_EQ(Back(form->Label1[1]), kBlue);
    EXPECT_EQ(Fore(form->Label1[1]), QColor(Qt::white));
    EXPECT_EQ(Back(form->Label1[0]), kGrey);
    EXPECT_EQ(Fore(form->Label1[0]), kGreyText);
    EXPECT_EQ(Panels(*form), (std::array<bool, 3>{false, true, false}));
    // The mode is checked beside the colours and panels because all three have to change together
    // on each click.
    EXPECT_EQ(form->screenMode(), ScreenMode::Review);
    EXPECT_EQ(form->Picture3[1]->geometry(), form->Picture3[0]->geometry())
        << "in the recording panel's place";

    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    EXPECT_EQ(Back(form->Label1[2]), kBlue);
    EXPECT_EQ(Back(form->Label1[1]), kGrey);
    EXPECT_EQ(Panels(*form), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(form->screenMode(), ScreenMode::Print);

    QTest::mouseClick(form->Label1[0], Qt::LeftButton);
    EXPECT_EQ(Back(form->Label1[0]), kBlue);
    EXPECT_EQ(Back(form->Label1[2]), kGrey);
    EXPECT_EQ(Panels(*form), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(form->screenMode(), ScreenMode::Recording);
}

// Starts from the review screen, so that an item which wrongly went back to the recording screen
// would be noticed.
TEST_F(Form1Test, OtherWindowsItemsLeaveTheScreenAsItIs) {
    start();
    form->show();
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    for (int i : {3, 4, 5, 6}) {
        QTest::mouseClick(form->Label1[i], Qt::LeftButton);
        SCOPED_TRACE(i);
        EXPECT_EQ(Back(form->Label1[0]), kGrey);
        EXPECT_EQ(Back(form->Label1[1]), kBlue);
        EXPECT_EQ(Back(form->Label1[2]), kGrey);
        EXPECT_EQ(Back(form->Label1[i]), kGrey) << "never highlighted";
        EXPECT_EQ(Panels(*form), (std::array<bool, 3>{false, true, false}));
        EXPECT_EQ(form->screenMode(), ScreenMode::Review);
    }
    // With nothing entered on the board, none of these four items may ask anything.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1Test, BoardIsWhiteOnThePrintScreenAndInTheBoardColourElsewhere) {
    // Board colour RGB(230, 180, 90).
    home.writeBytes(
        u"NetoraSet.dat"_qs,
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 230 , 180 , 90 \r\n 5944550 \r\n 20 \r\n 20 \r\n");
    // The settings file has to exist before the window starts. Its seventh line is the board
    // colour, and the next one equals the same three parts in a single number: 230 + 180 × 256 +
    // 90 × 65536 = 5944550.
    start();
    form->show();
    EXPECT_EQ(BoardCentre(*form), QColor(230, 180, 90));
    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    EXPECT_EQ(BoardCentre(*form), QColor(Qt::white));
    // The registration item leaves the print screen active, so the board must not take its own
    // colour again.
    QTest::mouseClick(form->Label1[3], Qt::LeftButton);
    EXPECT_EQ(BoardCentre(*form), QColor(Qt::white)) << "印刷 is still the highlighted item";
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    EXPECT_EQ(BoardCentre(*form), QColor(230, 180, 90));
}

TEST_F(Form1Test, ExitCancelledLeavesEverything) {
    start();
    form->show();
    QTest::mouseClick(form->Label1[1], Qt::LeftButton);
    // The answer must be waiting before the click, because the question is asked while the click
    // is being handled.
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(form->Label1[7], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"終了してよろしいですか？"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"終了の確認"_qs);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->screenMode(), ScreenMode::Review);
    EXPECT_EQ(Back(form->Label1[1]), kBlue);
    // The exit item was clicked but never becomes the highlighted one, whatever the answer.
    EXPECT_EQ(Back(form->Label1[7]), QColor(192, 64, 0));
}

TEST_F(Form1Test, ClosingTheFrameAsksTheSameQuestion) {
    start();
    form->show();
    boxes.answers = {MsgAnswer::Cancel};
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // itself on this road.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"終了してよろしいですか？"_qs);
}

// Entries on the board that "着手記録" has not written turn the exit question into the question about them
// (着手記録する, 記録しない, キャンセル), asked by the menu item and by the window frame alike; Cancel keeps
// them. Entries that can no longer be saved (tried on the review screen, or dropped by choosing another
// opponent) and entries taken back do not count.
TEST_F(Form1Test, ExitQuestionNamesUnsavedEntries) {
    // The two questions the table below chooses from; the expected buttons are derived from which
    // of the two applies.
    const QString plain = u"終了してよろしいですか？"_qs;
    const QString unsaved =
        u"保存されていない着手があります。\n記録しないで終了すると、その着手は消えます。\n"
        u"先に「着手記録」をしますか？"_qs;
    // Each case is something the user does after a game has been loaded, with the question that
    // leaving must then ask.
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        QString question;
    };
    // A left click places a stone or takes off the one already there, and a right click takes back
    // the last entry, as the cases use it.
    auto click = [](Form1& f, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(f.Picture1, b, {}, PixelOf(x, y));
    };
    const Case cases[] = {
        {"nothing entered", [](Form1&) {}, plain},
        {"a stone placed", [&](Form1& f) { click(f, 10, 10); }, unsaved},
        {"a saved stone taken off", [&](Form1& f) { click(f, 4, 4); }, unsaved}, // black 1
        {"placed, then saved",
         [&](Form1& f) {
             click(f, 10, 10);
             // Once saved, the entry is in the record, so the exit question is the plain one
             // again.
             QTest::mouseClick(f.Command1[1], Qt::LeftButton);
         },
         plain},
        {"placed, then taken back",
         [&](Form1& f) {
             click(f, 10, 10);
             click(f, 10, 10, Qt::RightButton);
         },
         plain},
        {"tried on the review screen",
         [&](Form1& f) {
             // Stones tried on the review screen cannot be saved, so they must not count as
             // unsaved.
             QTest::mouseClick(f.Label1[1], Qt::LeftButton);
             QTest::mouseClick(f.Command2[0], Qt::LeftButton); // 最終形
             click(f, 10, 10);
         },
         plain},
        {"placed, then another opponent chosen without recording",
         [&](Form1& f) {
             click(f, 10, 10);
             // Changing the opponent with an entry open raises a question of its own, and this
             // answer drops the entry.
             boxes.answers = {MsgAnswer::Discard};
             // setCurrentIndex changes the row without the activated signal, which a combo box
             // sends only for a choice by the user, so the signal is sent by hand on the next
             // line.
             f.Combo1->setCurrentIndex(1);
             Q_EMIT f.Combo1->activated(1);
         },
         plain},
    };
    // Two saved moves to start from; both opponents get the same game, so after a change of
    // opponent only the dropped entry makes the difference.
    const QString game = RecordText({u"2024/03/02, 0 , 1 , 33 ,黒"_qs, RecordLine(u"03-09-2024"_qs, 1, 4, 4),
                                     RecordLine(u"03-09-2024"_qs, 2, 16, 16)});
    for (const Case& c : cases) {
        for (bool frame : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (frame ? ", window frame" : ", menu item 終了"));
            // Written afresh each round, because one of the cases saves a third move into this
            // file.
            writeGame(u"山田"_qs, u"01"_qs, game);
            writeGame(u"鈴木"_qs, u"01"_qs, game);
            startShown();
            chooseOpponent(0);
            chooseGame(0);
            c.act(*form);
            // Taken after the case has acted, so it includes the case's own entries and can show
            // that Cancel kept them.
            const int row = form->board().currentRow();
            // Removes whatever the case itself asked, such as the question on changing the
            // opponent, so that exactly one box is left to count.
            boxes.shown.clear();
            boxes.answers = {MsgAnswer::Cancel};
            if (frame)
                EXPECT_FALSE(form->close());
            else
                QTest::mouseClick(form->Label1[7], Qt::LeftButton);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt, c.question);
            EXPECT_EQ(boxes.shown[0].title, u"終了の確認"_qs);
            // The plain question has two answers. The one about unsaved entries needs three, since
            // the user may save, drop them or stay.
            EXPECT_EQ(boxes.shown[0].buttons,
                      c.question == plain ? MsgButtons::OkCancel : MsgButtons::SaveDiscardCancel);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->board().currentRow(), row) << "Cancel keeps the entries";
        }
    }
}

TEST_F(Form1Test, ExitWithOkEndsTheProgramWithEveryWindow) {
    struct Case {
        const char* how;
        std::function<void(Form1&)> act;
    };
    const Case cases[] = {
        {"menu item 終了", [](Form1& f) { QTest::mouseClick(f.Label1[7], Qt::LeftButton); }},
        {"window frame", [](Form1& f) { f.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The boxes outlive a round of the loop, so the count of one at the end would otherwise
        // include the round before.
        boxes.shown.clear();
        start();
        form->show();
        // A second visible window that nobody closes by hand; it has to go when the program ends.
        QWidget otherWindow;
        otherWindow.show();
        boxes.answers = {MsgAnswer::Ok};
        EXPECT_EQ(RunUntilTheProgramEnds([&] { c.act(*form); }), 0);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(otherWindow.isVisible());
        // Ending the program closes the main window too, and that must not bring up the question a
        // second time.
        EXPECT_EQ(boxes.shown.size(), 1u) << "asked once";
    }
}

// Another window of the program with entries not saved: the user is asked first, because coming back
// reads the game again from its record. Cancel stays on the board with the entries (the answers are
// tried on every road in form1_unsaved_entries_test). Without unsaved entries nothing is asked.
TEST_F(Form1Test, LeavingForAnotherWindowWithUnsavedEntriesAsksFirst) {
    const QString game =
        RecordText({u"2024/03/02, 0 , 1 , 33 ,黒"_qs, RecordLine(u"03-09-2024"_qs, 1, 4, 4)});
    // Each of these items leads away from the board, and each must ask before it does anything
    // else.
    for (int item : {Form1::MenuRegister, Form1::MenuReply, Form1::MenuAddress, Form1::MenuArchive}) {
        SCOPED_TRACE(item);
        // The round before saved its extra move into the record, so the one-move game is written
        // again.
        writeGame(u"山田"_qs, u"01"_qs, game);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        QTest::mouseClick(form->Picture1, Qt::LeftButton, {}, PixelOf(16, 16));
        // Row 2 is the saved move and the stone just placed. If the click had missed, there would
        // be nothing unsaved to ask about.
        ASSERT_EQ(form->board().currentRow(), 2);

        boxes.shown.clear();
        boxes.answers = {MsgAnswer::Cancel};
        QTest::mouseClick(form->Label1[item], Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, u"保存されていない着手"_qs);
        EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"保存されていない着手があります。"_qs));
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::SaveDiscardCancel);
        EXPECT_EQ(form->board().currentRow(), 2) << "Cancel keeps the entry";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Goes through all top-level windows, hidden ones included, and allows only the main
        // window to be visible after Cancel.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(w == form.get() || !w->isVisible()) << "no other window opened";

        // Saved, the same item asks nothing.
        QTest::mouseClick(form->Command1[Form1::SaveMoves], Qt::LeftButton);
        boxes.shown.clear();
        QTest::mouseClick(form->Label1[item], Qt::LeftButton);
        // An item may have a question of its own, so only the one about unsaved entries is ruled
        // out. The test for an empty list comes first because there may be no box to look at.
        EXPECT_TRUE(boxes.shown.empty() || boxes.shown[0].title != u"保存されていない着手"_qs);
        form.reset();
    }
}

// A file with changes in the program's own text window: its question comes after the exit question, and
// its Cancel keeps the program running with the changes; OK ends the program.
TEST_F(Form1Test, ExitAsksTheOwnTextWindowAboutItsChanges) {
    home.write(u"用語.txt"_qs, u"ツケ\r\n"_qs);
    start();
    form->show();
    // The text window gets the same message boxes as the main window, so its question lands in the
    // same list, behind the exit question.
    TextFileWindow terms(boxes, home.file(u"用語.txt"_qs), u"理由"_qs);
    terms.show();
    // Typing into the text is what makes the window count as changed; loading the file alone would
    // give it nothing to ask.
    terms.Text->insertPlainText(u"ハネ"_qs);

    // Answers are used up in the order of the questions: OK for leaving the program, then Cancel
    // for losing the text.
    boxes.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    QTest::mouseClick(form->Label1[7], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].prompt, u"変更が保存されていません。保存せずに閉じますか？"_qs);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(terms.isVisible());
    EXPECT_TRUE(terms.Text->toPlainText().contains(u"ハネ"_qs));

    boxes.shown.clear();
    // The changes are still there after the Cancel, so both questions come again, and this time
    // both are agreed to.
    boxes.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    EXPECT_EQ(RunUntilTheProgramEnds([&] { QTest::mouseClick(form->Label1[7], Qt::LeftButton); }), 0);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(terms.isVisible());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Form1Test, GuideLabelExplainsTheMenuOnlyWhileTheGuideIsOn) {
    start();
    EXPECT_EQ(form->Label2->text(), QString()) << "empty at start";

    // The setting is changed in the shared state while the window runs, and the next mouse move
    // already has to follow it.
    state.ShowGuide = 1;
    MoveMouseOver(form->Label1[1]);
    EXPECT_EQ(form->Label2->text(), kMenuGuideTexts[1]);
    EXPECT_TRUE(form->Label2->text().endsWith(u"できます｡ "_qs));
    MoveMouseOver(form->Label1[7]);
    EXPECT_EQ(form->Label2->text(), u"「ルポラＶ３」を終了します。"_qs);

    // With the guide off the menu items write nothing, so the text of item 7 stays although the
    // mouse is now over item 0.
    state.ShowGuide = 0;
    MoveMouseOver(form->Label1[0]);
    EXPECT_EQ(form->Label2->text(), u"「ルポラＶ３」を終了します。"_qs)
        << "menu items leave the label as it was";

    // The game list behaves differently from the menu: with the guide off it replaces the text
    // with a hint on how to turn the guide on. The move goes to the viewport, where a list
    // receives its mouse events.
    MoveMouseOver(form->List2->viewport());
    EXPECT_EQ(form->Label2->text(),
              u"「登録」画面で操作ガイドにチェックを入れるとここに説明が表示されます。"_qs);
    state.ShowGuide = 1;
    MoveMouseOver(form->List2->viewport());
    EXPECT_EQ(form->Label2->text(), kGameListGuideText);
    EXPECT_TRUE(kGameListGuideText.startsWith(u"対局名リストです。"_qs));

    // "着手記録" names the folder this program keeps its records in.
    MoveMouseOver(form->Command1[Form1::SaveMoves]);
    // The path is built from this test's own folder with the platform's separators, so a fixed
    // path in the guide text would not match.
    EXPECT_TRUE(form->Label2->text().contains(
        u"「"_qs + QDir::toNativeSeparators(home.path() + u"/対局中棋譜/(対局者名)"_qs) + u"」"_qs))
        << form->Label2->text().toStdString();
}

// The games overview has a button of its own below the board (F2 still opens it), inside the window on a
// tall and on a short screen, clear of the board and of the 座標入力 entry.
TEST_F(Form1Test, TheOverviewButtonOpensTheGamesOverview) {
    // The board lies 16 pixels higher on the short screen, but the window is also 21 pixels lower,
    // so the room below the board has to be checked for both.
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        start(screen);
        EXPECT_EQ(form->OverviewButton->text(), u"対局一覧（F2）"_qs);
        const QRect button = form->OverviewButton->geometry();
        // The button's geometry is compared with the window's own rectangle, which starts at (0,
        // 0), so a button cut by any edge fails.
        EXPECT_TRUE(form->rect().contains(button)) << screen.height();
        EXPECT_FALSE(button.intersects(form->Picture1->geometry())) << screen.height();
        EXPECT_FALSE(button.intersects(form->PointEntry->geometry())) << screen.height();
        EXPECT_FALSE(form->PointEntry->geometry().intersects(form->Label2->geometry())) << screen.height();
        EXPECT_TRUE(form->rect().contains(form->PointEntry->geometry())) << screen.height();
    }
    // Started again because the loop above only lays the window out, while the click needs it
    // shown.
    startShown();
    QTest::mouseClick(form->OverviewButton, Qt::LeftButton);
    // Stops the test here if the click opened nothing, since the next line follows the pointer.
    ASSERT_NE(form->overviewWindow(), nullptr);
    EXPECT_TRUE(form->overviewWindow()->isVisible());
}
