// openfolder FOLDER: opens FOLDER in the desktop's file browser and ends at once.
//
// Meant to stand behind a desktop shortcut. Only the first argument is used; with none, nothing is
// opened and nothing said. Only an existing folder is opened: xdg-open would open anything else with the
// program the desktop associates with it (a .desktop file runs what it names, a URL goes to the web
// browser, /etc/passwd to an editor), so a file, a URL or a missing path opens nothing and the reason is
// told on standard error, in Japanese. A link to a folder opens the folder it leads to (a data folder
// kept on another disk, say). The exit code is always 0, and whether the file browser could be started
// is not reported: what the desktop does with the folder (including any error it shows) is up to it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

extern char** environ;

namespace {

// Why the system could not find the path, in the words of the program's other messages.
std::string reasonOf(int error) {
    switch (error) {
    case ENOENT:
        return "フォルダが見つかりません";
    case EACCES:
        return "そこまでたどる権限がありません";
    case ENOTDIR:
        return "パスの途中にフォルダでないものがあります";
    case ELOOP:
        return "シンボリックリンクをたどりきれません";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    default:
        return std::string("調べられませんでした（システムのエラー: ") + std::strerror(error) + "）";
    }
}

// Whether the argument reads as a URL ("https://…", "file:///…"): a scheme of letters, digits, '+',
// '-' or '.', then ':'. Told as such when no folder has that name.
bool looksLikeUrl(const std::string& argument) {
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(argument[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(argument[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// Says on standard error why `argument` is not opened.
void refuse(const std::string& argument, const std::string& reason) {
    std::fprintf(stderr, "openfolder: 「%s」を開きません。%s。\n", argument.c_str(), reason.c_str());
}

// The folder `argument` names, as an absolute path without links, "." or ".." (so it never begins with
// '-', which xdg-open would take for one of its options); nothing, after saying why, when it names no
// existing folder.
std::optional<std::string> folderToOpen(const std::string& argument) {
    if (argument.empty()) {
        std::fprintf(stderr, "openfolder: フォルダの名前が空のため、開きません。\n");
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(argument.c_str(), nullptr),
                                                               &std::free);
    if (resolved == nullptr) {
        const int error = errno;
        if (error == ENOENT && looksLikeUrl(argument))
            refuse(argument, "URL はフォルダではありません。フォルダのパスを指定してください");
        else
            refuse(argument, reasonOf(error));
        return std::nullopt;
    }
    struct stat status;
    if (stat(resolved.get(), &status) != 0) {
        refuse(argument, reasonOf(errno));
        return std::nullopt;
    }
    if (!S_ISDIR(status.st_mode)) {
        refuse(argument, "フォルダではありません（開くのはフォルダだけです）");
        return std::nullopt;
    }
    return std::string(resolved.get());
}

// Starts `xdg-open folder`, found on PATH, and returns without waiting for it.
void openInFileBrowser(std::string folder) {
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
    char* argv[] = {program, folder.data(), nullptr};
    pid_t pid;
    posix_spawnp(&pid, program, &streams, &attributes, argv, environ); // a failure is not reported

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 0;
    try {
        if (const std::optional<std::string> folder = folderToOpen(argv[1])) openInFileBrowser(*folder);
    } catch (...) {
        // Out of memory for the path: nothing more to do.
    }
    return 0;
}
