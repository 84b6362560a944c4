// A save killed at its rename, for real: this program puts its own rename in place of the C library's,
// ending the process there. The temporary file it leaves has the name the start removes.
#include "mainwin/start_lock.h"
#include "platform/fakes.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QRandomGenerator>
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
    return names;
}

} // namespace

TEST(CutOffSave, ItsTemporaryFileIsRemovedAtTheNextStart) {
    test::TempHome home;
    home.write(u"対戦記録.txt"_qs, u"old\r\n"_qs);
    // Six random letters: one leftover in 32 has letters of one case only, and is kept (the user's name
    // "第１局.txt.backup" looks the same); a few tries give one of both cases.
    bool removed = false;
    for (int tries = 0; tries < 20 && !removed; ++tries) {
        // The save runs in a forked child, which inherits this process's random state: without a step
        // here every try would give the child the same letters, and one run in 32 would never pass.
        for (int i = 0; i < 8; ++i)
            QRandomGenerator::global()->generate();
        const QStringList left = killedSaveLeaves(home);
        ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
        ASSERT_TRUE(QRegularExpression(u"^対戦記録\\.txt\\.[A-Za-z]{6}$"_qs).match(left[0]).hasMatch())
            << left[0].toStdString();
        EXPECT_EQ(home.bytes(left[0]), "new\r\n");

        FakeMessageBoxes boxes;
        ASSERT_TRUE(LockForStart(home.path(), boxes));
        removed = !home.exists(left[0]);
        if (!removed) {
            ASSERT_TRUE(QFile::remove(home.file(left[0])));
        }
    }
    EXPECT_TRUE(removed);
    EXPECT_EQ(home.text(u"対戦記録.txt"_qs), u"old\r\n"_qs) << "the old file stays";
}
