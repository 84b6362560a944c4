/*
 * Checks the label texts that ShowGameHeaderTexts builds from the values of a record's header.
 */
#include "store/game_header.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(GameHeader, ThreeLabels) {
    const GameHeaderTexts t =
        ShowGameHeaderTexts(u"第１局"_qs, u"山田"_qs, u"黒"_qs, u"2002/07/13"_qs, 1, 31);
    EXPECT_EQ(t.game, u"第１局 (黒) 02/7/13"_qs);
    EXPECT_EQ(t.opponent, u"(白) 山田"_qs);
    EXPECT_EQ(t.terms, u"互先 ［コミ黒５目半］"_qs);

    // A blank date leaves nothing behind the colour, the opponent gets the other colour, and 5
    // gives four stones.
    const GameHeaderTexts w = ShowGameHeaderTexts(u"g"_qs, u"o"_qs, u"白"_qs, u"          "_qs, 5, 0);
    EXPECT_EQ(w.game, u"g (白)"_qs);
    EXPECT_EQ(w.opponent, u"(黒) o"_qs);
    EXPECT_EQ(w.terms, u"４子 ［］"_qs) << "a damaged komi code shows an empty name";
}
