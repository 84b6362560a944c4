#include "games/game_listing.h"

#include <QDir>
#include <gtest/gtest.h>

#include "store/record_file.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

// The order is by character code, not by alphabet: "B" (U+0042) comes before "a" (U+0061), and
// both before 佐 (U+4F50) and 山 (U+5C71). A sort that follows the locale could put alice before
// Bob.
TEST(ListOpponentNames, SubFoldersInAscendingOrderOnly) {
    TempHome home;
    for (const char16_t* folder : {u"山田", u"佐藤", u"Bob", u"alice", u".hidden"})
        ASSERT_TRUE(QDir().mkpath(home.file(QString::fromUtf16(folder))));
    home.writeBytes(QStringLiteral("stray.txt"), "x"); // a file is no opponent
    EXPECT_EQ(ListOpponentNames(home.path()), (QStringList{QStringLiteral("Bob"), QStringLiteral("alice"),
                                                           QStringLiteral("佐藤"), QStringLiteral("山田")}));
}

TEST(ListOpponentNames, MissingFolderListsNothing) {
    TempHome home;
    EXPECT_TRUE(ListOpponentNames(home.file(QStringLiteral("nothing here"))).isEmpty());
}

TEST(ListGameNames, RecordFilesWithoutTheirExtensionInAscendingOrder) {
    TempHome home;
    // "02.txt" and "02.TXT" must give a single "02". ".TXT" and ".hidden.txt" start with a dot and
    // are left out, and "01.txt.a1b2c3" does not end in the extension.
    for (const char16_t* name : {u"山田/第２局.txt", u"山田/第１局.txt", u"山田/02.txt", u"山田/01.txt",
                                 u"山田/notes.doc", u"山田/UPPER.TXT", u"山田/第３局.Txt", u"山田/02.TXT",
                                 u"山田/.hidden.txt", u"山田/.TXT", u"山田/01.txt.a1b2c3"})
        home.writeBytes(QString::fromUtf16(name), "x");
    // A folder is not a game, even when its name ends like a record's.
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("山田/folder.txt"))));
    EXPECT_EQ(ListGameNames(home.path(), QStringLiteral("山田")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("UPPER"),
                           QStringLiteral("第１局"), QStringLiteral("第２局"), QStringLiteral("第３局")}));
}

// A record is read and written under its own file name: "<game>.txt" when there is one, else the file of
// that game whose extension is in another case, else (a new game) "<game>.txt".
TEST(RecordPath, KeepsTheRecordsOwnFileName) {
    struct Case {
        const char16_t* game;
        const char16_t* file;
    } cases[] = {
        {u"01", u"01.txt"},         {u"02", u"02.txt"}, // "02.txt" beside "02.TXT"
        {u"第１局", u"第１局.TXT"}, {u"第３局", u"第３局.Txt"},
        {u"new", u"new.txt"},       {u"*", u"*.txt"}, // a name is no pattern
        {u"folder", u"folder.txt"},
    };
    TempHome home;
    for (const char16_t* name : {u"山田/01.txt", u"山田/02.txt", u"山田/02.TXT", u"山田/第１局.TXT",
                                 u"山田/第３局.Txt", u"山田/any.TXT"})
        home.writeBytes(QString::fromUtf16(name), "x");
    // As a folder, this must not be taken for the record of the game "folder", so the expected
    // path is the one for a new game, "folder.txt". In the same way "any.TXT" above would be
    // picked for the game "*" if the name were used as a wildcard.
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("山田/folder.TXT"))));
    for (const Case& c : cases)
        EXPECT_EQ(recordPath(home.path(), QStringLiteral("山田"), QString::fromUtf16(c.game)),
                  home.file(QStringLiteral("山田/") + QString::fromUtf16(c.file)));
}

// With an empty opponent the records folder is read without going down into its sub-folders, so
// "01" of 山田 does not appear. An opponent without a folder gives an empty list.
TEST(ListGameNames, NoOpponentListsTheRecordsFolderItself) {
    TempHome home;
    home.writeBytes(QStringLiteral("loose.txt"), "x");
    home.writeBytes(QStringLiteral("山田/01.txt"), "x");
    EXPECT_EQ(ListGameNames(home.path(), QString()), QStringList{QStringLiteral("loose")});
    EXPECT_TRUE(ListGameNames(home.path(), QStringLiteral("佐藤")).isEmpty());
}

// A sync client's conflict copies go with their game, which is listed once; a copy whose game is not
// there is listed as a game, so that nothing in the folder is hidden.
TEST(ListGames, ConflictCopiesGoWithTheirGame) {
    TempHome home;
    for (const char16_t* name :
         {u"01.txt", u"01.sync-conflict-20270101-123456-ABCDEFG.txt", u"01 (conflicted copy 2027-01-01).txt",
          u"01 (山田's conflicted copy 2027-01-01).TXT", u"02.txt",
          u"02 (conflicted copy 2027-01-01 123456).sync-conflict-20270102-080000-ZZZZZZZ.txt",
          u"02 (conflicted copy 2027-01-01 123456).txt", u"03 (conflicted copy 2027-01-01).txt",
          u"03 (conflicted copy 2027-01-01).sync-conflict-20270102-080000-ZZZZZZZ.txt", u"第1局 (2).txt",
          u"conflicted.txt", u"04.sync-conflict-20270101-123456-ABCDEFG.sgf"})
        home.writeBytes(u"山田/"_qs + QString::fromUtf16(name), "x");
    const std::vector<GameListEntry> games = ListGames(home.path(), QStringLiteral("山田"));
    QStringList names;
    for (const GameListEntry& game : games)
        names << game.name;
    EXPECT_EQ(names, (QStringList{u"01"_qs, u"02"_qs, u"03 (conflicted copy 2027-01-01)"_qs, u"conflicted"_qs,
                                  u"第1局 (2)"_qs}));
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games[0].conflictCopies, (QStringList{u"01 (conflicted copy 2027-01-01)"_qs,
                                                    u"01 (山田's conflicted copy 2027-01-01)"_qs,
                                                    u"01.sync-conflict-20270101-123456-ABCDEFG"_qs}));
    // A copy of a copy goes with the game at its root.
    EXPECT_EQ(
        games[1].conflictCopies,
        (QStringList{u"02 (conflicted copy 2027-01-01 123456)"_qs,
                     u"02 (conflicted copy 2027-01-01 123456).sync-conflict-20270102-080000-ZZZZZZZ"_qs}));
    // Game 03 is not there: its copy is listed as a game, and carries the copy made of it.
    EXPECT_EQ(games[2].conflictCopies,
              QStringList{u"03 (conflicted copy 2027-01-01).sync-conflict-20270102-080000-ZZZZZZZ"_qs});
    for (size_t i : {3u, 4u})
        EXPECT_TRUE(games[i].conflictCopies.isEmpty());
    EXPECT_EQ(ListGameNames(home.path(), QStringLiteral("山田")), names);
}
