// The bars across the windows (colours, print position, reply margins) are reached by Tab, and their
// arrow keys go the way their arrow buttons do.
#include "window_kit/across_bar.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rupora;

TEST(AcrossBar, TabReachesItAndTheLeftKeyLowersTheValue) {
    QWidget window;
    auto* before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    auto* bar = new AcrossBar(&window);
    bar->setRange(0, 10);
    bar->setValue(5);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus()) << "Tab moves onto the bar";
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 4);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), 6);
}
