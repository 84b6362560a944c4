// A caption too wide for its button gets the largest quarter-point size that fits, never below the
// smallest allowed; a caption that fits keeps its font.
#include "window_kit/fit_text.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "drawing/painter_surface.h"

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

namespace {

int ContentsHeight(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).height();
}

int LinesHeight(const QPushButton& button) {
    return 2 * button.fontMetrics().height();
}

} // namespace

// A caption of two lines in a button too low for them gets the largest quarter-point size whose lines fit
// its contents; a button high enough keeps the font. (A large size in a low button stands for a font
// whose lines are tall, as Noto CJK's are.)
TEST(FitCaptionLines, LargestQuarterPointSizeWhoseLinesFit) {
    struct Lines {
        int height;
        double points; // 0: smaller than 14, the largest that fits
    };
    for (const Lines c : {Lines{80, 14}, Lines{37, 0}, Lines{8, 7}}) {
        SCOPED_TRACE(c.height);
        QPushButton button(u"「ネトラ」へ\n棋譜データコピー"_qs);
        button.setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 14, true}));
        button.resize(200, c.height);
        FitCaptionLines(&button);
        const double points = button.font().pointSizeF();
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(points, c.points);
            continue;
        }
        EXPECT_LT(points, 14);
        EXPECT_LE(LinesHeight(button), ContentsHeight(button)) << "the lines fit";
        QFont larger = button.font();
        larger.setPointSizeF(points + 0.25);
        button.setFont(larger);
        EXPECT_GT(LinesHeight(button), ContentsHeight(button)) << "a quarter point more does not";
    }
}

// A short list of entries shows every row whatever the font's line height; a list high enough keeps its
// size.
TEST(ShowEveryRow, AShortListGrowsToItsRows) {
    for (const int height : {40, 300}) {
        SCOPED_TRACE(height);
        QListWidget list;
        list.setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 20, false}));
        list.addItems({u"本日発信"_qs, u"明日発信"_qs});
        list.resize(120, height);
        list.show();
        ShowEveryRow(&list);
        QCoreApplication::processEvents();
        EXPECT_LE(list.visualItemRect(list.item(1)).bottom(), list.viewport()->height() - 1)
            << "the last row in sight";
        if (height == 300) {
            EXPECT_EQ(list.height(), 300);
        }
        if (height == 40) {
            EXPECT_GT(list.height(), 40) << "two rows of 20 points do not fit 40 pixels";
        }
    }
}

TEST(FitCaption, AHiddenButtonIsFittedWhenFirstShown) {
    QWidget panel;
    panel.resize(200, 100);
    auto* button = new QPushButton(u"記録済み棋譜データの変更"_qs, &panel);
    button->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false}));
    button->setGeometry(0, 0, 90, 24);
    FitCaptionWhenShown(button);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9) << "nothing is measured before it is shown";

    QPushButton reference(button->text());
    reference.setFont(button->font());
    reference.resize(button->size());
    FitCaption(&reference);
    ASSERT_LT(reference.font().pointSizeF(), 9);

    panel.show();
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), reference.font().pointSizeF());
    // Shown again, it keeps what it was given.
    panel.hide();
    button->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false}));
    panel.show();
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9);

    auto* shown = new QPushButton(button->text(), &panel);
    shown->setFont(button->font());
    shown->setGeometry(0, 30, 90, 24);
    shown->show();
    FitCaptionWhenShown(shown);
    EXPECT_DOUBLE_EQ(shown->font().pointSizeF(), reference.font().pointSizeF()) << "a shown one at once";
}
