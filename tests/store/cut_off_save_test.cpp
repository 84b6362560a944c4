// A save killed at its rename, for real: this program puts its own rename in place of the C library's,
// ending the process there. The temporary file it leaves has the writer's own name, which the start
// removes; a file of the user's beside it stays. Files written together (SaveBatch) cut off between two
// renames are each new and whole or old.
#include "mainwin/start_lock.h"
#include "store/save_batch.h"
#include "support/fakes.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QRegularExpression>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rupora;

namespace {
std::atomic<bool> dieAtRename{false};
std::atomic<int> renamesBeforeDeath{0}; // with dieAtRename: how many renames are made first

void diesHere() {
    if (dieAtRename && renamesBeforeDeath-- <= 0) _exit(0);
}
} // namespace

extern "C" int rename(const char* from, const char* to) {
    diesHere();
    return int(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    diesHere();
    return int(syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    diesHere();
    return int(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace {

// The names in `folder` beside the results log after a save of it was killed at the rename.
QStringList killedSaveLeaves(const test::TempHome& home) {
    const pid_t child = fork();
    if (child == 0) {
        dieAtRename = true;
        (void)saveFileBytes(home.file(u"対戦記録.txt"_qs), "new\r\n");
        _exit(1); // the rename was never reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach its rename";
    QStringList names = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(u"対戦記録.txt"_qs);
    names.removeAll(u"対戦記録.txt.Backup"_qs);
    return names;
}

} // namespace

TEST(CutOffSave, ItsTemporaryFileIsRemovedAtTheNextStart) {
    test::TempHome home;
    home.write(u"対戦記録.txt"_qs, u"old\r\n"_qs);
    // A file of the user's that an earlier clean-up took for a temporary file.
    home.write(u"対戦記録.txt.Backup"_qs, u"mine\r\n"_qs);
    const QStringList left = killedSaveLeaves(home);
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    EXPECT_TRUE(
        QRegularExpression(u"^\\.対戦記録\\.txt\\.rupora-save-[A-Za-z0-9]{6}$"_qs).match(left[0]).hasMatch())
        << left[0].toStdString();
    EXPECT_EQ(home.bytes(left[0]), "new\r\n");

    FakeMessageBoxes boxes;
    ASSERT_TRUE(LockForStart(home.path(), boxes));
    EXPECT_FALSE(home.exists(left[0]));
    EXPECT_EQ(home.text(u"対戦記録.txt"_qs), u"old\r\n"_qs) << "the old file stays";
    EXPECT_EQ(home.text(u"対戦記録.txt.Backup"_qs), u"mine\r\n"_qs) << "the user's file stays";
}

TEST(CutOffSave, FilesWrittenTogetherAreEachOldOrNewAndTheRestIsRemovedAtTheNextStart) {
    test::TempHome home;
    const QStringList names = {u"一.txt"_qs, u"二.txt"_qs, u"三.txt"_qs};
    for (const QString& name : names)
        home.write(u"対局中棋譜/山田/"_qs + name, u"old\r\n"_qs);
    const pid_t child = fork();
    if (child == 0) {
        dieAtRename = true;
        renamesBeforeDeath = 1;
        SaveBatch batch;
        for (const QString& name : names)
            batch.add(home.file(u"対局中棋譜/山田/"_qs + name), "new\r\n");
        (void)batch.commit();
        _exit(1); // the second rename was never reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the batch did not reach its second rename";
    EXPECT_EQ(home.text(u"対局中棋譜/山田/一.txt"_qs), u"new\r\n"_qs);
    EXPECT_EQ(home.text(u"対局中棋譜/山田/二.txt"_qs), u"old\r\n"_qs);
    EXPECT_EQ(home.text(u"対局中棋譜/山田/三.txt"_qs), u"old\r\n"_qs);
    const QDir folder(home.file(u"対局中棋譜/山田"_qs));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 5) << "the two files not renamed are left";

    FakeMessageBoxes boxes;
    ASSERT_TRUE(LockForStart(home.path(), boxes));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"一.txt", "三.txt", "二.txt"}));
}
