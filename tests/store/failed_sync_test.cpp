// A disk that reports a failed write only when the bytes are synced (a thin-provisioned disk, NFS, a
// failing USB stick): every writer reports the failed save and every old file stays byte for byte. This
// program puts its own fdatasync and fsync in place of the C library's, failing while `syncError` is set.
#include "every_writer.h"
#include "support/qt_print.h"

#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace rupora;
using namespace rupora::test;

namespace {
std::atomic<int> syncError{0};
std::atomic<int> syncCalls{0};

int syncedOr(long call, int fd) {
    ++syncCalls;
    if (const int error = syncError.load()) {
        errno = error;
        return -1;
    }
    return int(syscall(call, fd));
}
} // namespace

extern "C" int fdatasync(int fd) {
    return syncedOr(SYS_fdatasync, fd);
}
extern "C" int fsync(int fd) {
    return syncedOr(SYS_fsync, fd);
}

namespace {

struct FailedSync : ::testing::TestWithParam<std::tuple<Writer, int>> {
    TempHome home;
    void SetUp() override { writeOldFiles(home); }
    void TearDown() override { syncError = 0; }
};

} // namespace

TEST_P(FailedSync, TheSaveFailsAndEveryOldFileStays) {
    const auto& [writer, error] = GetParam();
    const auto before = snapshot(home);
    syncError = error;
    syncCalls = 0;
    const int result = writer.write(home);
    syncError = 0;
    ASSERT_GT(syncCalls, 0) << "the writer never synced its file";
    EXPECT_EQ(result, 1) << "the writer must report the failed save";
    EXPECT_EQ(snapshot(home), before) << "a file changed, vanished, or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FailedSync,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::Values(EIO, ENOSPC)),
                         [](const auto& info) {
                             return std::to_string(info.index / 2) +
                                    (std::get<1>(info.param) == EIO ? "_EIO" : "_ENOSPC");
                         });
