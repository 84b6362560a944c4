/*
 * Reads SGF files as new games of one opponent in two stages. First each file is loaded,
 * converted, given a game name and added to a shared SgfImportRun; then a single commit writes the
 * added games and its outcomes are carried back to the lines. Each path has one line from the
 * start, and a refusal at either stage ends up there without stopping the other files.
 * BulkImportNotice turns the lines into one message, taking an empty refusal as success.
 */
#include "overview/sgf_bulk_import.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "games/imported_game_name.h"
#include "games/record_names.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_import_run.h"
#include "sgf/sgf_reader.h"
#include "store/cp932.h"

namespace rupora {

namespace {

// Makes a message of several lines fit one row of the notice; empty lines are dropped.
QString oneLine(const QString& text) {
    return text.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

// Why ImportedGameName did not take the file's own name.
QString nameReason(const QString& wished, const QString& game) {
    if (game == wished) return {};
    // A result from CheckRecordName means the name is unusable. That is asked first, since the
    // last return blames an existing game for whatever remains.
    if (CheckRecordName(wished, NameKind::Game))
        return QStringLiteral("ファイル名「%1」は対局名に使えないため").arg(wished);
    return QStringLiteral("対局「%1」はすでにあるため").arg(wished);
}

} // namespace

// `problem` is set only when nothing is returned. An empty file is no failure here: it gives an
// empty array.
std::optional<QByteArray> ReadSgfFileBytes(const QString& path, QString& problem) {
    if (QFileInfo(path).isDir()) {
        problem = QStringLiteral("フォルダです。");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
        return std::nullopt;
    }
    // One byte beyond the limit is enough to tell a file that is too large from one of exactly
    // kMaxSgfBytes, without loading the rest.
    QByteArray bytes = file.read(kMaxSgfBytes + 1);
    // read() gives a short or empty array on an error too, so only error() tells that apart from
    // the end of the file.
    if (file.error() != QFileDevice::NoError) {
        problem = QStringLiteral("ファイルを読めません（%1）。").arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

std::vector<BulkImportLine> ImportSgfFiles(const QString& recordsFolder, const QString& opponent,
                                           const QStringList& paths, const QDate& today,
                                           const QString& userColour) {
    std::vector<BulkImportLine> lines;
    // Indices rather than pointers, because `lines` grows in the loop and may move its elements.
    std::vector<size_t> queued; // the lines whose games the run writes, in its order
    SgfImportRun run(recordsFolder, opponent);
    for (const QString& path : paths) {
        BulkImportLine& line = lines.emplace_back();
        line.file = QFileInfo(path).fileName();
        QString problem;
        const std::optional<QByteArray> bytes = ReadSgfFileBytes(path, problem);
        if (!bytes) {
            line.refusal = problem;
            continue;
        }
        const SgfImportResult imported = ImportSgf(*bytes, today, userColour);
        if (imported.refusal) {
            line.refusal = oneLine(*imported.refusal);
            continue;
        }
        // Normalised for the comparison in nameReason, so the text shown is the normalised one.
        // completeBaseName cuts only the last suffix: "a.b.sgf" gives "a.b".
        const QString wished = normaliseForCp932(QFileInfo(path).completeBaseName());
        const QString game = ImportedGameName(run.games(), QFileInfo(path).completeBaseName());
        if (auto refused = run.add(game, imported)) {
            line.refusal = oneLine(refused->prompt);
            continue;
        }
        line.game = game;
        line.nameReason = nameReason(wished, game);
        line.moves = imported.moves;
        line.notes = ImportNotes(imported);
        // Reached only by files that were added. With three files and the second refused, queued
        // is {0, 2}.
        queued.push_back(lines.size() - 1);
    }
    const SgfImportRun::Outcome outcome = run.commit();
    QString folderProblem = oneLine(outcome.folderProblem); // told once, with the first game written
    // Relies on the outcome holding one entry per added game, in the order of adding: with queued
    // {0, 2}, outcome.games[1] belongs to lines[2].
    for (size_t i = 0; i < queued.size(); ++i) {
        BulkImportLine& line = lines[queued[i]];
        const SgfImportRun::Saved& saved = outcome.games[i];
        if (saved.refusal) {
            // Starts the line afresh with just the file and the reason; the name, moves and notes
            // from the first stage would otherwise describe a game that was not recorded.
            line = BulkImportLine{line.file, {}, {}, 0, {}, oneLine(saved.refusal->prompt)};
            continue;
        }
        if (!saved.infoProblem.isEmpty()) line.notes << oneLine(saved.infoProblem);
        // exchange empties the text as it is used, so later games find nothing left to add.
        if (!folderProblem.isEmpty()) line.notes << std::exchange(folderProblem, QString());
    }
    return lines;
}

Notice BulkImportNotice(const QString& opponent, const std::vector<BulkImportLine>& lines) {
    QStringList imported, refused;
    // Counted apart because `imported` also holds the notes: one file with two notes adds three
    // entries.
    qsizetype importedFiles = 0;
    for (const BulkImportLine& line : lines) {
        if (line.refusal.isEmpty()) {
            ++importedFiles;
            imported << QStringLiteral("  %1 → 「%2」（%3 手%4）")
                            .arg(line.file, line.game)
                            .arg(line.moves)
                            .arg(line.nameReason.isEmpty() ? QString() : u'、' + line.nameReason);
            for (const QString& note : line.notes)
                imported << QStringLiteral("      ") + note;
        } else
            refused << QStringLiteral("  %1: %2").arg(line.file, line.refusal);
    }
    // The numbers go in first and the opponent last, so a "%" sequence in the name stays as it is.
    QString prompt = QStringLiteral("%1 個のファイルのうち %2 個を %3 さんの対局として読み込みました。")
                         .arg(lines.size())
                         .arg(importedFiles)
                         .arg(opponent);
    if (!imported.isEmpty()) prompt += QStringLiteral("\n\n読み込んだもの:\n") + imported.join(u'\n');
    if (!refused.isEmpty())
        prompt += QStringLiteral("\n\n読み込めなかったもの（何も記録していません）:\n") + refused.join(u'\n');
    return {prompt, QStringLiteral("SGF から読み込む")};
}

} // namespace rupora
