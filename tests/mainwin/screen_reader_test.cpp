// What a screen reader is told, through Qt's accessibility: the events the program sends and the roles
// and names of the objects they are about (Orca reads a change of focus and a notification shown; it
// says nothing of a changed name or description from Qt 6.4, nor of controls inside an object with the
// role of a window's frame).
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "../support/accessible_events.h"
#include "address/form5.h"
#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "mainwin/typed_point_entry.h"
#include "reply/form4.h"
#include "secondary_windows.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class ScreenReaderTest : public Form1Test {
protected:
    // 山田's game whose next move, 7 (Black at ４・五), takes White's stone 2 at ４・四.
    void startOnTheGame() {
        const QString date = u"01-10-2024"_qs;
        writeGame(
            u"山田"_qs, u"第１局"_qs,
            RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs, RecordLine(date, 1, 3, 4),
                        RecordLine(date, 2, 4, 4), RecordLine(date, 3, 5, 4), RecordLine(date, 4, 16, 16),
                        RecordLine(date, 5, 4, 3), RecordLine(date, 6, 16, 4)}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static void press(QWidget* w, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w, key);
    }
};

// Every object under a window's interface: the objects a screen reader walks.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& into, int depth = 0) {
    if (!iface || depth > 30) return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->role() == QAccessible::Cell) continue; // the board's points
        into.push_back(child);
        Walk(child, into, depth + 1);
    }
}

} // namespace

// The board's points are cells of a table named 碁盤: each move of the keyboard cursor moves the focus to
// the point it comes to, named by the point and what stands there. A stone placed (from the board or
// 座標入力), the stones it takes off and a save are said in a notification wherever the focus is.
TEST_F(ScreenReaderTest, TheBoardSaysEachPointAndEachStonePlaced) {
    startOnTheGame();
    AccessibleEventLog log;
    PictureBox* board = form->Picture1;
    board->setFocus(Qt::TabFocusReason);
    press(board, Qt::Key_Left);
    ASSERT_FALSE(log.events.empty());
    const AccessibleEvent& moved = log.events.back();
    EXPECT_EQ(moved.type, QAccessible::Focus);
    EXPECT_EQ(moved.role, QAccessible::Cell);
    EXPECT_EQ(moved.name, u"９・十、空き"_qs);
    ASSERT_NE(moved.object->parent(), nullptr);
    EXPECT_EQ(moved.object->parent()->role(), QAccessible::Table);
    EXPECT_EQ(moved.object->parent()->text(QAccessible::Name), u"碁盤"_qs);
    EXPECT_TRUE(moved.object->state().focused);

    press(board, Qt::Key_Left, 5);
    press(board, Qt::Key_Up, 5);
    EXPECT_EQ(log.focused().mid(log.focused().size() - 2),
              (QStringList{u"４・六、空き"_qs, u"４・五、空き"_qs}));
    EXPECT_TRUE(log.notified().isEmpty()) << "a move of the cursor is said by the focus alone";
    press(board, Qt::Key_Up);
    EXPECT_EQ(log.focused().back(), u"４・四、2 番の石"_qs);
    press(board, Qt::Key_Down);

    press(board, Qt::Key_Return);
    ASSERT_EQ(log.notified().size(), 1);
    const QString placed = log.notified().back();
    EXPECT_TRUE(placed.startsWith(u"7 手目 黒 ４・五、"_qs)) << placed.toStdString();
    EXPECT_TRUE(placed.endsWith(u"。白 ４・四 を取りました"_qs)) << placed.toStdString();
    EXPECT_TRUE(placed.contains(form->board().moves()[7].text.trimmed()));

    form->PointEntry->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form->PointEntry, u"5-6"_qs);
    press(form->PointEntry, Qt::Key_Return);
    ASSERT_EQ(log.notified().size(), 2);
    EXPECT_TRUE(log.notified().back().startsWith(u"8 手目 白 ５・六"_qs))
        << log.notified().back().toStdString();

    form->Command1[Form1::SaveMoves]->setFocus(Qt::TabFocusReason);
    press(form->Command1[Form1::SaveMoves], Qt::Key_Return);
    EXPECT_EQ(log.notified().back(), u"8 手目までを記録しました"_qs);
    EXPECT_EQ(gameText(u"山田"_qs, u"第１局"_qs).count(u"\r\n"_qs), 10)
        << "header, 6 moves, 7, its taking-off, 8";
    EXPECT_TRUE(boxes.shown.empty());
}

// No object with the role of a window's frame stands between a window and its controls: a screen reader
// takes what lies inside one for another window and says nothing of it (the card windows' previews,
// the board colour window's panel were such frames).
TEST_F(ScreenReaderTest, NoFrameStandsBetweenAWindowAndItsControls) {
    startShown();
    std::vector<std::pair<const char*, QWidget*>> windows = {{"主画面", form.get()}};
    for (const WindowOpener& w : SecondaryWindowOpeners(*form)) {
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr) << w.name;
        windows.emplace_back(w.name, window);
    }
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        std::vector<QAccessibleInterface*> objects;
        Walk(QAccessible::queryAccessibleInterface(window), objects);
        EXPECT_GT(objects.size(), 5u);
        for (QAccessibleInterface* o : objects)
            EXPECT_NE(o->role(), QAccessible::Border)
                << (o->object() ? o->object()->metaObject()->className() : "?") << " "
                << o->text(QAccessible::Name).toStdString();
    }
}

// The reply window's レイアウトへ / 入力へ says the mode it changed to.
TEST_F(ScreenReaderTest, TheReplyWindowSaysItsModeChange) {
    startShown();
    form->Label1_Click(Form1::MenuReply);
    Form4* reply = form->replyWindow();
    ASSERT_NE(reply, nullptr);
    AccessibleEventLog log;
    QTest::mouseClick(reply->Command7, Qt::LeftButton);
    QTest::mouseClick(reply->Command7, Qt::LeftButton);
    EXPECT_EQ(log.notified(), (QStringList{u"入力へ ボタン。文字入力はできません。"_qs,
                                           u"レイアウトへ ボタン。文字入力ができます。"_qs}));
}

// A drop-down list is named by its caption and has its chosen entry as its value (Qt names it by the
// entry under Linux); the fields inside the phrase lists are named; a list of the card windows and the
// overview's table move the focus on to their current entry when they take it.
TEST_F(ScreenReaderTest, ListsAreNamedByTheirCaptionAndReadTheirEntry) {
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs}));
    startShown();
    form->Label1_Click(Form1::MenuRegister);
    Form2* registration = form->registrationWindow();
    form->ShowGamesOverview();
    GamesOverview* overview = form->overviewWindow();
    ASSERT_TRUE(registration && overview);
    struct Case {
        const char* what;
        QComboBox* list;
        const char16_t* name;
    };
    const Case cases[] = {
        {"main window", form->Combo1, u"対局者"},
        {"registration", registration->DisplaySize, u"画面の大きさ"},
        {"overview, import", overview->ImportOpponent, u"読み込み先"},
        {"overview, colour", overview->ImportColour, u"自分"},
        {"overview, bulk export", overview->BulkExportOpponent, u"対局者"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.list->count(), 0);
        c.list->setCurrentIndex(c.list->count() - 1);
        if (c.list->isEditable()) {
            // A list the user may type into (読み込み先 takes a new opponent) is read as its field.
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(c.list->lineEdit());
            EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf16(c.name));
            ASSERT_NE(field->textInterface(), nullptr);
            EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()),
                      c.list->currentText());
            continue;
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.list);
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf16(c.name));
        EXPECT_EQ(a->text(QAccessible::Value), c.list->currentText());
        ASSERT_NE(a->textInterface(), nullptr) << "Orca reads a drop-down list's value from its text";
        EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), c.list->currentText());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Combo2->lineEdit())->text(QAccessible::Name),
              u"着手の説明"_qs);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Combo3->lineEdit())->text(QAccessible::Name),
              u"用語"_qs);

    AccessibleEventLog log;
    form->ShowGamesOverview();
    overview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(overview));
    overview->Table->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&log] { return !log.events.empty(); }))
        << "the table's first row is read when it takes the focus";
    EXPECT_EQ(log.events.back().type, QAccessible::Focus);
    EXPECT_EQ(log.events.back().name, u"山田"_qs);
    form->Label1_Click(Form1::MenuReply);
    Form4* reply = form->replyWindow();
    ASSERT_NE(reply, nullptr);
    reply->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reply));
    for (QListWidget* list : {reply->List1, reply->List3}) {
        reply->Text1->setFocus(Qt::TabFocusReason);
        log.clear();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&log] { return !log.events.empty(); }));
        EXPECT_EQ(log.events.back().name, list->currentItem()->text());
    }
}
