#pragma once
// Runs a piece of a test in a child process, to meet a full disk or a kill for real.
#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rupora::test {

// Runs `work` in a child process in which no file may grow past `limitBytes`: a write beyond it fails
// with EFBIG, as on a full disk (SIGXFSZ is ignored so that the write returns the error). Returns the
// value `work` returned, or -1 when the child did not end normally.
inline int runWithFileSizeLimit(rlim_t limitBytes, const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(work());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs `work` in a child process that file permissions bind even when the tests run as root: the child
// gives up the capabilities that let root read and write any file. Returns the value `work` returned, or
// -1 when the child did not end normally.
inline int runBoundByPermissions(const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        if (syscall(SYS_capget, &header, caps) != 0) _exit(100);
        caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header, caps) != 0) _exit(101);
        _exit(work());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace rupora::test
