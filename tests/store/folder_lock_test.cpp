/*
 * Checks that a data folder has one lock holder at a time and that its lock can be taken again
 * once the holder is gone, whether it ended normally or was killed. The tests lock temporary
 * folders, and the second one uses a forked child as the program that dies.
 */
#include "store/folder_lock.h"
#include "support/temp_home.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rupora;

TEST(FolderLock, OneProgramPerDataFolder) {
    test::TempHome home;
    {
        const DataFolderLock first = LockDataFolder(home.path());
        ASSERT_TRUE(first.file && first.file->isLocked());
        const DataFolderLock second = LockDataFolder(home.path());
        EXPECT_TRUE(second.heldByOther());
        EXPECT_FALSE(second.file->isLocked());

        test::TempHome other;
        EXPECT_FALSE(LockDataFolder(other.path()).heldByOther()) << "another folder is free";
    }
    const DataFolderLock again = LockDataFolder(home.path());
    EXPECT_FALSE(again.heldByOther()) << "free again once the first program has ended";
    EXPECT_TRUE(again.file->isLocked());
}

TEST(FolderLock, ALockLeftByAKilledProgramIsTakenOver) {
    test::TempHome home;
    const pid_t child = fork();
    // SIGKILL runs no destructors, so the lock file stays behind. When the lock cannot be taken,
    // the child leaves by _exit(1) instead, which makes WIFSIGNALED false in the parent.
    if (child == 0) {
        const DataFolderLock lock = LockDataFolder(home.path());
        if (!lock.file->isLocked()) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting also reaps the child, so its process is gone before the lock is tried again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
    ASSERT_TRUE(home.exists(kLockFileName)) << "the killed program left its lock";

    const DataFolderLock lock = LockDataFolder(home.path());
    EXPECT_FALSE(lock.heldByOther());
    EXPECT_TRUE(lock.file->isLocked());
}

TEST(FolderLock, TheMessageNamesTheFolder) {
    const QString message = AlreadyRunningMessage(u"/home/a/碁"_qs);
    EXPECT_TRUE(message.startsWith(u"ルポラはこのデータフォルダですでに起動しています。"_qs));
    EXPECT_TRUE(message.contains(u"/home/a/碁"_qs));
}
