// A disk that reports a failed write only when the bytes are synced or the file is closed (a
// thin-provisioned disk, NFS, a failing USB stick): every writer reports the failed save and every old
// file stays byte for byte. This program puts its own fdatasync, fsync and close in place of the C
// library's; while a fault is set, the call does its work and then reports the fault's error.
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

int reported(long call, int fd, bool isClose) {
    const int result = int(syscall(call, fd));
    const Fault* f = fault.load();
    if (!f || f->atClose != isClose) return result;
    ++faultsMet;
    errno = f->error;
    return -1;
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
