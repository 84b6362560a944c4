// The board colour window's preview board, call by call, in twips.
#include <gtest/gtest.h>

#include "review_print/board_colour_preview.h"
#include "support/fakes.h"

using namespace rupora;

TEST(BoardColourPreview, GridAndStarPointsOfTheMainBoardOnTheMixedColour) {
    RecordingSurface picture;
    DrawBoardColourPreview(picture, Colour{255, 255, 0});

    // An assertion rather than an expectation, because the indexing and slicing below rely on this
    // count.
    ASSERT_EQ(picture.calls.size(), 2 + 9 + 38);
    EXPECT_EQ(picture.calls[0], u"clear 255,255,0"_qs);
    EXPECT_EQ(picture.calls[1], u"fillRect 0 0 8594 8595 255,255,0"_qs) << "the whole picture";
    QStringList stars;
    for (int a : {1597, 4297, 6997})
        for (int b : {1597, 4297, 6997})
            stars << u"circle %1 %2 32 outline 0,0,0 fill 0,0,0"_qs.arg(a).arg(b);
    EXPECT_EQ(picture.calls.mid(2, 9), stars) << "star points on 4, 10 and 16 of both axes, radius 32";
    QStringList lines;
    // Nineteen steps of 450 twips about the middle line at 4297: -9 gives 247 and 9 gives 8347. A
    // step adds one horizontal line, then one vertical, and this order counts because whole lists
    // are compared.
    for (int a = -9; a <= 9; ++a) {
        const int p = 4297 + 450 * a;
        lines << u"line 247 %1 8347 %1 0,0,0 pen 1"_qs.arg(p) << u"line %1 247 %1 8347 0,0,0 pen 1"_qs.arg(p);
    }
    EXPECT_EQ(picture.calls.mid(11), lines) << "the lines run from 247 to 8347";
}
