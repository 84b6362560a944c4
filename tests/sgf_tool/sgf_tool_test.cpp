// Runs the built rupora-sgf with RUPORA_HOME set to a folder of the test's own.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "mainwin/results_log.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_user_name.h"
#include "store/folder_lock.h"
#include "store/record_file.h"
#include "store/system_reason.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

// Small games written for these tests.
const QByteArray kFourMoves = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[黒田]PW[白井];B[pd];W[dp];B[pp]C[三手目];W[dd])";
// Names no players and gives no result, so whatever an export says of them has to come from
// elsewhere. Its points differ from those of the four-move game, so a mix-up of the two shows in
// the moves.
const QByteArray kTwoMoves = "(;GM[1]FF[4]SZ[19];B[qd];W[dc])";
// Well-formed SGF of a board size the import refuses, as opposed to the text further down, which
// is no SGF at all.
const QByteArray kNineBoard = "(;GM[1]FF[4]SZ[9];B[ee];W[cc])";
// More moves after the pass than a game's last ten.
const QByteArray kPassInMidGame =
    "(;GM[1]FF[4]SZ[19];B[pd];W[];B[dd];W[dp];B[pp];W[qq];B[cc];W[dc];B[cd];W[ee];B[ff];"
    "W[gg];B[hh])";
const QByteArray kNotSgf = "これは SGF ではありません";

// What one run of the tool left behind. The exit code stays -1 when the process did not end by
// itself, which matches none of the codes 0, 1 and 2 the tests expect.
struct Outcome {
    int exitCode = -1;
    QString out, err;
    // Dropping the empty parts removes the piece after the last newline, so the number of lines
    // can be compared with the number of files.
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// The moves of an SGF text in their order: "B[pd]", "W[dp]", …
QStringList movesOf(const QString& sgf) {
    QStringList moves;
    // A move counts when it comes first in its node and has two letters from a to s; a pass such
    // as "W[]" is left out. The group leaves off the semicolon: the two-move game gives "B[qd]"
    // and "W[dc]". Names such as "PB[黒田]" do not match.
    static const QRegularExpression move(QStringLiteral(";\\s*([BW]\\[[a-s]{2}\\])"));
    for (const QRegularExpressionMatch& m : move.globalMatch(sgf))
        moves << m.captured(1);
    return moves;
}

// Runs the real program against folders made for one test. gtest builds a new fixture for each
// test, so neither files nor a lock pass from one to the next.
class SgfToolTest : public ::testing::Test {
protected:
    QTemporaryDir files_; // the user's SGF files, outside the data folder
    test::TempHome home_; // RUPORA_HOME

    // Makes the folders on the way, so a name like "a/対局.sgf" works. The path returned is the one
    // handed to the tool, and its output lines are expected to begin with it. The check is an
    // EXPECT because an ASSERT cannot stand in a function that returns a value.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = files_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(saveFileBytes(path, bytes).ok());
        return path;
    }
    QString records() const { return home_.file(QStringLiteral("対局中棋譜")); }
    QString recordOf(const QString& opponent, const QString& game) const {
        return recordPath(records(), opponent, game);
    }

    // Runs rupora-sgf; one that has not ended within `seconds` is asked whether it holds the data
    // folder's lock (a failure when it does) and then killed.
    Outcome run(const QStringList& arguments, int seconds = 30) {
        QProcess process;
        // A copy of the test's own environment with one variable set, so the test process itself
        // is left unchanged.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("RUPORA_HOME"), home_.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(RUPORA_SGF_PATH), arguments);
        // The wait is given in milliseconds: the default of 30 becomes 30000.
        if (!process.waitForFinished(seconds * 1000)) {
            ADD_FAILURE() << "still running after " << seconds
                          << " s: " << arguments.join(u' ').toStdString();
            // Asked before the kill, while the process still runs; afterwards the answer would say
            // nothing about what the hanging tool held.
            EXPECT_FALSE(LockDataFolder(home_.path()).heldByOther()) << "and holding the data folder";
            process.kill();
            // Waits for the kill to take effect, so the exit status read below is that of a
            // process that has ended.
            process.waitForFinished();
        }
        Outcome result;
        // QProcess gives a meaningful exit code only after a normal exit; a crash or a kill
        // becomes -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Everything in the data folder, as relative paths.
    QStringList dataFolderFiles() const {
        // Looks at the top level only and does not go down into subfolders, which is enough to
        // tell whether the folder is still empty. Hidden entries count as well.
        QStringList found;
        QDir dir(home_.path());
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            found << info.fileName();
        return found;
    }
};

TEST_F(SgfToolTest, CheckSaysOfEachFileWhetherItCanBeImportedAndWritesNothing) {
    struct Case {
        QString name;
        QByteArray bytes;
        QString line; // what follows "<file>: "
    };
    // The order matters: the first two can be imported and those from index 2 on are refused. The
    // loops below rely on this, and on paths[i] belonging to cases[i].
    const std::vector<Case> cases = {
        {QStringLiteral("四手.sgf"), kFourMoves, QStringLiteral("ok (4 手)")},
        {QStringLiteral("two.sgf"), kTwoMoves, QStringLiteral("ok (2 手)")},
        {QStringLiteral("nine.sgf"), kNineBoard, QStringLiteral("読み込めません: ")},
        {QStringLiteral("pass.sgf"), kPassInMidGame, QStringLiteral("読み込めません: ")},
        {QStringLiteral("text.sgf"), kNotSgf, QStringLiteral("読み込めません: ")},
    };
    QStringList paths;
    for (const Case& c : cases)
        paths << file(c.name, c.bytes);
    // A file that does not exist, added to the paths but not to the cases: six paths stand against
    // five cases, and the last line is checked on its own.
    paths << files_.filePath(QStringLiteral("ない.sgf"));

    const Outcome all = run(QStringList{QStringLiteral("check")} + paths);
    // One refused file is enough for exit code 1, yet the files after it still get their lines.
    EXPECT_EQ(all.exitCode, 1) << all.err.toStdString();
    const QStringList lines = all.lines();
    ASSERT_EQ(lines.size(), paths.size()) << all.out.toStdString();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(paths[i] + QStringLiteral(": ") + cases[i].line))
            << lines[i].toStdString();
    EXPECT_TRUE(lines.last().startsWith(paths.last() + QStringLiteral(": 読み込めません: ")));
    // A refusal gives the import's reason on the line.
    for (size_t i = 2; i < cases.size(); ++i) {
        // The expected reason is taken from the import itself, so its wording can change without
        // touching this test. A reason of several lines is joined with spaces, because the tool
        // gives a file a single line: "a\nb" is expected as "a b".
        const SgfImportResult imported =
            ImportSgf(cases[i].bytes, QDate::currentDate(), QStringLiteral("黒"));
        ASSERT_TRUE(imported.refusal);
        EXPECT_EQ(lines[i], paths[i] + QStringLiteral(": 読み込めません: ") +
                                imported.refusal->split(u'\n', Qt::SkipEmptyParts).join(u' '));
    }

    // Without a refused file among them the same command ends with 0.
    const Outcome good = run({QStringLiteral("check"), paths[0], paths[1]});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.lines().size(), 2);
    // Checking leaves not even a lock file in the data folder.
    EXPECT_TRUE(dataFolderFiles().isEmpty()) << dataFolderFiles().join(u' ').toStdString();
}

// A socket file at `path`, as a program serving on it leaves one; false when it cannot be made.
bool makeSocketFile(const QString& path) {
    // Zeroed first, so the name copied in below is followed by a null byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name as long as the array is turned away too, since it would leave no room for that null
    // byte. The caller then gets false rather than a socket at a shortened path.
    if (size_t(name.size()) >= sizeof address.sun_path) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() is what creates the file. Closing the descriptor does not remove it, so the path
    // stays behind as a socket that nobody serves.
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

// A named pipe would keep an open() waiting for a writer that never comes; the import held the data
// folder's lock meanwhile, so the program then said that another ルポラ was running.
TEST_F(SgfToolTest, WhatIsNotARegularFileIsRefusedAtOnceAndTheDataFolderIsNotHeld) {
    // Named like a record file, so a record wrongly made from it would be called 棋譜; the last
    // check of this test looks for that name.
    const QString pipe = files_.filePath(QStringLiteral("棋譜.sgf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLink = files_.filePath(QStringLiteral("link.sgf"));
    // The link leads to the pipe. It has to be refused with the pipe's own reason, which shows
    // that the kind of file is judged by what the link points to.
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    const QString socket = files_.filePath(QStringLiteral("s.sgf"));
    ASSERT_TRUE(makeSocketFile(socket));
    const QString folder = files_.filePath(QStringLiteral("folder.sgf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    struct Case {
        QString path;
        QString said; // in the reason
    };
    const std::vector<Case> cases = {
        {pipe, QStringLiteral("名前付きパイプ（FIFO）で、普通のファイルではありません")},
        {pipeLink, QStringLiteral("名前付きパイプ（FIFO）で、普通のファイルではありません")},
        {QStringLiteral("/dev/null"), QStringLiteral("デバイスファイルで、普通のファイルではありません")},
        {socket, QStringLiteral("ソケットで、普通のファイルではありません")},
        {folder, QStringLiteral("フォルダです")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString refused = c.path + QStringLiteral(": 読み込めません: ") + c.said;
        // Ten seconds in place of thirty: a refusal needs no waiting, and a tool stuck opening the
        // pipe is found sooner.
        const Outcome checked = run({QStringLiteral("check"), c.path}, 10);
        EXPECT_EQ(checked.exitCode, 1);
        // Compared as std::string, which gtest prints as readable text when the two differ.
        EXPECT_EQ(checked.out.toStdString(), (refused + u'\n').toStdString());

        // Alone it is refused without the data folder being touched: no lock file is made.
        const Outcome alone =
            run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), c.path}, 10);
        EXPECT_EQ(alone.exitCode, 1) << alone.err.toStdString();
        EXPECT_EQ(alone.out.toStdString(), (refused + u'\n').toStdString());
        EXPECT_TRUE(dataFolderFiles().isEmpty()) << dataFolderFiles().join(u' ').toStdString();
    }

    // Beside a regular file, that one is imported and the lock given back.
    const Outcome both =
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), pipe, four}, 10);
    EXPECT_EQ(both.exitCode, 1) << both.err.toStdString();
    EXPECT_EQ(both.out.toStdString(),
              (cases[0].path + QStringLiteral(": 読み込めません: ") + cases[0].said + u'\n' + four +
               QStringLiteral(": ok (4 手) → 山田 さんの対局「四手」\n"))
                  .toStdString());
    // The test takes the lock itself, which succeeds only when the tool no longer holds it.
    EXPECT_EQ(LockDataFolder(home_.path()).state, DataFolderLock::State::Locked);
    EXPECT_FALSE(QFileInfo::exists(recordOf(QStringLiteral("山田"), QStringLiteral("棋譜"))));
}

// The system's reasons are told in Japanese, not in its English words.
TEST_F(SgfToolTest, AFileThatCannotBeOpenedIsRefusedWithTheReasonInJapanese) {
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    const QString loop = files_.filePath(QStringLiteral("loop.sgf"));
    // A link that points to itself, which the system gives up following with ELOOP.
    ASSERT_TRUE(QFile::link(loop, loop));
    struct Case {
        QString path;
        int error; // what the system says of it
    };
    // Four ways for opening to fail: nothing there, a regular file used as a folder, the endless
    // link, and a name of 300 bytes where file systems commonly allow 255.
    const std::vector<Case> cases = {
        {files_.filePath(QStringLiteral("ない.sgf")), ENOENT},
        {four + QStringLiteral("/x.sgf"), ENOTDIR},
        {loop, ELOOP},
        {files_.filePath(QString(300, u'a')), ENAMETOOLONG},
    };
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("import")}) {
        QStringList arguments{command};
        // Only the import takes an opponent; apart from that both commands get the same paths and
        // must give the same lines.
        if (command == u"import") arguments << QStringLiteral("--opponent") << QStringLiteral("山田");
        for (const Case& c : cases)
            arguments << c.path;
        const Outcome r = run(arguments);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        const QStringList lines = r.lines();
        ASSERT_EQ(lines.size(), qsizetype(cases.size())) << r.out.toStdString();
        for (size_t i = 0; i < cases.size(); ++i) {
            const QString lead = cases[i].path + QStringLiteral(": 読み込めません: ");
            ASSERT_TRUE(lines[i].startsWith(lead)) << lines[i].toStdString();
            // The path is cut off first, since it holds Latin letters of its own and would spoil
            // the search for English words in the reason.
            const QString reason = lines[i].mid(lead.size());
            // The wording is looked up by error number through the same function, so this checks
            // that the right error was told and not how it is phrased.
            EXPECT_EQ(
                reason.toStdString(),
                QStringLiteral("ファイルを開けません（%1）").arg(SystemReason(cases[i].error)).toStdString());
            EXPECT_FALSE(reason.contains(latin)) << reason.toStdString();
        }
    }
}

// Code 2 sets a wrong command line apart from code 1, which the tool gives when the command was
// understood but a file or game was refused.
TEST_F(SgfToolTest, UsageErrorsEndWithCodeTwoAndAJapaneseMessage) {
    // Among the mistakes are no command, an unknown one, missing files or names, and options with
    // bad values. --game with two files is one of them, since a single name cannot serve two
    // games, and so is an opponent's name with a slash in it. The test makes none of the files
    // named here.
    const std::vector<QStringList> cases = {
        {},
        {QStringLiteral("convert"), QStringLiteral("a.sgf")},
        {QStringLiteral("check")},
        {QStringLiteral("check"), QStringLiteral("--fast"), QStringLiteral("a.sgf")},
        {QStringLiteral("import"), QStringLiteral("a.sgf")},
        {QStringLiteral("import"), QStringLiteral("--opponent")},
        {QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田")},
        {QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"),
         QStringLiteral("--game"), QStringLiteral("一"), QStringLiteral("a.sgf"), QStringLiteral("b.sgf")},
        {QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"),
         QStringLiteral("--colour"), QStringLiteral("赤"), QStringLiteral("a.sgf")},
        {QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山/田"),
         QStringLiteral("a.sgf")},
        {QStringLiteral("export"), QStringLiteral("山田")},
        {QStringLiteral("export"), QStringLiteral("--all")},
        {QStringLiteral("export"), QStringLiteral("--all"), QStringLiteral("out"), QStringLiteral("-o"),
         QStringLiteral("x.sgf")},
    };
    for (const QStringList& arguments : cases) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("rupora-sgf: "))) << r.err.toStdString();
        // The range covers hiragana and katakana. The message begins with the program's Latin
        // name, so finding kana is what shows that the rest is Japanese.
        EXPECT_TRUE(r.err.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}]"))))
            << r.err.toStdString();
    }
    EXPECT_TRUE(dataFolderFiles().isEmpty()) << dataFolderFiles().join(u' ').toStdString();

    // Help that was asked for is not an error: it goes to standard output and ends with 0.
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("使い方:"))) << help.out.toStdString();
    for (const char* command : {"check", "import --opponent", "export --all", "RUPORA_HOME"})
        EXPECT_TRUE(help.out.contains(QLatin1String(command))) << command;
}

TEST_F(SgfToolTest, ImportRegistersTheOpponentNamesEachGameAndReadsBackAsTheFile) {
    // The refused file stands between two good ones, so the third line shows that a refusal does
    // not end the import.
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    const QString nine = file(QStringLiteral("nine.sgf"), kNineBoard);
    const QString two = file(QStringLiteral("two.sgf"), kTwoMoves);

    const Outcome r = run(
        {QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), four, nine, two});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    // Without --game the game is named after its file, less the ending: 四手.sgf becomes 四手.
    EXPECT_EQ(lines[0], four + QStringLiteral(": ok (4 手) → 山田 さんの対局「四手」"));
    EXPECT_TRUE(lines[1].startsWith(nine + QStringLiteral(": 読み込めません: "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], two + QStringLiteral(": ok (2 手) → 山田 さんの対局「two」"));

    // Registered as the registration window does it: the folder and the address template.
    EXPECT_TRUE(QFileInfo(recordOf(QStringLiteral("山田"), QStringLiteral("四手"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(recordOf(QStringLiteral("山田"), QStringLiteral("nine"))));
    // The whole file is compared: four line ends, the opponent's name with 様, and two more line
    // ends, written as CRLF.
    EXPECT_EQ(home_.text(QStringLiteral("Address/山田.txt")),
              QStringLiteral("\r\n\r\n\r\n\r\n山田様\r\n\r\n"));

    // The record reads back whole, and exports to the moves of the file.
    MoveTable table;
    const RecordReadResult read =
        ReadRecord(recordOf(QStringLiteral("山田"), QStringLiteral("四手")), table, -1, false);
    EXPECT_TRUE(read.found && read.whole) << read.problem.toStdString();
    EXPECT_EQ(table.lastSavedRow, 4);
    const Outcome exported = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手")});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Only the moves are compared, because the export may write other properties than the file
    // had. The comment on the third move is not seen by movesOf and is looked for separately
    // below.
    EXPECT_EQ(movesOf(exported.out), movesOf(QString::fromUtf8(kFourMoves)));
    EXPECT_TRUE(exported.out.contains(QStringLiteral("三手目")));
}

TEST_F(SgfToolTest, AGameNameThatIsTakenOrUnsafeBecomesTheNextFreeNumber) {
    // Two files of the same name in different folders, so both ask for the game name 対局.
    const QString first = file(QStringLiteral("a/対局.sgf"), kTwoMoves);
    const QString sameName = file(QStringLiteral("b/対局.sgf"), kFourMoves);
    const QString unsafe = file(QStringLiteral("c;d.sgf"), kTwoMoves);
    const QString dotted = file(QStringLiteral("..sgf"), kTwoMoves);

    // The option is written with "=" here, where other tests give the name as an argument of its
    // own; the tool takes both.
    const Outcome r =
        run({QStringLiteral("import"), QStringLiteral("--opponent=佐藤"), first, sameName, unsafe, dotted});
    // Getting another name than the file's is no refusal, so the run ends with 0.
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 4);
    // The first file keeps its name. The second finds it taken and gets 第１局; "c;d" and "..sgf"
    // give no name that can be used and get the next numbers, 第２局 and 第３局.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("対局「対局」")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("対局「第１局」")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("対局「第２局」")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("対局「第３局」")));
    MoveTable table;
    ReadRecord(recordOf(QStringLiteral("佐藤"), QStringLiteral("第１局")), table, -1, false);
    EXPECT_EQ(table.lastSavedRow, 4); // the second file's game, not the first one's again
}

// More files than the import writes at once: every file's line in the order of the files, refused ones
// among them, and the numbers go on from one group of games written to the next.
TEST_F(SgfToolTest, AManyFilesImportTellsEveryFileInOrderAndNumbersOnAcrossItsWrites) {
    QStringList arguments{QStringLiteral("import"), QStringLiteral("--opponent=佐藤")};
    QStringList expected;
    int games = 0;
    for (int i = 0; i < 150; ++i) {
        // Refuses the files 7, 47, 87 and 127, four of the 150, so 146 games are imported.
        const bool refused = i % 40 == 7;
        const QString path =
            file(QStringLiteral("d%1/局.sgf").arg(i), refused ? QByteArray(kNotSgf) : QByteArray(kTwoMoves));
        arguments << path;
        if (refused) {
            // Only the start of the line, as the reason is not spelled out here; that is why the
            // lines are compared with startsWith below.
            expected << path + QStringLiteral(": 読み込めません: ");
            continue;
        }
        QString game = QStringLiteral("局");
        // All the files are called 局.sgf, so the first game keeps that name and the later ones are
        // numbered. The digits are moved to their full-width forms: with 12 games before it, a
        // game is called 第１２局.
        if (games > 0) {
            QString digits = QString::number(games);
            for (QChar& c : digits)
                c = QChar(c.unicode() - u'0' + u'０');
            game = QStringLiteral("第%1局").arg(digits);
        }
        // Counts accepted games only, so a refused file uses up no number: file 6 becomes 第６局,
        // file 7 is refused, and file 8 becomes 第７局.
        ++games;
        expected << path + QStringLiteral(": ok (2 手) → 佐藤 さんの対局「%1」").arg(game);
    }
    // Longer than the usual limit, because a single run reads 150 files and writes 146 games.
    const Outcome r = run(arguments, 120);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), expected.size()) << r.out.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString() << "\n"
                                                      << expected[i].toStdString();
    // One record for each accepted game: had two games been given the same name, there would be
    // fewer files than lines.
    EXPECT_EQ(QDir(records() + QStringLiteral("/佐藤")).entryList(QDir::Files).size(), games);
}

// A name taken from the file gives way to a free number, but one given with --game is what the
// user asked for, so the import refuses instead of choosing another.
TEST_F(SgfToolTest, AGameNameGivenThatExistsIsRefusedAndTheGameKept) {
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    const QString two = file(QStringLiteral("two.sgf"), kTwoMoves);
    ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("鈴木"),
                   QStringLiteral("--game"), QStringLiteral("第１局"), four})
                  .exitCode,
              0);
    // The record as the first import left it, to be compared byte for byte after the second.
    const QByteArray before =
        readFileBytes(recordOf(QStringLiteral("鈴木"), QStringLiteral("第１局"))).value_or("");

    // A different game and a different colour, so that writing over the record would change its
    // bytes.
    const Outcome r = run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("鈴木"),
                           QStringLiteral("--game"), QStringLiteral("第１局"), QStringLiteral("--colour"),
                           QStringLiteral("白"), two});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.startsWith(two + QStringLiteral(": 読み込めません: "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--game"))) << r.out.toStdString(); // says what to do
    EXPECT_EQ(readFileBytes(recordOf(QStringLiteral("鈴木"), QStringLiteral("第１局"))).value_or(""), before);
}

TEST_F(SgfToolTest, ANewOpponentWithoutAnyImportedGameIsNotRegistered) {
    // The only file is one the import refuses, so no game is left to register the opponent for:
    // neither the records folder nor the address file may appear.
    const QString nine = file(QStringLiteral("nine.sgf"), kNineBoard);
    const Outcome r =
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("高橋"), nine});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(records() + QStringLiteral("/高橋")));
    EXPECT_FALSE(home_.exists(QStringLiteral("Address/高橋.txt")));
}

TEST_F(SgfToolTest, ImportRefusesAndWritesNothingWhileTheProgramHoldsTheDataFolder) {
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    {
        // The test process plays the running program. The lock is held until the end of this
        // block, and the import after it depends on that release.
        const DataFolderLock lock = LockDataFolder(home_.path());
        ASSERT_EQ(lock.state, DataFolderLock::State::Locked);
        const Outcome r =
            run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), four});
        EXPECT_EQ(r.exitCode, 1);
        // The refusal concerns the whole run and not one file, so it goes to standard error and no
        // file gets a line.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(AlreadyRunningMessage(home_.path()))) << r.err.toStdString();
        // The lock file is the one this test made by taking the lock; nothing else has been added.
        EXPECT_EQ(dataFolderFiles(), QStringList{kLockFileName});
    }
    // Once the program has ended, the same command imports.
    const Outcome r =
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), four});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(recordOf(QStringLiteral("山田"), QStringLiteral("四手"))).isFile());
}

TEST_F(SgfToolTest, ALockFileThatCannotBeCheckedIsLeftAloneAndNothingImported) {
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    home_.writeBytes(kLockFileName, ""); // no program writes an empty lock file
    const Outcome r =
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), four});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("空のファイルです"))) << r.err.toStdString();
    EXPECT_EQ(dataFolderFiles(), QStringList{kLockFileName});
    // Still empty: the tool has neither removed the file nor written its own lock into it.
    EXPECT_EQ(home_.bytes(kLockFileName), QByteArray());
}

TEST_F(SgfToolTest, ExportWritesToStandardOutputOrANewFileAndNeverOverAnExistingOne) {
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    ASSERT_EQ(
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"), four}).exitCode,
        0);

    // The text written to standard output serves as the model for the file written with -o.
    const Outcome toStdout = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手")});
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_TRUE(toStdout.out.startsWith(QStringLiteral("(;"))) << toStdout.out.toStdString();

    const QString target = files_.filePath(QStringLiteral("out/四手.sgf"));
    // The folder is made here because -o does not make one.
    QDir().mkpath(QFileInfo(target).path());
    const Outcome toFile = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手"),
                                QStringLiteral("-o"), target});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_EQ(readFileBytes(target).value_or(""), toStdout.out.toUtf8());

    // Replaces the exported text with other contents; otherwise a second export over the file
    // would write the same bytes and go unnoticed.
    ASSERT_TRUE(saveFileBytes(target, "the user's own file").ok());
    const Outcome again = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手"),
                               QStringLiteral("-o"), target});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(target)) << again.err.toStdString();
    EXPECT_EQ(readFileBytes(target).value_or(""), QByteArray("the user's own file"));

    const Outcome missing =
        run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("ない対局")});
    EXPECT_EQ(missing.exitCode, 1);
    // Nothing reaches standard output when the game is missing, so a caller that redirects it gets
    // no partial SGF; the reason goes to standard error.
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ない対局"))) << missing.err.toStdString();
}

// A missing folder was told as a full disk or a missing right to write.
TEST_F(SgfToolTest, ExportIntoAFolderThatIsMissingOrNoFolderSaysSo) {
    ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"),
                   file(QStringLiteral("四手.sgf"), kFourMoves)})
                  .exitCode,
              0);
    const QString plain = file(QStringLiteral("plain.txt"), "the user's own file");
    const QString missing = files_.filePath(QStringLiteral("ない"));
    struct Case {
        QString output;
        QString said;
    };
    // In the second case two levels are missing, and the message names the folder the file would
    // go into, not the upper one. In the third a regular file stands where the folder should be.
    const std::vector<Case> cases = {
        {missing + QStringLiteral("/x.sgf"), QStringLiteral("フォルダ %1 がありません").arg(missing)},
        {missing + QStringLiteral("/下/x.sgf"),
         QStringLiteral("フォルダ %1 がありません").arg(missing + QStringLiteral("/下"))},
        {plain + QStringLiteral("/x.sgf"), QStringLiteral("%1 はフォルダではありません").arg(plain)},
    };
    for (const Case& c : cases) {
        const Outcome r = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手"),
                               QStringLiteral("-o"), c.output});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // Both values go into one arg() call, which fills them in together, so a "%2" inside a
        // path would not be taken for a place to fill.
        EXPECT_EQ(
            r.err.toStdString(),
            QStringLiteral("rupora-sgf: %1 に書き出せません。%2。\n").arg(c.output, c.said).toStdString());
    }
    EXPECT_FALSE(QFileInfo::exists(missing)); // -o makes no folder: a missing one may be a typing mistake
    EXPECT_EQ(readFileBytes(plain).value_or(""), QByteArray("the user's own file"));

    // The folder for the export cannot be made below a regular file. With --all the failure is
    // told on the game's own line on standard output, where -o uses standard error.
    const Outcome all =
        run({QStringLiteral("export"), QStringLiteral("--all"), plain + QStringLiteral("/out")});
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_EQ(all.out.toStdString(),
              (plain + QStringLiteral("/out/山田/四手.sgf: 書き出せません: %1 はフォルダ"
                                      "ではありません\n")
                           .arg(plain))
                  .toStdString());
}

TEST_F(SgfToolTest, ExportAllWritesEveryGameIntoFoldersOfItsOpponentAndSkipsExistingFiles) {
    // Three games of two opponents, one of whose targets is taken beforehand, so a single run
    // shows both writing and skipping.
    ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"),
                   file(QStringLiteral("四手.sgf"), kFourMoves), file(QStringLiteral("two.sgf"), kTwoMoves)})
                  .exitCode,
              0);
    ASSERT_EQ(
        run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("佐藤"),
             QStringLiteral("--game"), QStringLiteral("第１局"), file(QStringLiteral("x.sgf"), kTwoMoves)})
            .exitCode,
        0);
    const QString out = files_.filePath(QStringLiteral("書き出し"));
    const QString kept = out + QStringLiteral("/山田/two.sgf");
    // Only 山田's folder is made here; the one for 佐藤 has to come from the export itself.
    QDir().mkpath(out + QStringLiteral("/山田"));
    ASSERT_TRUE(saveFileBytes(kept, "kept").ok());

    const Outcome r = run({QStringLiteral("export"), QStringLiteral("--all"), out});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString(); // one game was not written
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    // Looked up anywhere in the output, so the test does not depend on the order in which the
    // opponents are exported.
    EXPECT_TRUE(lines.contains(out + QStringLiteral("/佐藤/第１局.sgf: ok (2 手)"))) << r.out.toStdString();
    EXPECT_TRUE(lines.contains(out + QStringLiteral("/山田/四手.sgf: ok (4 手)"))) << r.out.toStdString();
    EXPECT_TRUE(lines.contains(kept + QStringLiteral(": すでにあるため上書きしません")))
        << r.out.toStdString();
    EXPECT_EQ(readFileBytes(kept).value_or(""), QByteArray("kept"));
    EXPECT_EQ(movesOf(QString::fromUtf8(readFileBytes(out + QStringLiteral("/山田/四手.sgf")).value_or(""))),
              movesOf(QString::fromUtf8(kFourMoves)));
    EXPECT_EQ(
        movesOf(QString::fromUtf8(readFileBytes(out + QStringLiteral("/佐藤/第１局.sgf")).value_or(""))),
        movesOf(QString::fromUtf8(kTwoMoves)));
}

} // namespace

// The export names the user as the overview keeps it (SGF自分の名前.txt) and gives the result the
// results log holds; what an imported file said of its players is written back as it said it.
TEST_F(SgfToolTest, ExportNamesTheUserAndGivesTheLoggedResult) {
    // Saved in the data folder before the exports run, as the tool reads it from there.
    ASSERT_TRUE(SaveSgfUserName(home_.path(), QStringLiteral("佐藤一郎")).ok());
    const QString two = file(QStringLiteral("二手.sgf"), kTwoMoves);
    const QString four = file(QStringLiteral("四手.sgf"), kFourMoves);
    // The user plays white, so the export has to put the user's name in PW and the opponent's in
    // PB.
    ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("--opponent"), QStringLiteral("山田"),
                   QStringLiteral("--colour"), QStringLiteral("白"), two, four})
                  .exitCode,
              0);
    // Logged for 二手 alone. White winning by resignation (中押し勝ち) is expected as W+R, though the
    // imported file gave no result.
    ASSERT_TRUE(AppendResultLine(home_.file(kResultsLogName),
                                 ResultLogLine(QStringLiteral("山田"), QStringLiteral("二手"), 1,
                                               QStringLiteral("白"), 20, QStringLiteral("白中押し勝ち"),
                                               QDate(2024, 5, 2)))
                    .ok());
    const Outcome plain = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("二手")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.out.contains(QStringLiteral("PB[山田]PW[佐藤一郎]RE[W+R]"))) << plain.out.toStdString();
    // This file named its players, and those names come before both the user's saved name and the
    // opponent's.
    const Outcome kept = run({QStringLiteral("export"), QStringLiteral("山田"), QStringLiteral("四手")});
    ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_TRUE(kept.out.contains(QStringLiteral("PB[黒田]PW[白井]"))) << kept.out.toStdString();
    // The export of all games has to find the same name and result as the export of one.
    const QString all = files_.filePath(QStringLiteral("all"));
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("--all"), all}).exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(readFileBytes(all + QStringLiteral("/山田/二手.sgf")).value_or(""))
                    .contains(QStringLiteral("PW[佐藤一郎]RE[W+R]")));
}
