/*
 * Turns stored game records into SGF text and puts it in a named file, on standard output, or in a
 * folder tree with one file per game. Both entry points go through the same helper, which looks
 * for the record, has it converted and passes on a callback that picks the path to save to. That
 * callback is also where late refusals and warnings happen, since it sees the converted game
 * before anything is saved. Giving no path means nothing is saved, and the caller tells the
 * outcomes apart by the problem text and the optional save result.
 */
#include "sgf_tool/sgf_tool_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "games/game_listing.h"
#include "sgf/record_export.h"
#include "sgf_tool/tool_output.h"
#include "store/cp932.h"
#include "store/record_file.h"
#include "store/system_reason.h"
#include "store/text_file.h"

namespace rupora {

namespace {

// A game read and turned into SGF, saved where `target` says (sgf/record_export.h); `problem` says why it
// could not be read.
struct ExportedGame {
    RecordExport exported;
    // Covers only a missing or unreadable record. A failed save is found in `exported.saved`, so
    // callers have to look at both.
    QString problem;
};

// `target` is handed to ExportRecord unchanged; what it captures by reference must live until this
// returns.
ExportedGame exportGame(const QString& recordsFolder, const ToolExportSources& sources,
                        const QString& opponent, const QString& game, const SgfSaveTarget& target) {
    const QString path = recordPath(recordsFolder, opponent, game);
    // Looked at first so that a game that does not exist gets a different message from a record
    // that is there but cannot be read.
    if (!QFileInfo(path).isFile())
        return {{},
                QStringLiteral("%1 さんの対局「%2」はありません（%3）")
                    .arg(opponent, game, QDir::toNativeSeparators(path))};
    RecordExport exported =
        ExportRecord(recordsFolder, opponent, game, sources.userName, sources.log, target);
    if (!exported.readable())
        return {std::move(exported),
                QStringLiteral("棋譜を読めません（%1）").arg(QDir::toNativeSeparators(path))};
    return {std::move(exported), {}};
}

// What the file holds all the same, one line each.
void printWarnings(const RecordExport& exported, const QString& where, Console console) {
    // Warnings go to the error stream, which keeps SGF text on standard output free of them, and
    // they leave the exit code alone: a partly read record still counts as exported.
    QStringList warnings;
    if (!exported.read.whole)
        warnings << QStringLiteral("棋譜の %1 行目が読めなかったため、読めた部分だけを書き出します（%2）")
                        .arg(exported.read.problemLine)
                        .arg(exported.read.problem);
    for (const QString& mismatch : exported.sgf.mismatches)
        warnings << QStringLiteral("取り上げが石の取りと合いません: ") + mismatch;
    for (const QString& warning : warnings)
        PrintLine(console.err, where + QStringLiteral(": 注意: ") + warning);
}

// Ends without a full stop because ExportOneGame appends a second sentence to it, while
// ExportAllGames prints it as the game's whole line.
QString existsMessage(const QString& file) {
    return QStringLiteral("%1: すでにあるため上書きしません").arg(file);
}

// Why no file can be made in `folder`: it is missing, it is no folder, or the system refuses (say, no
// right to write there); nothing when a file can be made there as far as can be seen beforehand.
std::optional<QString> folderProblem(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    const QByteArray path = QFile::encodeName(folder);
    struct stat status;
    // stat follows links, so a link to a folder passes as a folder and a dangling link is reported
    // as missing.
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT) return QStringLiteral("フォルダ %1 がありません").arg(shown);
        if (errno == ENOTDIR) return QStringLiteral("%1 の途中にフォルダでないものがあります").arg(shown);
        return QStringLiteral("フォルダ %1 を調べられません（%2）").arg(shown, SystemReason(errno));
    }
    if (!S_ISDIR(status.st_mode)) return QStringLiteral("%1 はフォルダではありません").arg(shown);
    // Making an entry in a folder takes both the right to write to it and the right to search it,
    // hence the two flags together.
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("フォルダ %1 に書き込めません（%2）").arg(shown, SystemReason(errno));
    return std::nullopt;
}

// Why `folder` could not be made: the problem of the nearest folder on its way that exists or should.
QString whyNotMade(const QString& folder) {
    QString existing = folder;
    // Climbs until something exists. With only /a present, /a/b/c goes to /a/b and then /a, and it
    // is /a that gets examined. A dangling link does not count as existing but still blocks the
    // way, so the climb stops there as well.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QString parent = QFileInfo(existing).path();
        // "/" and "." are their own parents; without this the loop would never end when even they
        // cannot be seen.
        if (parent == existing) break;
        existing = parent;
    }
    // The general message is left for the case where the folder reached looks usable and yet the
    // making failed.
    return folderProblem(existing).value_or(
        QStringLiteral("フォルダ %1 を作れません").arg(QDir::toNativeSeparators(folder)));
}

} // namespace

int ExportOneGame(const QString& recordsFolder, const ToolExportSources& sources, const QString& opponent,
                  const QString& game, const QString& outputFile, Console console) {
    // Names as they were checked when the game was made: typed "〜" finds "～".
    QString opponentName = opponent, gameName = game;
    // The names as typed are tried first, so a record stored under exactly those characters is
    // still found. If there is none, both names are converted together, and a later "not found"
    // message shows the converted ones.
    if (!QFileInfo::exists(recordPath(recordsFolder, opponentName, gameName))) {
        opponentName = normaliseForCp932(opponent);
        gameName = normaliseForCp932(game);
    }
    if (outputFile.isEmpty()) {
        // A target without a path: the SGF text is made but no file is saved.
        const ExportedGame result = exportGame(recordsFolder, sources, opponentName, gameName,
                                               [](const RecordExport&) { return std::nullopt; });
        if (!result.problem.isEmpty()) {
            PrintError(console.err, result.problem);
            return kToolRefused;
        }
        printWarnings(result.exported, QStringLiteral("%1 さんの対局「%2」").arg(opponentName, gameName),
                      console);
        const QByteArray bytes = result.exported.sgf.text.toUtf8();
        // The bytes go out as they are, with no line end added. fwrite may only fill the stream's
        // buffer, so a full disk or a closed pipe can show up as late as the fflush, which is why
        // both results count.
        const bool written =
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), console.out) == size_t(bytes.size());
        if (!written || std::fflush(console.out) != 0) {
            PrintError(console.err, QStringLiteral("標準出力に書き出せませんでした。"));
            return kToolRefused;
        }
        return kToolDone;
    }
    const ExportedGame result = exportGame(
        recordsFolder, sources, opponentName, gameName,
        [&](const RecordExport& exported) -> std::optional<QString> {
            // -o never replaces a file: one of the user's files might be lost to a typing mistake.
            if (QFileInfo::exists(outputFile) || QFileInfo(outputFile).isSymLink()) {
                PrintError(console.err, existsMessage(outputFile) +
                                            QStringLiteral("。別のファイル名を指定してください。"));
                return std::nullopt;
            }
            // The folder is not made: a folder that is missing is more likely a mistyped name.
            if (auto problem = folderProblem(QFileInfo(outputFile).path())) {
                PrintError(console.err,
                           QStringLiteral("%1 に書き出せません。%2。").arg(outputFile, *problem));
                return std::nullopt;
            }
            // Printed only after the checks above, so a refused output file brings just its
            // refusal.
            printWarnings(exported, outputFile, console);
            return outputFile;
        });
    if (!result.problem.isEmpty()) {
        PrintError(console.err, result.problem);
        return kToolRefused;
    }
    const std::optional<SaveResult>& saved = result.exported.saved;
    if (!saved) return kToolRefused; // refused above
    if (!saved->ok()) {
        PrintError(console.err, OneLine(saved->message()));
        return kToolRefused;
    }
    PrintLine(console.out,
              QStringLiteral("%1: ok (%2 手)").arg(outputFile).arg(result.exported.sgf.placements));
    return kToolDone;
}

int ExportAllGames(const QString& recordsFolder, const ToolExportSources& sources, const QString& folder,
                   Console console) {
    // Each listed game either adds to `written` or clears `allWritten`. Both untouched at the end
    // therefore means that no game was listed, which is told as an error message but still gives
    // kToolDone.
    int written = 0;
    bool allWritten = true;
    for (const QString& opponent : ListOpponentNames(recordsFolder)) {
        const QString opponentFolder = folder + u'/' + opponent;
        for (const QString& game : ListGameNames(recordsFolder, opponent)) {
            const QString target = opponentFolder + u'/' + game + QStringLiteral(".sgf");
            // Asked before the record is read, so running the export again over a finished folder
            // converts nothing. Such a game still makes the exit code kToolRefused.
            if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
                PrintLine(console.out, existsMessage(target));
                allWritten = false;
                continue;
            }
            // Filled from inside the callback, as the returned export cannot say why no path was
            // given.
            QString problem;
            const ExportedGame exported = exportGame(recordsFolder, sources, opponent, game,
                                                     [&](const RecordExport& e) -> std::optional<QString> {
                                                         // The folder is made when a game is about to be
                                                         // saved, so an opponent without games leaves no
                                                         // empty folder behind. mkpath also succeeds when the
                                                         // folder is already there.
                                                         if (!QDir().mkpath(opponentFolder)) {
                                                             problem = whyNotMade(opponentFolder);
                                                             return std::nullopt;
                                                         }
                                                         printWarnings(e, target, console);
                                                         return target;
                                                     });
            if (problem.isEmpty()) problem = exported.problem;
            // When the callback gave no path there is no save result, and the folder's problem
            // found above stays as the reason.
            if (const std::optional<SaveResult>& saved = exported.exported.saved; saved && !saved->ok())
                problem = OneLine(saved->message());
            if (!problem.isEmpty()) {
                // Failures go to standard output as that game's one line, and the loop carries on
                // with the remaining games.
                PrintLine(console.out, QStringLiteral("%1: 書き出せません: %2").arg(target, problem));
                allWritten = false;
                continue;
            }
            ++written;
            PrintLine(console.out,
                      QStringLiteral("%1: ok (%2 手)").arg(target).arg(exported.exported.sgf.placements));
        }
    }
    if (written == 0 && allWritten)
        PrintError(
            console.err,
            QStringLiteral("書き出す対局がありません（%1）").arg(QDir::toNativeSeparators(recordsFolder)));
    return allWritten ? kToolDone : kToolRefused;
}

} // namespace rupora
