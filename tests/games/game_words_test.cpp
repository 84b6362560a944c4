// How the messages and the results log name a game: 局 after its name, unless the name ends in 局.
#include "games/game_words.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

TEST(GameWithKyoku, OneKyokuAfterEveryName) {
    const struct {
        const char16_t* game;
        const char16_t* spaced;
        const char16_t* joined;
    } cases[] = {
        {u"01", u"01 局", u"01局"},
        {u"研究", u"研究 局", u"研究局"},
        {u"第１局", u"第１局", u"第１局"}, // the registration's suggestion and imported games' names
        {u"第１２局", u"第１２局", u"第１２局"},
        {u"局", u"局", u"局"},
        {u"対局", u"対局", u"対局"},
        {u"局1", u"局1 局", u"局1局"}, // 局 inside the name is not its end
        {u"第１局（２）", u"第１局（２） 局", u"第１局（２）局"},
    };
    for (const auto& c : cases) {
        const QString game = QString::fromUtf16(c.game);
        EXPECT_EQ(GameWithKyoku(game, KyokuSpacing::Spaced), QString::fromUtf16(c.spaced));
        EXPECT_EQ(GameWithKyoku(game, KyokuSpacing::Joined), QString::fromUtf16(c.joined));
    }
    EXPECT_EQ(OpponentsGameText(u"山田"_qs, u"01"_qs), u"山田 さんの 01 局"_qs);
    EXPECT_EQ(OpponentsGameText(u"高橋"_qs, u"第３局"_qs), u"高橋 さんの 第３局"_qs);
}
