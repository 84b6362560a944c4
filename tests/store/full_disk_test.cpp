// Every writer of the program on a full disk: the write is reported as failed, the old files stay byte
// for byte, and no temporary file is left behind.
#include "every_writer.h"
#include "support/child_process.h"
#include "support/qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

using namespace rupora;
using namespace rupora::test;

namespace {

struct FullDisk : ::testing::TestWithParam<Writer> {
    test::TempHome home;
    void SetUp() override { writeOldFiles(home); }
};

// A small tmpfs of the test's own, when the test may mount one (as root).
struct SmallFileSystem {
    QTemporaryDir mountPoint;
    bool mounted = false;
    SmallFileSystem() {
        mounted = mountPoint.isValid() && mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(),
                                                "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted) umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }
    // Fills the file system to the last byte.
    bool fill() const {
        QFile filler(mountPoint.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }
};

} // namespace

TEST_P(FullDisk, FailureIsReportedAndEveryOldFileStays) {
    const auto before = snapshot(home);
    const int result = test::runWithFileSizeLimit(16, [&] { return GetParam().write(home); });
    EXPECT_EQ(result, 1) << "the writer must report the failed write";
    const auto after = snapshot(home);
    EXPECT_EQ(after.size(), before.size()) << "a temporary file was left or a file vanished";
    for (const auto& [path, bytes] : before) {
        ASSERT_TRUE(after.count(path)) << path.toStdString();
        EXPECT_EQ(after.at(path), bytes) << path.toStdString();
    }
}

TEST_P(FullDisk, WithRoomTheSameWriteSucceeds) {
    EXPECT_EQ(test::runWithFileSizeLimit(RLIM_INFINITY, [&] { return GetParam().write(home); }), 0);
}

// The same on a real file system that has no room left.
TEST_P(FullDisk, OnAFullFileSystemEveryOldFileStays) {
    SmallFileSystem fs;
    if (!fs.mounted) GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    test::TempHome full(fs.mountPoint.path());
    writeOldFiles(full);
    const auto before = snapshot(full);
    ASSERT_TRUE(fs.fill());
    EXPECT_EQ(GetParam().write(full), 1) << "the writer must report the failed write";
    EXPECT_EQ(snapshot(full), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDisk, ::testing::ValuesIn(kWriters),
                         [](const auto& test) { return std::to_string(test.index); });

// The backup copy is ready before the record is written, but takes its place only after: when the
// record cannot be written, "復 元" still has the backup of the save before.
TEST(FullDiskBackup, ASaveThatFailsKeepsThePreviousBackup) {
    test::TempHome home;
    home.write(kRecord, longRecord());
    const QString previousBackup = longRecord() + entry(121, 19, 19);
    home.write(u"Tmp.txt"_qs, previousBackup);
    const qint64 oldSize = home.bytes(kRecord).size();
    const MoveTable t = loadedRecord(home, 1);
    // Room for a copy of the old record, but not for the longer new one.
    const int result = test::runWithFileSizeLimit(rlim_t(oldSize + 10), [&] {
        return outcome(AppendEntries(home.file(kRecord), home.file("Tmp.txt"), t, t.lastSavedRow + 1,
                                     QDate(2026, 12, 15))
                           .ok());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(home.text(kRecord), longRecord());
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), previousBackup);
}
