// The windows over the main window act, with it, as one window, whatever the desktop does with their
// places (under Wayland a program cannot place its windows): while one is shown the main window takes no
// input, one shows at a time, and leaving comes back to the main window with nothing left above it.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "form1_fixture.h"
#include "secondary_windows.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class OneWindowTest : public Form1Test {
protected:
    // The program's windows on the screen, the main window's title first.
    static QStringList ShownWindows() {
        QStringList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w->windowTitle();
        shown.sort();
        return shown;
    }
};

} // namespace

TEST_F(OneWindowTest, TheMainWindowTakesNoInputWhileAWindowLiesOverIt) {
    writeGame(u"本因坊"_qs, u"01"_qs, QString());
    startShown();
    const QStringList alone = ShownWindows();
    for (const auto& w : SecondaryWindowOpeners(*form)) {
        SCOPED_TRACE(w.name);
        QWidget* window = w.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QStringList open = ShownWindows();
        // The menu's 消去 and 返信 would each open their window over this one, by the mouse or by Alt and
        // the item's number; the events go the way the desktop's go, through the main window.
        for (int item : {Form1::MenuArchive, Form1::MenuReply}) {
            const QPoint middle = form->Label1[item]->mapTo(form.get(), form->Label1[item]->rect().center());
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, middle);
            QTest::keyClick(form->windowHandle(), Qt::Key(Qt::Key_1 + item - Form1::MenuRecording),
                            Qt::AltModifier);
        }
        EXPECT_EQ(ShownWindows(), open);
        EXPECT_TRUE(window->isVisible());

        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(ShownWindows(), alone) << "nothing stays above the main window";
    }
}

// The reply and address windows open each other: the one left is hidden, so that 戻　る of the other
// comes back to the main window, not to a card window still lying above it.
TEST_F(OneWindowTest, TheCardWindowsHandOverToEachOther) {
    writeGame(u"本因坊"_qs, u"01"_qs, QString());
    startShown();
    const QStringList alone = ShownWindows();
    QTest::mouseClick(form->Label1[Form1::MenuReply], Qt::LeftButton);
    Form4* reply = form->replyWindow();
    QTest::mouseClick(reply->Command6, Qt::LeftButton); // 宛名画面へ
    Form5* address = form->addressWindow();
    ASSERT_NE(address, nullptr);
    EXPECT_TRUE(address->isVisible());
    EXPECT_FALSE(reply->isVisible());
    QTest::mouseClick(address->Command7, Qt::LeftButton); // 返信画面へ
    EXPECT_TRUE(reply->isVisible());
    EXPECT_FALSE(address->isVisible());
    QTest::mouseClick(reply->Command6, Qt::LeftButton);
    QTest::mouseClick(address->Command6, Qt::LeftButton); // 戻　る
    EXPECT_EQ(ShownWindows(), alone);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}
