// A move between the records folders cut off or failing between its two steps, on a file system without
// renameat2: the steps are interposed here, so that a test can make them fail or end the process.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "archive/archive_operations.h"
#include "archive/data_folder.h"
#include "support/qt_print.h"

namespace {

std::atomic<bool> noRenameat2{false};      // renameat2 fails with EINVAL, as where the file system lacks it
std::atomic<int> failingUnlinks{0};        // so many of the next unlinks fail with EACCES
std::atomic<bool> endAtFirstUnlink{false}; // the process ends at the next unlink, as if killed there

template <typename Fn> Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath,
                         unsigned int flags) noexcept {
    if (noRenameat2) {
        errno = EINVAL;
        return -1;
    }
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(oldDir, oldPath, newDir, newPath, flags);
}

extern "C" int unlink(const char* path) noexcept {
    if (endAtFirstUnlink) _exit(9);
    if (failingUnlinks > 0) {
        --failingUnlinks;
        errno = EACCES;
        return -1;
    }
    static const auto real = Real<int (*)(const char*)>("unlink");
    return real(path);
}

using namespace rupora;
using namespace rupora::test;
using Status = ArchiveResult::Status;

namespace {

class InterruptedMoveTest : public ::testing::Test, protected DataFolder {
protected:
    ~InterruptedMoveTest() override {
        noRenameat2 = false;
        failingUnlinks = 0;
    }
    QMap<QString, QByteArray> now() const { return Snapshot(home.path()); }
    static ino_t Inode(const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

struct Move {
    const char* what;
    ArchiveDirection direction;
    const char16_t* opponent;
    const char16_t* game;
    bool archived; // where the game is before the move
};
const Move kMoves[] = {
    {"archiving", ArchiveDirection::Archive, u"山田", u"01", false},
    {"restoring", ArchiveDirection::Restore, u"田中", u"05", true},
};

} // namespace

// The program ended between the link and the unlink: the game is in both folders as one file. The next
// listing keeps it among the games in progress, and every byte of it.
TEST_F(InterruptedMoveTest, AMoveCutOffBetweenItsStepsIsMendedAtTheNextListing) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.what);
        const QString o = QString::fromUtf16(m.opponent), g = QString::fromUtf16(m.game);
        const QString inProgress = home.file(kIP + u'/' + o + u'/' + g + u".txt"_qs);
        const QString archived = home.file(kAR + u'/' + o + u'/' + g + u".txt"_qs);
        const QByteArray record = readFileBytes(m.archived ? archived : inProgress).value_or("?");
        const pid_t pid = fork();
        if (pid == 0) {
            noRenameat2 = true;
            endAtFirstUnlink = true;
            const bool archive = m.direction == ArchiveDirection::Archive;
            (void)MoveGame(m.direction, archive ? ip() : ar(), archive ? ar() : ip(), o, g);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 9) << "ended between the two steps";
        ASSERT_NE(Inode(inProgress), 0u);
        ASSERT_EQ(Inode(inProgress), Inode(archived)) << "one file under both names";

        const QMap<QString, QByteArray> cutOff = now();
        EXPECT_EQ(ResolveInterruptedMoves(ip(), ar()), QStringList{o + u" さんの "_qs + g + u" 局"_qs});
        QMap<QString, QByteArray> expected = cutOff;
        expected.remove(kAR + u'/' + o + u'/' + g + u".txt"_qs);
        EXPECT_EQ(now(), expected);
        EXPECT_EQ(readFileBytes(inProgress), record);
        EXPECT_TRUE(ResolveInterruptedMoves(ip(), ar()).isEmpty()) << "nothing left to mend";
    }
}

// The old name cannot be removed, nor the new one taken back: the message says where the game is, never
// that nothing changed; the next listing mends it.
TEST_F(InterruptedMoveTest, AFailureThatLeavesTheGameInBothIsToldAsAChange) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.what);
        const QString o = QString::fromUtf16(m.opponent), g = QString::fromUtf16(m.game);
        const bool archive = m.direction == ArchiveDirection::Archive;
        noRenameat2 = true;
        failingUnlinks = 2;
        const ArchiveResult r = MoveGame(m.direction, archive ? ip() : ar(), archive ? ar() : ip(), o, g);
        noRenameat2 = false;
        failingUnlinks = 0;
        EXPECT_EQ(r.status, Status::Failed);
        EXPECT_FALSE(r.notice.prompt.contains(u"何も変更していません"_qs)) << r.notice.prompt.toStdString();
        EXPECT_TRUE(r.notice.prompt.contains(u"両方にあります"_qs)) << r.notice.prompt.toStdString();
        EXPECT_EQ(ResolveInterruptedMoves(ip(), ar()).size(), 1);
        EXPECT_TRUE(home.exists(kIP + u'/' + o + u'/' + g + u".txt"_qs));
        EXPECT_FALSE(home.exists(kAR + u'/' + o + u'/' + g + u".txt"_qs));
    }
}

// Without renameat2 a move that works still moves the file whole; one whose first step fails changes
// nothing and says so.
TEST_F(InterruptedMoveTest, TheFallbackMovesOrChangesNothing) {
    const QMap<QString, QByteArray> before = now();
    noRenameat2 = true;
    failingUnlinks = 1; // the old name stays; the new one is taken back
    const ArchiveResult failed = MoveGame(ArchiveDirection::Archive, ip(), ar(), u"山田"_qs, u"01"_qs);
    EXPECT_EQ(failed.status, Status::Failed);
    EXPECT_TRUE(failed.notice.prompt.contains(u"何も変更していません"_qs));
    EXPECT_EQ(now(), before);

    EXPECT_TRUE(MoveGame(ArchiveDirection::Archive, ip(), ar(), u"山田"_qs, u"01"_qs).done());
    EXPECT_FALSE(home.exists(kIP + u"/山田/01.txt"_qs));
    EXPECT_EQ(home.bytes(kAR + u"/山田/01.txt"_qs), before.value(kIP + u"/山田/01.txt"_qs));
}

// Two files of the same bytes are copies the user made: they stay. The same folder twice mends nothing.
TEST_F(InterruptedMoveTest, CopiesAndOneFolderAreLeftAlone) {
    home.writeBytes(kAR + u"/山田/01.txt"_qs, home.bytes(kIP + u"/山田/01.txt"_qs));
    const QMap<QString, QByteArray> before = now();
    EXPECT_TRUE(ResolveInterruptedMoves(ip(), ar()).isEmpty());
    EXPECT_TRUE(ResolveInterruptedMoves(ip(), ip()).isEmpty());
    EXPECT_EQ(now(), before);
}
