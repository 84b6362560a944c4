// The data folder holds opponents' names and home addresses: the folders the program makes there are its
// user's alone (0700) and so are the files it writes (0600), whatever the file mode mask lets others have.
#include "archive/archive_operations.h"
#include "games/game_files.h"
#include "mainwin/results_log.h"
#include "reply/message_files.h"
#include "store/folder_lock.h"
#include "store/folders.h"
#include "store/game_backup.h"
#include "store/private_folders.h"
#include "store/settings.h"
#include "support/qt_print.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"

#include <QDirIterator>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rupora;

namespace {

// Reads the mode with lstat, so a symbolic link would report its own mode and not that of the file
// it points to. The mask 07777 keeps the set-id and sticky bits as well, so a stray one makes a
// comparison with 0700 fail. If lstat fails, the test is marked failed and the zeroed struct gives
// 0, which matches neither expected mode.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The mask of a desktop session, under which folders would be 0755 and files 0644.
struct UsualMask {
    // umask sets the new mask and returns the old one in a single call, so the old value is kept
    // here for the destructor. The mask belongs to the whole process, and later tests would
    // inherit it if it were not put back.
    mode_t before = umask(022);
    ~UsualMask() { umask(before); }
};

// Every folder and file under `folder` with its mode.
std::map<QString, mode_t> modesUnder(const QString& folder) {
    std::map<QString, mode_t> modes;
    // Hidden is needed for names that begin with a dot, such as the .rupora-backups folder
    // expected below. Links are not followed, so the walk stays inside the folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        modes[path.mid(folder.size() + 1)] = modeOf(path);
    }
    return modes;
}

// Checks in two directions. The list proves that the expected entries were made, without which an
// empty folder would pass. The loop then checks the mode of everything found, listed or not, so a
// file the list forgets is still covered. The folder `app` itself is not among the entries and
// needs its own check.
void expectPrivate(const QString& app, const QStringList& mustBeThere) {
    const auto modes = modesUnder(app);
    for (const QString& name : mustBeThere)
        EXPECT_TRUE(modes.count(name)) << "not made: " << name.toStdString();
    for (const auto& [name, mode] : modes) {
        const bool folder = QFileInfo(app + u'/' + name).isDir();
        EXPECT_EQ(mode, folder ? mode_t(0700) : mode_t(0600))
            << name.toStdString() << ": " << std::oct << mode;
    }
}

} // namespace

TEST(PrivateData, WhatTheProgramMakesInANewDataFolderIsItsUsersAlone) {
    // Declared before the temporary home, so it is destroyed after it and the mask holds for the
    // whole life of the folder.
    const UsualMask mask;
    test::TempHome home;
    // The data folder and the folder it goes in are made at start, as $XDG_DATA_HOME/rupora may be.
    const QString app = home.file(u"share/rupora"_qs);
    // Makes both missing levels, share and rupora, which is why each is checked separately below.
    // It must come before the other steps, which would otherwise find no data folder made this
    // way.
    const DataFolderLock lock = LockDataFolder(app);
    ASSERT_EQ(lock.state, DataFolderLock::State::Locked);
    EXPECT_EQ(modeOf(home.file(u"share"_qs)), mode_t(0700));
    EXPECT_EQ(modeOf(app), mode_t(0700));
    const QString records = app + u'/' + kInProgressName, archive = app + u'/' + kArchiveName;
    const QDate today(2027, 1, 1);
    // A false result means success here. The two games share one opponent, so the second
    // registration meets a folder that is already there, and one game is left in place when the
    // other is archived.
    ASSERT_FALSE(RegisterNewGame({records, app}, u"山田"_qs, u"第１局"_qs, {}, today));
    ASSERT_FALSE(RegisterNewGame({records, app}, u"山田"_qs, u"第２局"_qs, {}, today));
    ASSERT_TRUE(FileMessageHistory(app, u"山田"_qs, u"よろしくお願いします\n"_qs).ok());
    ASSERT_TRUE(AppendResultLine(app + u'/' + kResultsLogName, u"山田 1局 [黒中押し勝ち]"_qs).ok());
    ASSERT_TRUE(SaveSettings(app + u"/NetoraSet.dat"_qs, SettingsValues{}).ok());
    MakeDataFolders(app); // after the registration, which made the records and address folders itself
    // Must precede the move: the backup is made for the game while it is in progress, and the list
    // below expects it under the archive's .rupora-backups, so the move has to carry it along.
    ASSERT_TRUE(SaveGameBackup(GameBackupPath(records, u"山田"_qs, u"第２局"_qs), "before", "after").ok());
    ASSERT_TRUE(MoveGame(ArchiveDirection::Archive, records, archive, u"山田"_qs, u"第２局"_qs).done());

    expectPrivate(app, {
                           u"対局中棋譜"_qs,
                           u"退避後棋譜"_qs,
                           u"Address"_qs,
                           u"対局中棋譜/山田"_qs,
                           u"対局中棋譜/山田/第１局.txt"_qs,
                           u"退避後棋譜/山田"_qs,
                           u"退避後棋譜/山田/第２局.txt"_qs,
                           u"退避後棋譜/.rupora-backups/山田/第２局.txt"_qs,
                           u"Address/山田.txt"_qs,
                           u"Message"_qs,
                           u"Message/山田.txt"_qs,
                           u"対戦記録.txt"_qs,
                           u"NetoraSet.dat"_qs,
                           kLockFileName,
                       });
}

TEST(PrivateData, AnImportedOpponentsFolderIsTheUsersAlone) {
    const UsualMask mask;
    test::TempHome source, data;
    source.write(u"対局中棋譜/田中/第１局.txt"_qs, u"2002/07/13, 0 , 1 , 31 ,黒\r\n"_qs);
    MakeDataFolders(data.path());
    const ImportSource read = ReadFolderSource(source.path(), data.path());
    const ImportPlan plan = PlanImport(read, data.path(), false);
    // A copied count of 1 shows that the import did write the game; otherwise the mode check would
    // have nothing new to look at.
    ASSERT_EQ(RunImport(read, plan, data.path()).copied, 1);
    expectPrivate(data.path(), {u"対局中棋譜/田中"_qs, u"対局中棋譜/田中/第１局.txt"_qs});
}

TEST(PrivateData, FoldersThereAndLinksOnTheWayAreLeftAsTheyAre) {
    const UsualMask mask;
    test::TempHome home;
    ASSERT_TRUE(QDir().mkpath(home.file(u"shared/elsewhere"_qs)));
    // Sets the mode outright, so that the later check for 0755 does not depend on how mkpath chose
    // it.
    ASSERT_EQ(chmod(QFile::encodeName(home.file(u"shared"_qs)).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(home.file(u"shared/elsewhere"_qs), home.file(u"link"_qs)));
    // The path runs through the link, so a and b are made inside shared/elsewhere. Both are new
    // and must be 0700, while shared, on the far side of the link, keeps its 0755.
    ASSERT_TRUE(MakePrivateFolder(home.file(u"link/a/b"_qs)));
    EXPECT_EQ(modeOf(home.file(u"shared"_qs)), mode_t(0755));
    EXPECT_EQ(modeOf(home.file(u"shared/elsewhere/a"_qs)), mode_t(0700));
    EXPECT_EQ(modeOf(home.file(u"shared/elsewhere/a/b"_qs)), mode_t(0700));
    EXPECT_TRUE(MakePrivateFolder(home.file(u"link/a/b"_qs))) << "a folder that is there is fine";

    home.write(u"file"_qs, u"x"_qs);
    // A plain file stands where a parent folder is needed, so nothing can be made below it and the
    // call has to report failure.
    EXPECT_FALSE(MakePrivateFolder(home.file(u"file/a"_qs)));
}
