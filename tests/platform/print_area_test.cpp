// The lines of the question asked before a page that does not fit is printed.
#include "printing/print_area.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

// Of many parts past the printable area, the ten that run farthest are named in the page's order with how
// far on each side; the rest are counted, with the farthest of them.
TEST(PrintArea, TheFarthestPartsAreNamedAndTheOthersCounted) {
    std::vector<PartPast> past;
    for (int i = 0; i < 14; ++i)
        past.push_back({QStringLiteral("%1行目").arg(i + 1), i, 0.6 * 56.7, 0, 0, 0});
    past[12].bottom = 12 * 56.7;
    past[13].bottom = 6.1 * 56.7;
    past[3].right = 18.3 * 56.7;
    const QStringList lines = PastLines(past, u"行"_qs);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], u"・1行目：左へ 0.6 ミリ"_qs);
    EXPECT_EQ(lines[1], u"・2行目：左へ 0.6 ミリ"_qs);
    EXPECT_EQ(lines[3], u"・4行目：左へ 0.6 ミリ、右へ 18.3 ミリ"_qs);
    EXPECT_EQ(lines[8], u"・13行目：下へ 12.0 ミリ、左へ 0.6 ミリ"_qs);
    EXPECT_EQ(lines[9], u"・14行目：下へ 6.1 ミリ、左へ 0.6 ミリ"_qs);
    EXPECT_EQ(lines[10], u"・ほかに 4 行（どれも 0.6 ミリまで）"_qs);
}

TEST(PrintArea, ThePrintersMarginsAreSaidOnceAndNotForAWholePage) {
    const QRectF card(0, 0, 5670, 8390);
    EXPECT_EQ(
        PrintableLimits(card.adjusted(221, 261, -232, -249), card, u"はがき"_qs),
        u"このプリンタは、はがきの端から上 4.6、下 4.4、左 3.9、右 4.1 ミリの所には印字できません。"_qs);
    EXPECT_EQ(PrintableLimits(card, card, u"はがき"_qs), QString());
}
