/*
 * Pins the tables that turn handicap and komi codes into their Japanese names and into numbers.
 * Codes start at 1, so each name is compared with the element one place lower in the expected
 * list. A code outside its table gives an empty string.
 */
#include "store/code_tables.h"
#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace rupora;

TEST(CodeTables, HandicapNames) {
    const QStringList expected = {u"互先"_qs,   u"先番または白番"_qs, u"２子"_qs,   u"３子"_qs,  u"４子"_qs,
                                  u"５子"_qs,   u"６子"_qs,           u"７子"_qs,   u"８子"_qs,  u"９子"_qs,
                                  u"１０子"_qs, u"１１子"_qs,         u"１２子"_qs, u"１３子"_qs};
    for (int code = 1; code <= 14; ++code)
        EXPECT_EQ(HandicapName(code), expected[code - 1]) << code;
    // 0 and 15 lie just past either end of the table; the other two would read far outside it if
    // the code were used as an index unchecked.
    for (qint64 code : {0LL, 15LL, -1LL, 1000000LL})
        EXPECT_EQ(HandicapName(code), QString()) << code;
    // Code 3 is ２子, so the stones are the code less one; code 2 is a game without handicap and
    // gives 0, not 1.
    EXPECT_EQ(handicapStones(3), 2);
    EXPECT_EQ(handicapStones(14), 13);
    EXPECT_EQ(handicapStones(2), 0);
}

TEST(CodeTables, KomiNamesOfEveryCode) {
    const QStringList expected = {
        u"コミ白９目半"_qs, u"コミ白９目"_qs,   u"コミ白８目半"_qs, u"コミ白８目"_qs,   u"コミ白７目半"_qs,
        u"コミ白７目"_qs,   u"コミ白６目半"_qs, u"コミ白６目"_qs,   u"コミ白５目半"_qs, u"コミ白５目"_qs,
        u"コミ白４目半"_qs, u"コミ白４目"_qs,   u"コミ白３目半"_qs, u"コミ白３目"_qs,   u"コミ白２目半"_qs,
        u"コミ白２目"_qs,   u"コミ白１目半"_qs, u"コミ白１目"_qs,   u"コミ白半目"_qs,   u"コミなし"_qs,
        u"コミ黒半目"_qs,   u"コミ黒１目"_qs,   u"コミ黒１目半"_qs, u"コミ黒２目"_qs,   u"コミ黒２目半"_qs,
        u"コミ黒３目"_qs,   u"コミ黒３目半"_qs, u"コミ黒４目"_qs,   u"コミ黒４目半"_qs, u"コミ黒５目"_qs,
        u"コミ黒５目半"_qs, u"コミ黒６目"_qs,   u"コミ黒６目半"_qs, u"コミ黒７目"_qs,   u"コミ黒７目半"_qs,
        u"コミ黒８目"_qs,   u"コミ黒８目半"_qs, u"コミ黒９目"_qs,   u"コミ黒９目半"_qs};
    for (int code = 1; code <= 39; ++code)
        EXPECT_EQ(KomiName(code), expected[code - 1]) << code;
    EXPECT_EQ(KomiName(0), QString());
    EXPECT_EQ(KomiName(40), QString());
    // Code 20 is no komi and each code is half a point: (31 - 20) / 2 = 5.5 for 黒, (1 - 20) / 2 =
    // -9.5 for 白.
    EXPECT_DOUBLE_EQ(komiPoints(31), 5.5);
    EXPECT_DOUBLE_EQ(komiPoints(1), -9.5);
}
