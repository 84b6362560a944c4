#include "games/imported_game_name.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

// An opponent with the games 対局, 第１局 and (extension in capitals) 第２局.
struct ImportedGameNameTest : ::testing::Test {
    TempHome home;
    void SetUp() override {
        for (const char16_t* name : {u"山田/対局.txt", u"山田/第１局.txt", u"山田/第２局.TXT"})
            home.writeBytes(QString::fromUtf16(name), "x");
    }
};

TEST_F(ImportedGameNameTest, TheFileNameWhenFreeAndAllowedElseTheFirstFreeNumber) {
    const struct {
        QString fileBaseName, expected;
    } cases[] = {
        {QStringLiteral("名局"), QStringLiteral("名局")},
        {QStringLiteral("〜"), QStringLiteral("～")}, // brought to the form the files keep
        {QStringLiteral("対局"), QStringLiteral("第３局")},
        {QStringLiteral("第２局"), QStringLiteral("第３局")}, // taken in another case of the extension
        {QStringLiteral("a;b"), QStringLiteral("第３局")},
        {QStringLiteral("."), QStringLiteral("第３局")},
        {QStringLiteral(""), QStringLiteral("第３局")},
        {QStringLiteral("ä"), QStringLiteral("第３局")}, // code page 932 lacks it
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportedGameName(home.path(), QStringLiteral("山田"), c.fileBaseName), c.expected)
            << c.fileBaseName.toStdString();
    // A new opponent has no games yet.
    EXPECT_EQ(ImportedGameName(home.path(), QStringLiteral("佐藤"), QStringLiteral("対局")),
              QStringLiteral("対局"));
    EXPECT_EQ(ImportedGameName(home.path(), QStringLiteral("佐藤"), QStringLiteral("a;b")),
              QStringLiteral("第１局"));
}

TEST_F(ImportedGameNameTest, GameExistsWithTheExtensionInAnyCase) {
    EXPECT_TRUE(GameExists(home.path(), QStringLiteral("山田"), QStringLiteral("第１局")));
    EXPECT_TRUE(GameExists(home.path(), QStringLiteral("山田"), QStringLiteral("第２局")));
    EXPECT_FALSE(GameExists(home.path(), QStringLiteral("山田"), QStringLiteral("第３局")));
    EXPECT_FALSE(GameExists(home.path(), QStringLiteral("佐藤"), QStringLiteral("第１局")));
}
