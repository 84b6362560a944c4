// A disk that reports a failed write only when the bytes are synced or the file is closed (a
// thin-provisioned disk, NFS, a failing USB stick): every writer reports the failed save and every old
// file stays byte for byte. This program puts its own fdatasync, fsync and close in place of the C
// library's; while a fault is set, the call does its work and then reports the fault's error. Files
// written together (SaveBatch) are checked one by one: one file's failed sync leaves out that file alone,
// and a folder whose sync fails is told.
#include "every_writer.h"
#include "support/qt_print.h"

#include <QDir>
#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace rupora;
using namespace rupora::test;

namespace {

struct Fault {
    const char* name;
    bool atClose; // else at the sync
    int error;
};

[[maybe_unused]] void PrintTo(const Fault& f, std::ostream* out) {
    *out << f.name;
}

std::atomic<const Fault*> fault{nullptr};
std::atomic<int> faultsMet{0};
// Set by the batch's tests: the fdatasync that fails, counted from 1 (0: none), and whether fsync (a
// folder's sync: the files are synced by fdatasync) fails.
std::atomic<int> fdatasyncsToFailAt{0};
std::atomic<bool> folderSyncFails{false};

int failedWith(int error) {
    ++faultsMet;
    errno = error;
    return -1;
}

int reported(long call, int fd, bool isClose) {
    const int result = int(syscall(call, fd));
    if (call == SYS_fdatasync && fdatasyncsToFailAt > 0 && --fdatasyncsToFailAt == 0) return failedWith(EIO);
    if (call == SYS_fsync && folderSyncFails) return failedWith(EIO);
    const Fault* f = fault.load();
    if (!f || f->atClose != isClose) return result;
    return failedWith(f->error);
}

} // namespace

extern "C" int fdatasync(int fd) {
    return reported(SYS_fdatasync, fd, false);
}
extern "C" int fsync(int fd) {
    return reported(SYS_fsync, fd, false);
}
extern "C" int close(int fd) {
    return reported(SYS_close, fd, true);
}

namespace {

const Fault kFaults[] = {
    {"sync_EIO", false, EIO},
    {"sync_ENOSPC", false, ENOSPC},
    {"close_EIO", true, EIO},
};

struct FailedSync : ::testing::TestWithParam<std::tuple<Writer, Fault>> {
    TempHome home;
    void SetUp() override { writeOldFiles(home); }
    void TearDown() override { fault = nullptr; }
};

std::string caseName(const ::testing::TestParamInfo<std::tuple<Writer, Fault>>& info) {
    return std::to_string(info.index / std::size(kFaults)) + "_" + std::get<1>(info.param).name;
}

} // namespace

TEST_P(FailedSync, TheSaveFailsAndEveryOldFileStays) {
    const auto& [writer, f] = GetParam();
    const auto before = snapshot(home);
    faultsMet = 0;
    fault = &f;
    const int result = writer.write(home);
    fault = nullptr;
    ASSERT_GT(faultsMet, 0) << "the writer never met the fault";
    EXPECT_EQ(result, 1) << "the writer must report the failed save";
    EXPECT_EQ(snapshot(home), before) << "a file changed, vanished, or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FailedSync,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kFaults)),
                         caseName);

namespace {

struct FailedSyncInABatch : ::testing::Test {
    TempHome home;
    const QStringList names = {u"一.txt"_qs, u"二.txt"_qs, u"三.txt"_qs};
    void TearDown() override {
        fdatasyncsToFailAt = 0;
        folderSyncFails = false;
    }
    SaveBatchOutcome writeAll() {
        QDir().mkpath(home.file(u"対局中棋譜/山田"_qs));
        SaveBatch batch;
        for (const QString& name : names)
            batch.add(home.file(u"対局中棋譜/山田/"_qs + name), name.toUtf8());
        faultsMet = 0;
        return batch.commit();
    }
    QStringList namesThere() const {
        return QDir(home.file(u"対局中棋譜/山田"_qs)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST_F(FailedSyncInABatch, OnlyTheFileWhoseSyncFailedIsLeftOut) {
    home.write(u"対局中棋譜/山田/二.txt"_qs, u"old"_qs);
    fdatasyncsToFailAt = 2;
    const SaveBatchOutcome written = writeAll();
    ASSERT_EQ(faultsMet, 1);
    ASSERT_EQ(written.files.size(), 3u);
    EXPECT_TRUE(written.files[0].ok());
    EXPECT_EQ(written.files[1].status, SaveResult::Status::IoError);
    EXPECT_TRUE(written.files[2].ok());
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/一.txt"_qs), u"一.txt"_qs.toUtf8());
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/二.txt"_qs), "old") << "the old file stays";
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/三.txt"_qs), u"三.txt"_qs.toUtf8());
    EXPECT_EQ(namesThere(), QStringList({u"一.txt"_qs, u"三.txt"_qs, u"二.txt"_qs}))
        << "no temporary file left";
}

TEST_F(FailedSyncInABatch, AFolderWhoseSyncFailedIsToldWithItsFilesInPlace) {
    folderSyncFails = true;
    const SaveBatchOutcome written = writeAll();
    folderSyncFails = false;
    ASSERT_GT(faultsMet, 0) << "the folder was never synced";
    for (const SaveResult& file : written.files)
        EXPECT_TRUE(file.ok());
    EXPECT_EQ(written.unsyncedFolders, QStringList{home.file(u"対局中棋譜/山田"_qs)});
    EXPECT_TRUE(written.folderMessage().contains(home.file(u"対局中棋譜/山田"_qs)));
    EXPECT_EQ(namesThere().size(), 3);
}
