#include "sgf_tool/sgf_tool.h"

#include <QDir>
#include <QFileInfo>

#include "games/game_files.h"
#include "games/imported_game_name.h"
#include "games/record_names.h"
#include "sgf/sgf_export.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_import_run.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_user_name.h"
#include "sgf_tool/command_line.h"
#include "sgf_tool/sgf_input.h"
#include "sgf_tool/sgf_tool_export.h"
#include "sgf_tool/tool_output.h"
#include "store/cp932.h"
#include "store/folder_lock.h"
#include "store/folders.h"
#include "store/private_folders.h"

namespace rupora {

namespace {

// How many games an import writes together (SgfImportRun): its lines come out as each group is written.
constexpr int kGamesPerCommit = 64;

// An SGF file read and imported in memory; `refusal` says why it cannot become a record.
struct ReadFile {
    // Stays at its defaults when the file could not be read, so it is of use only while `refusal`
    // is empty.
    SgfImportResult imported;
    // Empty means success; callers test this and nothing else.
    QString refusal;
};

ReadFile importFile(const QString& path, const QDate& today, const QString& colour) {
    ReadFile read;
    // A file larger than any game is refused by the import; one byte more than the limit says so.
    const SgfInput input = ReadSgfInput(path, kMaxSgfBytes + 1);
    if (!input.refusal.isEmpty()) {
        read.refusal = input.refusal;
        return read;
    }
    read.imported = ImportSgf(input.bytes, today, colour);
    if (read.imported.refusal) read.refusal = OneLine(*read.imported.refusal);
    return read;
}

QString refusedLine(const QString& file, const QString& reason) {
    return QStringLiteral("%1: 読み込めません: %2").arg(file, reason);
}

QString okLine(const QString& file, const SgfImportResult& imported) {
    return QStringLiteral("%1: ok (%2 手)").arg(file).arg(imported.moves);
}

int check(const QStringList& files, const QDate& today, Console console) {
    bool allOk = true;
    for (const QString& file : files) {
        // The import needs a colour, but the line printed shows just the move count or the
        // refusal.
        const ReadFile read = importFile(file, today, QStringLiteral("黒"));
        // One refusal settles the exit code, yet the loop goes on so that every file gets its
        // line.
        allOk = allOk && read.refusal.isEmpty();
        PrintLine(console.out,
                  read.refusal.isEmpty() ? okLine(file, read.imported) : refusedLine(file, read.refusal));
    }
    return allOk ? kToolDone : kToolRefused;
}

// Takes the data folder's lock for an import; nothing, after saying why, when the import may not run.
std::optional<DataFolderLock> lockForImport(const QString& appFolder, Console console) {
    // The states that allow the import return the lock itself, and the caller has to keep it for
    // as long as it writes. The other states print their reason, leave the switch and give
    // nothing.
    DataFolderLock lock = LockDataFolder(appFolder);
    switch (lock.state) {
    case DataFolderLock::State::Locked:
    case DataFolderLock::State::ReadOnlyFolder: // nothing can be written there: each save says so
        return lock;
    case DataFolderLock::State::HeldByOther:
        PrintError(console.err, AlreadyRunningMessage(appFolder));
        break;
    case DataFolderLock::State::CannotLock:
        PrintError(console.err,
                   QStringLiteral("データフォルダにロックファイル %1 を作れないため、読み込みません。\n"
                                  "理由: %2。\n%3")
                       .arg(kLockFileName, lock.reason, QDir::toNativeSeparators(appFolder)));
        break;
    case DataFolderLock::State::Doubtful:
        PrintError(console.err,
                   QStringLiteral("データフォルダのロックファイル %1 は%2。\n%3\n"
                                  "ほかのルポラがこのフォルダを使っているかもしれないため、読み込みません。"
                                  "ルポラを起動すると、ロックファイルを取り除くかどうか尋ねます。")
                       .arg(kLockFileName, lock.reason, QDir::toNativeSeparators(appFolder)));
        break;
    }
    return std::nullopt;
}

int import(const ToolCommand& command, const QString& appFolder, const QDate& today, Console console) {
    const QString opponent = normaliseForCp932(command.opponent);
    if (auto problem = CheckRecordName(opponent, NameKind::Opponent)) {
        PrintError(console.err, QStringLiteral("対局者名「%1」は使えません。").arg(opponent) +
                                    OneLine(problem->notice.prompt));
        return kToolUsageError;
    }
    const QString chosenGame = normaliseForCp932(command.game);
    if (!chosenGame.isEmpty())
        if (auto problem = CheckRecordName(chosenGame, NameKind::Game)) {
            PrintError(console.err, QStringLiteral("対局名「%1」は使えません。").arg(chosenGame) +
                                        OneLine(problem->notice.prompt));
            return kToolUsageError;
        }

    // What is not a regular file is refused before the lock is taken: nothing of the data folder is held
    // while the files are looked at, and a run that has no file to read takes no lock at all.
    QList<std::optional<QString>> refusedFirst;
    for (const QString& file : command.files)
        refusedFirst << SgfInputRefusal(file);
    std::optional<DataFolderLock> lock;
    if (refusedFirst.contains(std::nullopt)) {
        lock = lockForImport(appFolder, console);
        if (!lock) return kToolRefused;
    }

    const QString records = appFolder + u'/' + kInProgressName;
    const QString opponentFolder = records + u'/' + opponent;
    const bool newOpponent = !QFileInfo(opponentFolder).isDir();
    int saved = 0;
    bool allOk = true;
    // The games are written together, kGamesPerCommit at a time; each file's line is printed in the order
    // of the files once its game is written (or refused).
    SgfImportRun run(records, opponent);
    struct Pending {
        QString file;
        QString line; // the line when the file was refused, or the line's end when its game is queued
        bool queued = false;
    };
    std::vector<Pending> pending;
    const auto commit = [&] {
        const SgfImportRun::Outcome outcome = run.commit();
        size_t next = 0;
        for (const Pending& p : pending) {
            if (!p.queued) {
                PrintLine(console.out, p.line);
                continue;
            }
            const SgfImportRun::Saved& written = outcome.games[next++];
            if (!written.infoProblem.isEmpty())
                PrintError(console.err, p.file + QStringLiteral(": ") + OneLine(written.infoProblem));
            if (written.refusal) {
                allOk = false;
                PrintLine(console.out, refusedLine(p.file, OneLine(written.refusal->prompt)));
                continue;
            }
            ++saved;
            PrintLine(console.out,
                      p.line + QStringLiteral(" → %1 さんの対局「%2」").arg(opponent, written.game));
        }
        if (!outcome.folderProblem.isEmpty()) PrintError(console.err, OneLine(outcome.folderProblem));
        pending.clear();
    };
    for (qsizetype i = 0; i < command.files.size(); ++i) {
        const QString& file = command.files[i];
        if (refusedFirst[i]) {
            allOk = false;
            pending.push_back({file, refusedLine(file, *refusedFirst[i])});
            continue;
        }
        const ReadFile read = importFile(file, today, command.colour);
        QString refusal = read.refusal;
        QString game = chosenGame;
        if (refusal.isEmpty()) {
            if (game.isEmpty())
                game = ImportedGameName(run.games(), QFileInfo(file).completeBaseName());
            else if (run.games().has(game))
                refusal = QStringLiteral(
                              "%1 さんの対局「%2」はすでにあります。--game で別の対局名を指定してください。")
                              .arg(opponent, game);
        }
        if (refusal.isEmpty() && !MakePrivateFolder(opponentFolder))
            refusal = QStringLiteral("対局者のフォルダを作れません（%1）")
                          .arg(QDir::toNativeSeparators(opponentFolder));
        if (refusal.isEmpty())
            if (auto notice = run.add(game, read.imported)) refusal = OneLine(notice->prompt);
        if (!refusal.isEmpty()) {
            allOk = false;
            pending.push_back({file, refusedLine(file, refusal)});
            continue;
        }
        pending.push_back({file, okLine(file, read.imported), true});
        if (run.queued() >= kGamesPerCommit) commit();
    }
    commit();

    // A new opponent is registered as the registration window does it: the folder with a game in it, and
    // the address template. Without any game the folder made for it goes again (rmdir leaves a folder
    // that is not empty).
    if (newOpponent && saved == 0) QDir().rmdir(opponentFolder);
    if (newOpponent && saved > 0)
        if (auto notice = WriteAddressTemplateIfMissing(appFolder, opponent)) {
            PrintError(console.err, notice->title + u' ' + OneLine(notice->prompt));
            allOk = false;
        }
    return allOk ? kToolDone : kToolRefused;
}

// The user's name as the overview keeps it (SGF自分の名前.txt) and the results log, for the exports.
ToolExportSources exportSources(const QString& appFolder, Console console) {
    const SgfUserName name = ReadSgfUserName(appFolder);
    if (name.unreadable)
        PrintError(
            console.err,
            QStringLiteral("自分の名前のファイルが読めないため、PB・PW の自分の名前は「%1」にします（%2）")
                .arg(kDefaultUserName, QDir::toNativeSeparators(SgfUserNamePath(appFolder))));
    return {name.name, ResultsLog::read(appFolder)};
}

} // namespace

int RunSgfTool(const QStringList& arguments, const QString& appFolder, const QDate& today, Console console) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.command) {
        PrintError(console.err, parsed.usageError);
        PrintLine(console.err, QStringLiteral("使い方は rupora-sgf --help で見られます。"));
        return kToolUsageError;
    }
    const ToolCommand& command = *parsed.command;
    switch (command.action) {
    case ToolAction::Help:
        PrintLine(console.out, HelpText());
        return kToolDone;
    case ToolAction::Check:
        return check(command.files, today, console);
    case ToolAction::Import:
        return import(command, appFolder, today, console);
    case ToolAction::Export:
        return ExportOneGame(appFolder + u'/' + kInProgressName, exportSources(appFolder, console),
                             command.opponent, command.game, command.output, console);
    case ToolAction::ExportAll:
        return ExportAllGames(appFolder + u'/' + kInProgressName, exportSources(appFolder, console),
                              command.output, console);
    }
    return kToolUsageError;
}

} // namespace rupora
