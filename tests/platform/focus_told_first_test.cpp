// A field reached by Tab is told focused to assistive technology before its caret and selection: the
// events Qt sends on its way to the AT-SPI bridge, as Qt sends them when a line edit takes the focus
// (its focus-in first, where it selects its text, and its focus told after).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "access/focus_told_first.h"

using namespace rupora;

namespace {

struct Passed {
    QAccessible::Event type;
    QObject* object;
};

} // namespace

TEST(FocusToldFirst, TheFocusIsToldBeforeTheCaretOfTheFieldThatTookIt) {
    QWidget window;
    auto* name = new QLineEdit(u"東京都"_qs, &window);
    auto* other = new QLineEdit(&window);
    std::vector<Passed> passed;
    FocusToldFirst order([&passed](QAccessibleEvent* e) { passed.push_back({e->type(), e->object()}); });
    QAccessibleTextCursorEvent caret(name, 3);
    QAccessibleTextSelectionEvent selection(name, 0, 3);
    QAccessibleEvent focus(name, QAccessible::Focus);
    QAccessibleTextCursorEvent otherCaret(other, 0);

    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(name, &focusIn);
    for (QAccessibleEvent* e :
         {static_cast<QAccessibleEvent*>(&caret), static_cast<QAccessibleEvent*>(&otherCaret),
          static_cast<QAccessibleEvent*>(&selection), &focus, static_cast<QAccessibleEvent*>(&caret)})
        order.pass(e);
    ASSERT_EQ(passed.size(), 3u);
    EXPECT_EQ(passed[0].object, other) << "another control's events pass";
    EXPECT_EQ(passed[1].type, QAccessible::Focus);
    EXPECT_EQ(passed[2].type, QAccessible::TextCaretMoved) << "once the focus is told, the caret passes";

    // A focus Qt does not tell holds nothing back after the event loop's turn.
    passed.clear();
    QApplication::sendEvent(other, &focusIn);
    QTest::qWait(0);
    order.pass(&otherCaret);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0].type, QAccessible::TextCaretMoved);
}
