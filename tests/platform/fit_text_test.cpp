// A caption too wide for its button gets the largest quarter-point size that fits, never below the
// smallest allowed; a caption that fits keeps its font.
#include "platform/fit_text.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/painter_surface.h"

using namespace rupora;

namespace {

struct Case {
    const char16_t* caption;
    int width;
    double smallest;
    bool shrinks;
};

// The size the caption ends with when every quarter point below the start is tried in turn.
double SteppedDown(QPushButton& button, double start, double smallest) {
    QFont font = button.font();
    for (double points = start;; points -= 0.25) {
        font.setPointSizeF(points);
        button.setFont(font);
        if (button.fontMetrics().horizontalAdvance(button.text()) <= CaptionRoom(&button) ||
            points - 0.25 < smallest)
            return points;
    }
}

} // namespace

TEST(FitCaption, LargestQuarterPointSizeThatFits) {
    const Case cases[] = {
        {u"再表示", 200, 7, false},                 // fits: unchanged
        {u"終局後計算", 58, 7, true},               // a little too wide
        {u"記録済み棋譜データの変更", 90, 7, true}, // much too wide
        {u"記録済み棋譜データの変更", 30, 7, true}, // cannot fit: the smallest size
        {u"指定以降", 52, 8.5, true},               // a higher floor
    };
    for (const Case& c : cases) {
        QPushButton button(QString::fromUtf16(c.caption));
        button.setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false}));
        button.resize(c.width, 24);
        QPushButton reference(button.text());
        reference.setFont(button.font());
        reference.resize(button.size());
        const double expected = SteppedDown(reference, 9, c.smallest);

        ASSERT_EQ(expected < 9, c.shrinks) << c.width << " " << expected;

        FitCaption(&button, c.smallest);
        EXPECT_DOUBLE_EQ(button.font().pointSizeF(), expected) << c.width;
        EXPECT_GE(button.font().pointSizeF(), c.smallest);
    }
}
