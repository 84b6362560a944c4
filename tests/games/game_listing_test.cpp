#include "games/game_listing.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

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
    for (const char16_t* name :
         {u"山田/第２局.txt", u"山田/第１局.txt", u"山田/02.txt", u"山田/01.txt", u"山田/notes.doc",
          u"山田/UPPER.TXT", u"山田/.hidden.txt", u"山田/01.txt.a1b2c3"})
        home.writeBytes(QString::fromUtf16(name), "x");
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("山田/folder.txt"))));
    EXPECT_EQ(ListGameNames(home.path(), QStringLiteral("山田")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("第１局"),
                           QStringLiteral("第２局")}));
}

TEST(ListGameNames, NoOpponentListsTheRecordsFolderItself) {
    TempHome home;
    home.writeBytes(QStringLiteral("loose.txt"), "x");
    home.writeBytes(QStringLiteral("山田/01.txt"), "x");
    EXPECT_EQ(ListGameNames(home.path(), QString()), QStringList{QStringLiteral("loose")});
    EXPECT_TRUE(ListGameNames(home.path(), QStringLiteral("佐藤")).isEmpty());
}
