// Runs the built openfolder with a fake xdg-open as the only program on PATH. The fake appends its
// arguments to a log, one per line, so the log shows exactly what the file browser was asked to open.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;  // -1: did not exit normally
    std::string output; // everything it wrote to stdout and stderr
};

// A process's /proc file can vanish while it is read (the process ends): that read gives nothing
// instead of the exception libstdc++ throws from the stream buffer.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        return std::string(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

// Asks `done` every 20 ms until it is true, for 5 s at most; returns its last answer.
template <class Done> bool eventually(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

class OpenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "openfolder_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(binDir());
    }

    void TearDown() override {
        if (dir_.empty()) return;
        std::ofstream{gate()}; // let a fake that still waits finish
        eventually([&] { return !fakeRunning(); });
        fs::remove_all(dir_);
    }

    fs::path binDir() const { return dir_ / "bin"; }
    fs::path fake() const { return binDir() / "xdg-open"; }
    fs::path log() const { return dir_ / "calls.log"; }
    fs::path gate() const { return dir_ / "gate"; }

    // Writes the fake xdg-open into binDir(). With holdUntilGate it then waits until the test creates
    // the gate file (10 s at most) and appends a last line "done": the fake is still running for as
    // long as the test wants, so "openfolder has ended before the browser" is an order, not a time.
    void installFake(bool holdUntilGate = false) const {
        std::ofstream script(fake());
        script << "#!/bin/sh\n"
               << "PATH=/usr/bin:/bin\n"
               << "printf '%s\\n' \"$@\" >> '" << log().string() << "'\n";
        if (holdUntilGate) {
            script << "i=0\n"
                   << "while [ ! -e '" << gate().string() << "' ] && [ $i -lt 100 ]; do\n"
                   << "  sleep 0.1; i=$((i + 1))\n"
                   << "done\n"
                   << "echo done >> '" << log().string() << "'\n";
        }
        script.close();
        fs::permissions(fake(), fs::perms::owner_all);
    }

    // Runs openfolder with `args` and PATH set to `pathDir` alone, in the folder `workDir` (the test's
    // own when empty). Returns once it has exited and its stdout and stderr (one pipe) have been closed
    // by every process that inherited them.
    Outcome runOpenfolder(std::vector<std::string> args, const fs::path& pathDir,
                          const fs::path& workDir = {}) const {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            if (!std::string_view(*e).starts_with("PATH=")) env.emplace_back(*e);
        env.push_back("PATH=" + pathDir.string());
        args.insert(args.begin(), OPENFOLDER_PATH);

        Outcome outcome;
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe2 failed";
            return outcome;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
        pid_t pid;
        const int spawned = posix_spawn(&pid, OPENFOLDER_PATH, &actions, nullptr, pointersTo(args).data(),
                                        pointersTo(env).data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            ADD_FAILURE() << "cannot start " << OPENFOLDER_PATH;
            return outcome;
        }
        char buffer[512];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0)
            outcome.output.append(buffer, n);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        return outcome;
    }

    // Whether some process runs the fake script, that is names it in its command line.
    bool fakeRunning() const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator("/proc", error)) {
            const std::string pid = entry.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            const std::string cmdline = readFile(entry.path() / "cmdline").value_or("");
            for (std::string_view rest = cmdline; !rest.empty();) { // arguments end with '\0'
                const std::size_t end = rest.find('\0');
                if (rest.substr(0, end) == fake().string()) return true;
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 1);
            }
        }
        return false;
    }

    // The log after every fake that openfolder started has ended; nullopt if the fake never wrote.
    // openfolder starts xdg-open before it exits, so once it has exited the fakes are running or done.
    std::optional<std::string> settledLog(bool callExpected) const {
        if (callExpected) {
            EXPECT_TRUE(eventually([&] { return fs::exists(log()); })) << "xdg-open not called";
        }
        EXPECT_TRUE(eventually([&] { return !fakeRunning(); })) << "the fake xdg-open did not end";
        return readFile(log());
    }

    fs::path dir_;
};

TEST_F(OpenFolderTest, OpensAnExistingFolderOnce) {
    const fs::path folder = dir_ / "対局中棋譜 山田 太郎";
    fs::create_directory(folder);
    installFake();

    const Outcome run = runOpenfolder({folder.string()}, binDir());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(settledLog(true), fs::canonical(folder).string() + "\n");
}

// What openfolder is given, in a folder holding what `makeWorkTree` makes: either the folder opened
// (relative to that folder) or the words of the reason it gives for opening nothing.
struct ArgumentCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> opened; // the folder xdg-open must get, as an absolute path without links
    std::string refusal = {};          // else: said on standard error
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenFolderArguments : public OpenFolderTest, public ::testing::WithParamInterface<ArgumentCase> {
protected:
    fs::path work() const { return dir_ / "work"; }

    // Folders (some named like options, or with a shell's characters), the user's files (a .desktop
    // file among them) and links, in work().
    void makeWorkTree() const {
        for (const char* folder :
             {"対局中棋譜", "退避後棋譜", "-x", "--help", "棋譜/-x", "a  b;c $(echo x) * 'q' \"d\""})
            fs::create_directories(work() / folder);
        std::ofstream(work() / "plain.txt") << "the user's own file\n";
        std::ofstream(work() / "evil.desktop") << "[Desktop Entry]\nType=Application\nName=x\nExec=true\n";
        fs::create_directory_symlink(work() / "対局中棋譜", work() / "folder-link");
        fs::create_symlink(work() / "plain.txt", work() / "file-link");
        fs::create_symlink(work() / "ない", work() / "dangling-link");
    }
};

TEST_P(OpenFolderArguments, OpensOnlyAnExistingFolderAndSaysWhyNot) {
    makeWorkTree();
    installFake();

    const Outcome run = runOpenfolder(GetParam().args, binDir(), work());

    EXPECT_EQ(run.exitCode, 0);
    if (GetParam().opened) {
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(settledLog(true), fs::canonical(work() / *GetParam().opened).string() + "\n");
    } else {
        EXPECT_EQ(settledLog(false), std::nullopt) << "xdg-open was called";
        // One line on standard error, naming what was given and why it is not opened.
        EXPECT_TRUE(run.output.starts_with("openfolder: 「" + GetParam().args.front() + "」を開きません。"))
            << run.output;
        EXPECT_NE(run.output.find(GetParam().refusal), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

const std::string kNoFolder = "フォルダではありません";
const std::string kMissing = "フォルダが見つかりません";

INSTANTIATE_TEST_SUITE_P(
    Table, OpenFolderArguments,
    ::testing::Values(
        // Folders, given in any form, open as their absolute path.
        ArgumentCase{"RelativeFolder", {"対局中棋譜"}, "対局中棋譜"},
        ArgumentCase{"TrailingSlash", {"対局中棋譜/"}, "対局中棋譜"},
        ArgumentCase{"DotsInThePath", {"./対局中棋譜/../退避後棋譜"}, "退避後棋譜"},
        ArgumentCase{"SecondArgumentIgnored", {"対局中棋譜", "退避後棋譜"}, "対局中棋譜"},
        ArgumentCase{"LeadingDashNeverAnOption", {"-x"}, "-x"},
        ArgumentCase{"LongOptionLookalikeNeverAnOption", {"--help", "-x"}, "--help"},
        ArgumentCase{"DashInsideThePathKept", {"棋譜/-x"}, "棋譜/-x"},
        ArgumentCase{"ShellCharactersKept", {"a  b;c $(echo x) * 'q' \"d\""}, "a  b;c $(echo x) * 'q' \"d\""},
        // A link to a folder opens the folder it leads to.
        ArgumentCase{"LinkToAFolder", {"folder-link"}, "対局中棋譜"},
        // Anything else opens nothing.
        ArgumentCase{"RegularFile", {"plain.txt"}, std::nullopt, kNoFolder},
        ArgumentCase{"DesktopFile", {"evil.desktop"}, std::nullopt, kNoFolder},
        ArgumentCase{"SystemFile", {"/etc/passwd"}, std::nullopt, kNoFolder},
        ArgumentCase{"Device", {"/dev/null"}, std::nullopt, kNoFolder},
        ArgumentCase{"LinkToAFile", {"file-link"}, std::nullopt, kNoFolder},
        ArgumentCase{"WebAddress", {"https://example.com"}, std::nullopt, "URL"},
        ArgumentCase{"FileUrl", {"file:///etc"}, std::nullopt, "URL"},
        ArgumentCase{"Missing", {"ない"}, std::nullopt, kMissing},
        ArgumentCase{"MissingOptionLookalike", {"--version"}, std::nullopt, kMissing},
        ArgumentCase{"DanglingLink", {"dangling-link"}, std::nullopt, kMissing},
        ArgumentCase{"ThroughAFile", {"plain.txt/x"}, std::nullopt, "途中にフォルダでないもの"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(OpenFolderTest, AnEmptyArgumentOpensNothingAndSaysSo) {
    installFake();

    const Outcome run = runOpenfolder({""}, binDir());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "openfolder: フォルダの名前が空のため、開きません。\n");
    EXPECT_EQ(settledLog(false), std::nullopt) << "xdg-open was called";
}

TEST_F(OpenFolderTest, NoArgumentOpensNothing) {
    installFake();

    const Outcome run = runOpenfolder({}, binDir());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(settledLog(false), std::nullopt) << "xdg-open was called";
}

TEST_F(OpenFolderTest, ExitsZeroWhenXdgOpenCannotStart) {
    installFake(); // present, but not on PATH
    const fs::path missing = dir_ / "empty";
    fs::create_directory(missing);
    const fs::path notExecutable = dir_ / "plain";
    fs::create_directory(notExecutable);
    std::ofstream(notExecutable / "xdg-open") << "#!/bin/sh\n";

    for (const fs::path& pathDir : {missing, notExecutable}) {
        SCOPED_TRACE(pathDir.filename().string());
        const Outcome run = runOpenfolder({dir_.string()}, pathDir);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, "");
    }
    EXPECT_EQ(settledLog(false), std::nullopt);
}

TEST_F(OpenFolderTest, EndsWithoutWaitingForTheFileBrowser) {
    installFake(/*holdUntilGate=*/true);

    // Comes back only after openfolder has exited and nothing holds its output open any more.
    const Outcome run = runOpenfolder({dir_.string()}, binDir());

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readFile(log()).value_or("").find("done"), std::string::npos)
        << "openfolder ended only after xdg-open had finished";
    std::ofstream{gate()};
    EXPECT_EQ(settledLog(true), fs::canonical(dir_).string() + "\ndone\n");
}

} // namespace
