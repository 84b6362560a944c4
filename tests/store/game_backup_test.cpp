// The game's own backup of its last change, and who wrote it.
#include "store/game_backup.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace rupora;

namespace {

// A data folder kept in step with another by a sync client brings that one's backups: they are no
// backups of this program's, and "復 元" never puts them back. One moved with its game to the other
// records folder of the same data folder stays this program's.
TEST(GameBackup, ABackupSyncedFromAnotherDataFolderIsNotThisPrograms) {
    test::TempHome a, b;
    const QString inA = GameBackupPath(a.file(u"対局中棋譜"_qs), u"山田"_qs, u"01"_qs);
    ASSERT_TRUE(SaveGameBackup(inA, "before", "after").ok());
    const auto here = ReadGameBackup(inA);
    ASSERT_TRUE(here);
    EXPECT_TRUE(here->madeHere);
    EXPECT_EQ(here->before, "before");
    EXPECT_TRUE(here->heldBy("after"));
    EXPECT_FALSE(here->heldBy("after, and a move more"));

    const QString inB = GameBackupPath(b.file(u"対局中棋譜"_qs), u"山田"_qs, u"01"_qs);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inB).path()));
    ASSERT_TRUE(QFile::copy(inA, inB));
    const auto synced = ReadGameBackup(inB);
    ASSERT_TRUE(synced);
    EXPECT_FALSE(synced->madeHere);

    ASSERT_TRUE(MoveGameBackup(a.file(u"対局中棋譜"_qs), a.file(u"退避後棋譜"_qs), u"山田"_qs, u"01"_qs));
    const auto moved = ReadGameBackup(GameBackupPath(a.file(u"退避後棋譜"_qs), u"山田"_qs, u"01"_qs));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->madeHere);
}

TEST(GameBackup, AFileNotWrittenAsABackupIsNone) {
    test::TempHome home;
    const QString path = GameBackupPath(home.file(u"対局中棋譜"_qs), u"山田"_qs, u"01"_qs);
    for (const QByteArray& bytes :
         {QByteArray("2024/01/05, 0 , 1 , 33 ,黒\r\n"), QByteArray("rupora backup x\r\n"),
          QByteArray("rupora backup ") + QByteArray(64, 'a') + "\r\n"}) {
        home.writeBytes(u"対局中棋譜/.rupora-backups/山田/01.txt"_qs, bytes);
        EXPECT_FALSE(ReadGameBackup(path)) << bytes.constData();
    }
}

} // namespace
