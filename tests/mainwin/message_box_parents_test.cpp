// Each message box belongs to the window that asks, not to whichever window happens to be active (under
// Wayland often none, right after another window closed): the main window and the windows over it.
#include <QPushButton>
#include <QTest>
#include <functional>

#include "form1_fixture.h"
#include "registration/form2.h"

using namespace rupora;
using rupora::test::Form1Test;

TEST_F(Form1Test, EachMessageBoxBelongsToTheWindowThatAsks) {
    struct Asking {
        const char* what;
        std::function<const QObject*()> act; // what makes the window ask; the window
    };
    const Asking cases[] = {
        {"終了 on the main window",
         [this] {
             boxes.answers = {MsgAnswer::Cancel};
             QTest::mouseClick(form->Label1[Form1::MenuExit], Qt::LeftButton);
             return form.get();
         }},
        {"登録の実行 with nothing typed",
         [this] {
             QTest::mouseClick(form->Label1[Form1::MenuRegister], Qt::LeftButton);
             Form2* registration = form->registrationWindow();
             QTest::mouseClick(registration->Command1, Qt::LeftButton);
             return registration;
         }},
    };
    for (const Asking& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        boxes.shown.clear();
        const QObject* window = c.act();
        ASSERT_FALSE(boxes.shown.empty()) << "the window asked";
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.asker, window) << shown.prompt.toStdString();
        form.reset();
    }
}
