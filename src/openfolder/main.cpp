// openfolder FOLDER: opens FOLDER in the desktop's file browser and ends at once.
//
// Meant to stand behind a desktop shortcut. Only the first argument is used; with none, nothing is
// opened. The exit code is always 0 and nothing is reported, whether or not the browser could be
// started: what the desktop does with the folder (including any error it shows) is up to it.

#include <fcntl.h>
#include <spawn.h>

#include <string>

extern char** environ;

namespace {

// Starts `xdg-open target`, found on PATH, and returns without waiting for it.
void openInFileBrowser(std::string target) {
    // xdg-open would take an argument that begins with '-' for one of its options; "./-x" names the
    // same relative folder and cannot be mistaken for one. Every other argument passes unchanged.
    if (target.starts_with('-')) target.insert(0, "./");

    // The browser gets a session of its own, so closing the terminal we were started from does not end
    // it, and /dev/null as its standard streams, so it never holds a caller's pipe open (a caller
    // reading our output would otherwise wait for the browser to close) and its messages are not
    // passed on as ours. posix_spawnp returns once xdg-open runs; we end right after, so init adopts
    // and reaps it: nothing waits for it and no zombie is left.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // The folder is one argv element and no shell is involved: spaces, quotes, '$' or ';' in it stay
    // part of the name.
    char program[] = "xdg-open";
    char* argv[] = {program, target.data(), nullptr};
    pid_t pid;
    posix_spawnp(&pid, program, &streams, &attributes, argv, environ); // a failure is not reported

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 0;
    try {
        openInFileBrowser(argv[1]);
    } catch (...) {
        // Out of memory for the path: still nothing to report.
    }
    return 0;
}
