// The real program started twice on one data folder: the second start is told and goes no further; the
// first keeps running. A lock left by a killed program does not block the next start.
#include "store/folder_lock.h"
#include "store/folders.h"
#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace rupora;

namespace {

struct Program {
    QProcess process;
    // `inChild` runs in the program's process before it starts.
    explicit Program(const QString& home, std::function<void()> inChild = {}) {
        if (inChild) process.setChildProcessModifier(inChild);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUPORA_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RUPORA_BINARY), {});
        EXPECT_TRUE(process.waitForStarted(10000));
    }
    ~Program() {
        process.kill();
        process.waitForFinished(10000);
    }
    bool running() const { return process.state() == QProcess::Running; }
    // Waits until the program has written `text` to its error output.
    bool says(const QString& text, int ms = 20000) {
        QString seen;
        for (QDeadlineTimer deadline(ms); !deadline.hasExpired();) {
            process.waitForReadyRead(200);
            seen += QString::fromLocal8Bit(process.readAllStandardError());
            if (seen.contains(text)) return true;
        }
        return false;
    }
};

// Waits until the first program has its window up: its data folders are made after the lock is taken.
bool startedIn(const test::TempHome& home) {
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(50))
        if (home.exists(kLockFileName) && home.exists(u"NetoraSet.dat"_qs)) return true;
    return false;
}

} // namespace

TEST(SecondStart, IsToldAndTheFirstKeepsRunning) {
    test::TempHome home;
    auto first = std::make_unique<Program>(home.path());
    ASSERT_TRUE(startedIn(home));

    {
        Program second(home.path());
        EXPECT_TRUE(second.says(u"ルポラはこのデータフォルダですでに起動しています。"_qs));
    }
    EXPECT_TRUE(first->running());

    // The first is killed and leaves its lock; the next start takes it over and runs.
    first->process.kill();
    first->process.waitForFinished(10000);
    ASSERT_TRUE(home.exists(kLockFileName));
    Program next(home.path());
    EXPECT_FALSE(next.says(u"すでに起動しています"_qs, 3000));
    EXPECT_TRUE(next.running());
}

// No lock file can be written (a full disk): the program says why and goes no further, where it once ran
// without a lock beside another.
TEST(SecondStart, AFullDiskEndsTheStart) {
    test::TempHome home;
    Program program(home.path(), [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    });
    EXPECT_TRUE(program.says(u"ディスクに空きがありません"_qs));
    EXPECT_FALSE(home.exists(kInProgressName)) << "the program went on";
}

// A lock file that no program holds and this one did not write: named and explained, not taken for a
// running program.
TEST(SecondStart, AnEmptyLockFileIsExplained) {
    test::TempHome home;
    home.writeBytes(kLockFileName, "");
    Program program(home.path());
    EXPECT_TRUE(program.says(u".rupora.lock は空のファイルです。"_qs));
}
