#include "store/folder_lock.h"
#include "support/child_process.h"
#include "support/temp_home.h"

#include <QSysInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rupora;

TEST(FolderLock, OneProgramPerDataFolder) {
    test::TempHome home;
    {
        const DataFolderLock first = LockDataFolder(home.path());
        ASSERT_TRUE(first.isLocked());
        const DataFolderLock second = LockDataFolder(home.path());
        EXPECT_TRUE(second.heldByOther());
        EXPECT_FALSE(second.isLocked());

        test::TempHome other;
        EXPECT_FALSE(LockDataFolder(other.path()).heldByOther()) << "another folder is free";
    }
    const DataFolderLock again = LockDataFolder(home.path());
    EXPECT_FALSE(again.heldByOther()) << "free again once the first program has ended";
    EXPECT_TRUE(again.isLocked());
}

TEST(FolderLock, ALockLeftByAKilledProgramIsTakenOver) {
    test::TempHome home;
    const pid_t child = fork();
    if (child == 0) {
        const DataFolderLock lock = LockDataFolder(home.path());
        if (!lock.isLocked()) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
    ASSERT_TRUE(home.exists(kLockFileName)) << "the killed program left its lock";

    const DataFolderLock lock = LockDataFolder(home.path());
    EXPECT_FALSE(lock.heldByOther());
    EXPECT_TRUE(lock.isLocked());
}

TEST(FolderLock, TheMessageNamesTheFolder) {
    const QString message = AlreadyRunningMessage(u"/home/a/碁"_qs);
    EXPECT_TRUE(message.startsWith(u"ルポラはこのデータフォルダですでに起動しています。"_qs));
    EXPECT_TRUE(message.contains(u"/home/a/碁"_qs));
}

namespace {

// A child process of this test's own program that runs until the object goes.
struct RunningChild {
    pid_t pid = fork();
    RunningChild() {
        if (pid == 0)
            for (;;)
                pause();
    }
    ~RunningChild() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

// The number of a process that has ended.
qint64 endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

QByteArray thisProgramName() {
    return QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_qs)).fileName().toUtf8();
}

QByteArray hostName() {
    return QSysInfo::machineHostName().toUtf8();
}

// The lines QLockFile wrote for earlier versions: process number, program, host name, machine id, boot id.
QByteArray earlierLines(qint64 pid, const QByteArray& program, const QByteArray& host,
                        const QByteArray& machine, const QByteArray& boot) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

QByteArray thisComputersLines(qint64 pid) {
    LockHolder holder = ThisProgram();
    holder.pid = pid;
    return LockFileText(holder);
}

struct LeftLock {
    const char* name;
    std::function<QByteArray(qint64 runningChild)> text;
    DataFolderLock::State state;
};

const LeftLock kLeftLocks[] = {
    {"gone_program_of_this_computer", [](qint64) { return thisComputersLines(endedProcess()); },
     DataFolderLock::State::Locked},
    {"gone_program_of_an_earlier_version",
     [](qint64) {
         return earlierLines(endedProcess(), thisProgramName(), hostName(), QSysInfo::machineUniqueId(),
                             QSysInfo::bootUniqueId());
     },
     DataFolderLock::State::Locked},
    {"earlier_version_before_a_restart",
     [](qint64 running) {
         return earlierLines(running, thisProgramName(), hostName(), QSysInfo::machineUniqueId(),
                             "00000000-0000-0000-0000-000000000000");
     },
     DataFolderLock::State::Locked},
    {"process_number_taken_by_another_program",
     [](qint64) {
         return earlierLines(getppid(), thisProgramName(), hostName(), QSysInfo::machineUniqueId(),
                             QSysInfo::bootUniqueId());
     },
     DataFolderLock::State::Locked},
    // A file system that keeps no flock: the lines alone tell that the program runs.
    {"program_still_running_here", [](qint64 running) { return thisComputersLines(running); },
     DataFolderLock::State::HeldByOther},
    {"earlier_version_still_running_here",
     [](qint64 running) {
         return earlierLines(running, thisProgramName(), hostName(), QSysInfo::machineUniqueId(),
                             QSysInfo::bootUniqueId());
     },
     DataFolderLock::State::HeldByOther},
    {"copied_system_under_another_name",
     [](qint64) {
         LockHolder holder = ThisProgram();
         holder.pid = endedProcess();
         holder.host = u"yamada-pc"_qs;
         return LockFileText(holder);
     },
     DataFolderLock::State::Doubtful},
};

[[maybe_unused]] void PrintTo(const LeftLock& l, std::ostream* out) {
    *out << l.name;
}

struct LockLeftBehind : ::testing::TestWithParam<LeftLock> {};

} // namespace

// Only a lock whose program is gone from this computer is taken over; the lines of earlier versions are
// still read.
TEST_P(LockLeftBehind, IsTakenOverOnlyWhenItsProgramIsGone) {
    test::TempHome home;
    RunningChild child;
    const QByteArray text = GetParam().text(child.pid);
    home.writeBytes(kLockFileName, text);

    {
        const DataFolderLock lock = LockDataFolder(home.path());
        EXPECT_EQ(lock.state, GetParam().state) << lock.reason.toStdString();
        if (lock.state == DataFolderLock::State::Locked) {
            EXPECT_TRUE(lock.isLocked());
            EXPECT_EQ(ReadLockFileText(home.bytes(kLockFileName))->pid, getpid()) << "written anew";
            return;
        }
        EXPECT_FALSE(lock.isLocked());
    }
    EXPECT_EQ(home.bytes(kLockFileName), text) << "a lock not taken over is left as it is";
}

INSTANTIATE_TEST_SUITE_P(EveryHolder, LockLeftBehind, ::testing::ValuesIn(kLeftLocks),
                         [](const auto& test) { return std::string(test.param.name); });

// The lock file goes to the sync provider with the folder: it names the computer by its host name, and
// holds neither the machine id nor the boot id.
TEST(FolderLock, TheLockFileHoldsNoIdOfTheComputer) {
    const QByteArray machine = QSysInfo::machineUniqueId(), boot = QSysInfo::bootUniqueId();
    if (machine.isEmpty()) GTEST_SKIP() << "this computer has no machine id";
    test::TempHome home;
    const DataFolderLock lock = LockDataFolder(home.path());
    ASSERT_EQ(lock.state, DataFolderLock::State::Locked);
    const QByteArray text = home.bytes(kLockFileName);
    EXPECT_FALSE(text.contains(machine)) << text.toStdString();
    EXPECT_FALSE(text.toLower().contains(machine.toLower())) << text.toStdString();
    EXPECT_FALSE(boot.isEmpty() || text.contains(boot)) << text.toStdString();
    EXPECT_TRUE(text.contains("host=" + hostName() + '\n')) << text.toStdString();
}

// A sync client puts the other computer's lock file in place of this program's while it runs: the end of
// this program leaves that file alone.
TEST(FolderLock, TheEndRemovesOnlyThisProgramsOwnFile) {
    test::TempHome home;
    const QByteArray theirs = "rupora data folder lock\npid=4242\nhost=yamada-pc\ncomputer=00ff\n";
    {
        const DataFolderLock lock = LockDataFolder(home.path());
        ASSERT_TRUE(lock.isLocked());
        home.writeBytes(kLockFileName, theirs); // a new file renamed into place, as sync clients do
    }
    EXPECT_EQ(home.bytes(kLockFileName), theirs);

    {
        const DataFolderLock lock = LockDataFolder(home.file(u"sub"_qs));
        ASSERT_TRUE(lock.isLocked());
    }
    EXPECT_FALSE(home.exists(u"sub/"_qs + kLockFileName)) << "its own file is removed";
}

// A folder where no file can be made: the program runs, without a lock or in the lock file left there.
TEST(FolderLock, AReadOnlyFolderRunsUnlocked) {
    struct Case {
        const char* left; // what is left in the folder
        QFile::Permissions lockFile;
        DataFolderLock::State state;
    } const cases[] = {
        {"nothing", {}, DataFolderLock::State::ReadOnlyFolder},
        {"a lock file it can write", QFile::ReadOwner | QFile::WriteOwner, DataFolderLock::State::Locked},
        {"a lock file it cannot write", QFile::ReadOwner, DataFolderLock::State::ReadOnlyFolder},
    };
    for (const Case& c : cases) {
        test::TempHome home;
        if (c.lockFile) {
            home.writeBytes(kLockFileName,
                            earlierLines(endedProcess(), thisProgramName(), hostName(),
                                         QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
            ASSERT_TRUE(QFile::setPermissions(home.file(kLockFileName), c.lockFile));
        }
        ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
        const int state = test::runBoundByPermissions([&] { return int(LockDataFolder(home.path()).state); });
        EXPECT_EQ(state, int(c.state)) << c.left;
        ASSERT_TRUE(
            QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}
