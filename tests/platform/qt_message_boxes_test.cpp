#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "support/fakes.h"

using namespace rupora;

namespace {

// `show` hands back only an answer, so the box is looked up among the application's top-level
// widgets. The visibility test passes over a box that exists but is not on screen, and null means
// none is open yet.
QMessageBox* OpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Once the box is open, `act` looks at it and answers it.
void WhenBoxOpens(std::function<void(QMessageBox*)> act, int triesLeft = 200) {
    QTimer::singleShot(10, [act, triesLeft] {
        if (QMessageBox* box = OpenBox()) return act(box);
        if (triesLeft > 0) return WhenBoxOpens(act, triesLeft - 1);
        ADD_FAILURE() << "no message box opened";
    });
}

} // namespace

TEST(QtMessageBoxes, ShowsPromptTitleIconAndJapaneseButtons) {
    QtMessageBoxes boxes;
    QString text, title, ok, cancel;
    QMessageBox::Icon icon{};
    int buttons = 0;
    WhenBoxOpens([&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        ok = box->button(QMessageBox::Ok)->text();
        cancel = box->button(QMessageBox::Cancel)->text();
        // The click comes last, after every property has been read, because it ends the box.
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(boxes.show(QStringLiteral("終了してよろしいですか？"), QStringLiteral("終了の確認"),
                         MsgButtons::OkCancel, MsgIcon::Warning),
              MsgAnswer::Cancel);
    EXPECT_EQ(text, QStringLiteral("終了してよろしいですか？"));
    EXPECT_EQ(title, QStringLiteral("終了の確認"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(ok, QStringLiteral("OK"));
    EXPECT_EQ(cancel, QStringLiteral("キャンセル"));
}

// A short prompt under a longer title: the box leaves the frame room for the whole title, centred, beside
// its minimise, maximise and close buttons (Qt's Wayland frame draws all three, each over 20 pixels wide).
TEST(QtMessageBoxes, IsWideEnoughForItsTitle) {
    QtMessageBoxes boxes;
    int width = 0;
    int titleWidth = 0;
    WhenBoxOpens([&](QMessageBox* box) {
        QFont bold = box->font();
        bold.setBold(true);
        // QFontInfo gives the pixel size actually in use, even when the font was set in points. A
        // font under 14 pixels is measured at 14, so 12 counts as 14 while 18 stays 18.
        bold.setPixelSize(std::max(14, QFontInfo(bold).pixelSize()));
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    // The one-character prompt needs hardly any width, so the text cannot make the box wide enough
    // by itself.
    boxes.show(QStringLiteral("可"), QStringLiteral("データフォルダの確認"), MsgButtons::Ok, MsgIcon::None);
    // Three buttons at 24 pixels take 72, and a centred title needs that much free on both sides,
    // hence 144. A title 150 pixels wide therefore asks for a box of at least 294.
    EXPECT_GE(width, titleWidth + 2 * 3 * 24);
}

// An outcome of hundreds of lines: the box stays on the screen with its buttons, the prompt scrolls
// inside it, whole.
TEST(QtMessageBoxes, ALongPromptScrollsInsideABoxThatFitsTheScreen) {
    QStringList lines{QStringLiteral("300 個のファイルを書き込めませんでした。")};
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("対局中棋譜/山田/第%1局.txt: ディスクの空きがありません").arg(i);
    const QString prompt = lines.join(u'\n');
    QRect box, screen;
    QString text, scrolled;
    bool okShown = false;
    WhenBoxOpens([&](QMessageBox* b) {
        box = b->frameGeometry();
        screen = b->screen()->availableGeometry();
        text = b->text();
        if (auto* area = b->findChild<QScrollArea*>())
            if (auto* label = qobject_cast<QLabel*>(area->widget())) scrolled = label->text();
        okShown = b->button(QMessageBox::Ok)->isVisible() &&
                  b->rect().contains(b->button(QMessageBox::Ok)->geometry());
        b->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        QtMessageBoxes().show(prompt, QStringLiteral("データの取り込み"), MsgButtons::Ok, MsgIcon::Warning),
        MsgAnswer::Ok);
    EXPECT_LE(box.height(), screen.height());
    EXPECT_LE(box.width(), screen.width());
    EXPECT_EQ(text, prompt);
    EXPECT_EQ(scrolled, prompt);
    EXPECT_TRUE(okShown);
}

TEST(QtMessageBoxes, AnswersAsTheUserLeavesTheBox) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        std::function<void(QMessageBox*)> act;
        MsgAnswer expected;
    };
    const auto clickOk = [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); };
    const auto clickCancel = [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); };
    const auto escape = [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); };
    const auto enter = [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); };
    const auto clickNamed = [](const char16_t* caption) {
        return [caption](QMessageBox* b) {
            for (QAbstractButton* button : b->buttons())
                if (button->text() == QString::fromUtf16(caption)) return button->click();
            ADD_FAILURE() << "no button " << QString::fromUtf16(caption).toStdString();
            b->reject();
        };
    };
    const Case cases[] = {
        {"OK of OK/Cancel", MsgButtons::OkCancel, clickOk, MsgAnswer::Ok},
        {"Cancel", MsgButtons::OkCancel, clickCancel, MsgAnswer::Cancel},
        {"Escape on OK/Cancel", MsgButtons::OkCancel, escape, MsgAnswer::Cancel},
        {"Enter takes the default OK", MsgButtons::OkCancel, enter, MsgAnswer::Ok},
        {"Escape on OK alone", MsgButtons::Ok, escape, MsgAnswer::Ok},
        {"Enter on a deleting question takes its default Cancel", MsgButtons::OkCancelSafe, enter,
         MsgAnswer::Cancel},
        {"OK of a deleting question", MsgButtons::OkCancelSafe, clickOk, MsgAnswer::Ok},
        {"Enter on a page that does not fit makes it fit", MsgButtons::FitAsIsCancel, enter, MsgAnswer::Fit},
        {"このまま印字", MsgButtons::FitWrapAsIsCancel, clickNamed(u"このまま印字"), MsgAnswer::Ok},
        {"行を分けて印字", MsgButtons::FitWrapAsIsCancel, clickNamed(u"行を分けて印字"), MsgAnswer::Wrap},
        {"Escape on a page that does not fit", MsgButtons::FitWrapAsIsCancel, escape, MsgAnswer::Cancel},
    };
    QtMessageBoxes boxes;
    for (const Case& c : cases) {
        WhenBoxOpens(c.act);
        EXPECT_EQ(boxes.show(QStringLiteral("確認"), QStringLiteral("題"), c.buttons), c.expected) << c.name;
    }
}

TEST(QtMessageBoxes, OpensOverTheActiveWindowWithoutIconWhenNoneIsAsked) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QWidget* parent = nullptr;
    // Starts at a value the box should not have, so the NoIcon expected below can only come from
    // the callback.
    QMessageBox::Icon icon = QMessageBox::Critical;
    int buttons = 0;
    WhenBoxOpens([&](QMessageBox* box) {
        parent = box->parentWidget();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // Buttons and icon are left out here, so the expectations below pin the default arguments: OK
    // alone and no icon.
    EXPECT_EQ(QtMessageBoxes().show(QStringLiteral("保存しました。"), QStringLiteral("保存")), MsgAnswer::Ok);
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

// Asked from code without a window while no window is active (under Wayland, right after another window
// or box closed): the box opens over the window in front, the one modal to the main window, which is its
// transient parent for the compositor to centre it over.
TEST(QtMessageBoxes, OpensOverTheWindowInFrontWhenNoneIsActive) {
    QWidget main;
    main.show();
    QWidget over(&main, Qt::Window);
    over.setWindowModality(Qt::WindowModal);
    over.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* parent = nullptr;
    QWindow* transient = nullptr;
    WhenBoxOpens([&](QMessageBox* box) {
        parent = box->parentWidget();
        transient = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().show(QStringLiteral("保存できませんでした。"), QStringLiteral("保存"));
    EXPECT_EQ(parent, &over);
    ASSERT_NE(over.windowHandle(), nullptr);
    EXPECT_EQ(transient, over.windowHandle());
}

// Entries not yet saved: three answers, and neither Enter nor Esc nor the frame throws them away. Enter
// goes where the keyboard focus is when the box opens, as the user's key does.
TEST(QtMessageBoxes, TheQuestionAboutUnsavedEntriesKeepsThemOnEnterEscAndTheFrame) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> act;
        MsgAnswer expected;
    };
    // Buttons are found by caption, so the same helper serves all three answers. Keeping the bare
    // pointer is enough because the captions are string literals, which live as long as the
    // program.
    const auto click = [](const char16_t* caption) {
        return [caption](QMessageBox* b) {
            for (QAbstractButton* button : b->buttons())
                if (button->text() == QString::fromUtf16(caption)) return button->click();
            ADD_FAILURE() << "no button " << QString::fromUtf16(caption).toStdString();
        };
    };
    const auto key = [](Qt::Key k) {
        return [k](QMessageBox* b) { QTest::keyClick(b->focusWidget() ? b->focusWidget() : b, k); };
    };
    const Case cases[] = {
        {"着手記録する", click(u"着手記録する"), MsgAnswer::Save},
        {"記録しない", click(u"記録しない"), MsgAnswer::Discard},
        {"キャンセル", click(u"キャンセル"), MsgAnswer::Cancel},
        {"Enter", key(Qt::Key_Return), MsgAnswer::Save},
        {"Enter of the keypad", key(Qt::Key_Enter), MsgAnswer::Save},
        {"Escape", key(Qt::Key_Escape), MsgAnswer::Cancel},
        {"the frame's close button", [](QMessageBox* b) { b->close(); }, MsgAnswer::Cancel},
    };
    QtMessageBoxes boxes;
    for (const Case& c : cases) {
        QStringList captions;
        QString defaultCaption, escapeCaption;
        WhenBoxOpens([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            // A missing default button becomes an empty string, which fails the comparison below
            // instead of dereferencing null.
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeCaption = box->escapeButton() ? box->escapeButton()->text() : QString();
            c.act(box);
        });
        EXPECT_EQ(boxes.show(QStringLiteral("保存されていない着手があります。"), QStringLiteral("題"),
                             MsgButtons::SaveDiscardCancel),
                  c.expected)
            << c.name;
        // Sorting makes the check independent of the order in which the box lists its buttons. The
        // expected list is in code-unit order of the first characters: U+30AD, U+7740, U+8A18.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("キャンセル"), QStringLiteral("着手記録する"),
                                         QStringLiteral("記録しない")}))
            << c.name;
        EXPECT_EQ(defaultCaption, QStringLiteral("着手記録する")) << c.name;
        EXPECT_EQ(escapeCaption, QStringLiteral("キャンセル")) << c.name;
    }
}

// The fake answers as Enter does on the real box when the test gives no answer.
TEST(FakeMessageBoxes, AnswersWithTheDefaultButtonWhenNoAnswerIsLeft) {
    FakeMessageBoxes fake;
    // No answers are queued in the fake, so each call falls back to the default for its button
    // set.
    for (MsgButtons buttons : {MsgButtons::Ok, MsgButtons::OkCancel, MsgButtons::OkPdfCancel})
        EXPECT_EQ(fake.show(QStringLiteral("問"), QStringLiteral("題"), buttons, MsgIcon::None),
                  MsgAnswer::Ok);
    EXPECT_EQ(
        fake.show(QStringLiteral("問"), QStringLiteral("題"), MsgButtons::SaveDiscardCancel, MsgIcon::None),
        MsgAnswer::Save);
}

// The box belongs to the window that asks, whichever window is active (without an asker, to the active
// one: above).
TEST(QtMessageBoxes, TheBoxBelongsToTheWindowThatAsks) {
    QWidget asking, other;
    // A child widget, owned and deleted by `asking`. It stands for a control inside the window
    // that asks.
    QWidget* field = new QWidget(&asking);
    asking.show();
    other.show();
    // Making the other window active tells the two rules apart: a box that simply took the active
    // window would get `other` as its parent.
    QApplication::setActiveWindow(&other);
    QWidget* parent = nullptr;
    WhenBoxOpens([&](QMessageBox* box) {
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // The asker passed is the child, yet the parent expected is its top-level window.
    QtMessageBoxes().show(QStringLiteral("保存しました。"), QStringLiteral("保存"), MsgButtons::Ok,
                          MsgIcon::None, field);
    EXPECT_EQ(parent, &asking);
}

// A question that deletes or throws something away opens with キャンセル as the default button and with
// the focus on it: a stray Enter or Space loses nothing.
TEST(QtMessageBoxes, ADeletingQuestionOpensWithCancelChosen) {
    QString defaultCaption, focusCaption;
    MsgAnswer spaced = MsgAnswer::Ok;
    WhenBoxOpens([&](QMessageBox* box) {
        defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
        auto* focused = qobject_cast<QAbstractButton*>(box->focusWidget());
        focusCaption = focused ? focused->text() : QString();
        // Space presses the button that has the focus, whichever is the default, so this checks
        // the focus separately from the default button.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space);
    });
    spaced = QtMessageBoxes().show(QStringLiteral("山田 さんの 01 局を消去します。よろしいですか？"),
                                   QStringLiteral("棋譜データ消去の確認"), MsgButtons::OkCancelSafe);
    EXPECT_EQ(defaultCaption, QStringLiteral("キャンセル"));
    EXPECT_EQ(focusCaption, QStringLiteral("キャンセル"));
    EXPECT_EQ(spaced, MsgAnswer::Cancel);
}

// "再表示"'s question: "戻す" on Enter, キャンセル on Esc and the frame.
TEST(QtMessageBoxes, TheRevertQuestionGoesBackOnEnterAndStaysOnEscape) {
    const std::pair<Qt::Key, MsgAnswer> cases[] = {{Qt::Key_Return, MsgAnswer::Ok},
                                                   {Qt::Key_Escape, MsgAnswer::Cancel}};
    for (const auto& [key, expected] : cases) {
        QStringList captions;
        WhenBoxOpens([&, key = key](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        });
        EXPECT_EQ(
            QtMessageBoxes().show(QStringLiteral("記録していない 2 手を消して、記録した最終形に戻します。"),
                                  QStringLiteral("再表示"), MsgButtons::RevertCancel),
            expected);
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("キャンセル"), QStringLiteral("戻す")}));
    }
}

// However the box is left, the keyboard goes back to the window that asked, to the control that had it,
// without waiting for the desktop: keys typed right after the box reach that control (the offscreen
// platform, like an X server without a window manager, makes no window active by itself).
TEST(QtMessageBoxes, TheAskingWindowHasTheKeyboardAgainOnceTheBoxIsLeft) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        std::function<void(QMessageBox*)> leave;
        bool otherWindowActive;
    };
    const auto key = [](Qt::Key k) {
        return [k](QMessageBox* b) { QTest::keyClick(b->focusWidget() ? b->focusWidget() : b, k); };
    };
    const auto clickLast = [](QMessageBox* b) { b->buttons().constLast()->click(); };
    const Case cases[] = {
        {"Enter", MsgButtons::Ok, key(Qt::Key_Return), false},
        {"Esc", MsgButtons::OkCancel, key(Qt::Key_Escape), false},
        {"a click", MsgButtons::SaveDiscardCancel, clickLast, false},
        {"the frame's close button", MsgButtons::OkCancelSafe, [](QMessageBox* b) { b->close(); }, false},
        {"Enter, asked while another window was active", MsgButtons::Ok, key(Qt::Key_Return), true},
    };
    QWidget asking, other;
    new QLineEdit(&asking); // where the window's focus would go on its own
    auto* second = new QLineEdit(&asking);
    second->move(0, 40);
    asking.show();
    other.show();
    for (const Case& c : cases) {
        QApplication::setActiveWindow(c.otherWindowActive ? &other : &asking);
        second->setFocus();
        WhenBoxOpens(c.leave);
        QtMessageBoxes().show(QStringLiteral("対局を選択してください。"), QStringLiteral("着手記録"),
                              c.buttons, MsgIcon::None, second);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &asking) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), second) << c.name;
    }
}
