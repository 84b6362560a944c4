// A save killed at its rename, for real: this program puts its own rename in place of the C library's,
// ending the process there. The temporary file it leaves has the writer's own name, which the start
// removes; a file of the user's beside it stays.
#include "mainwin/start_lock.h"
#include "platform/fakes.h"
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

void diesHere() {
    if (dieAtRename) _exit(0);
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
