#include "games/imported_game_name.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "games/game_listing.h"
#include "games/opponent_games.h"
#include "store/record_file.h"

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

// A run of imports lists the folder once and counts what it adds.
TEST_F(ImportedGameNameTest, ARunCountsTheGamesItAdds) {
    OpponentGames games(home.path(), QStringLiteral("山田"));
    EXPECT_EQ(ImportedGameName(games, QStringLiteral("対局")), QStringLiteral("第３局"));
    games.add(QStringLiteral("第３局"));
    games.add(QStringLiteral("名局"));
    EXPECT_EQ(ImportedGameName(games, QStringLiteral("対局")), QStringLiteral("第４局"));
    EXPECT_EQ(ImportedGameName(games, QStringLiteral("名局")), QStringLiteral("第４局"));
    EXPECT_EQ(games.recordPath(QStringLiteral("名局")), home.file(QStringLiteral("山田/名局.txt")));
    games.remove(QStringLiteral("第３局")); // its record could not be written after all
    EXPECT_EQ(ImportedGameName(games, QStringLiteral("対局")), QStringLiteral("第３局"));
}

// The one listing answers as listing the folder and looking at the record file each time did, whatever
// stands under a game's name: another case of the extension, links that lead nowhere or to a folder, a
// folder, a pipe, a conflict copy, a hidden file.
TEST(OpponentGames, AnswersAsTheFolderListedForEachQuestion) {
    TempHome home;
    const QString folder = home.file(QStringLiteral("山田"));
    for (const char16_t* name :
         {u"01.txt", u"02.TXT", u"03.TXT", u"第１局.txt", u"第１局.sync-conflict-20240101-120000-ABCDEFG.txt",
          u".隠し.txt", u"10.txt"})
        home.writeBytes(u"山田/"_qs + QString::fromUtf16(name), "x");
    QDir(folder).mkpath(QStringLiteral("04.txt"));
    QDir(folder).mkpath(QStringLiteral("05.TXT"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + u"/06.Txt"_qs).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder + u"/01.txt"_qs, folder + u"/07.txt"_qs));
    ASSERT_TRUE(QFile::link(folder + u"/nowhere"_qs, folder + u"/03.txt"_qs));
    ASSERT_TRUE(QFile::link(folder + u"/nowhere"_qs, folder + u"/08.TXT"_qs));
    ASSERT_TRUE(QFile::link(folder + u"/04.txt"_qs, folder + u"/09.txt"_qs));
    ASSERT_TRUE(QFile::link(folder + u"/nowhere"_qs, folder + u"/10.TXT"_qs));

    const OpponentGames games(home.path(), QStringLiteral("山田"));
    const QStringList listed = ListGameNames(home.path(), QStringLiteral("山田"));
    for (const QString& game :
         {u"01"_qs, u"02"_qs, u"03"_qs, u"04"_qs, u"05"_qs, u"06"_qs, u"07"_qs, u"08"_qs, u"09"_qs, u"10"_qs,
          u"11"_qs, u"第１局"_qs, u"第１局.sync-conflict-20240101-120000-ABCDEFG"_qs, u".隠し"_qs, u""_qs}) {
        const QString path = recordPath(home.path(), QStringLiteral("山田"), game);
        EXPECT_EQ(games.recordPath(game), path) << game.toStdString();
        EXPECT_EQ(games.recordThere(game), QFileInfo::exists(path)) << game.toStdString();
        EXPECT_EQ(games.has(game), listed.contains(game) || QFileInfo::exists(path)) << game.toStdString();
    }
    EXPECT_FALSE(OpponentGames(home.path(), QStringLiteral("佐藤")).has(QStringLiteral("01")));
}
