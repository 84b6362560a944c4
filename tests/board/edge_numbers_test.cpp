/*
 * Checks which caption and which number strips are chosen for a tall or a small screen; on a small
 * one the column numbers move from the top strip into the caption.
 */
#include "board/edge_numbers.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(EdgeNumbers, TallScreenShowsBothStripsOrNone) {
    EdgeNumbersLayout on = EdgeNumbers(true, 1, 1);
    EXPECT_EQ(on.caption, u"ルポラ Ｖ３．０"_qs);
    EXPECT_TRUE(on.showTopStrip);
    EXPECT_TRUE(on.showLeftStrip);
    EdgeNumbersLayout off = EdgeNumbers(true, 0, 0);
    EXPECT_EQ(off.caption, u"ルポラ Ｖ３．０"_qs);
    EXPECT_FALSE(off.showTopStrip);
    EXPECT_FALSE(off.showLeftStrip);
}

TEST(EdgeNumbers, SmallScreenPutsTheColumnNumbersIntoTheCaption) {
    const EdgeNumbersLayout wide = EdgeNumbers(false, 1, 0);
    EXPECT_EQ(
        wide.caption,
        u"   1      2      3      4      5      6      7      8      9     10     11    12    13     14    15     16    17     18    19"_qs);
    EXPECT_FALSE(wide.showTopStrip);
    EXPECT_TRUE(wide.showLeftStrip);
    // The second argument turns the numbers on. The third only picks the spacing here: 1 gives the
    // narrower caption, and with numbers off it changes nothing.
    EXPECT_EQ(
        EdgeNumbers(false, 1, 1).caption,
        u"   1    2    3     4    5     6    7     8     9    10   11   12   13   14   15    16   17   18   19"_qs);
    const EdgeNumbersLayout none = EdgeNumbers(false, 0, 1);
    EXPECT_EQ(none.caption, u"ルポラ Ｖ３．０"_qs);
    EXPECT_FALSE(none.showLeftStrip);
}
