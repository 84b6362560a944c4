/*
 * Writes games to SGF files one after another and gathers a result line for each, from which a
 * single message is made. ExportGamesToFolder settles the file name and passes over names already
 * in use, exportGame writes the file and fills in the line, and BulkExportNotice sorts the lines
 * by what was filled in. A game that fails leaves its reason in its line and the loop goes on with
 * the next.
 */
#include "overview/sgf_bulk_export.h"

#include <QDir>
#include <QFileInfo>

#include "games/game_listing.h"
#include "sgf/record_export.h"

namespace rupora {

namespace {

void exportGame(const QString& recordsFolder, const QString& opponent, const QString& game,
                const QString& target, const QString& userName, const ResultsLog& log, BulkExportLine& line) {
    const RecordExport exported = ExportRecord(recordsFolder, opponent, game, userName, log,
                                               [&](const RecordExport&) -> std::optional<QString> {
                                                   // mkpath also succeeds when the folder is already
                                                   // there. On failure the reason goes into the line
                                                   // here, since returning no target only shows later
                                                   // as an empty `saved`.
                                                   if (!QDir().mkpath(QFileInfo(target).path())) {
                                                       line.problem = QStringLiteral("フォルダを作れません");
                                                       return std::nullopt;
                                                   }
                                                   return target;
                                               });
    if (!exported.readable()) {
        line.problem = QStringLiteral("棋譜を読めません");
        return;
    }
    if (!exported.saved) return; // the folder could not be made
    if (!exported.saved->ok()) {
        // Joined into one line because the notice gives each failed game a single row: "a\nb"
        // becomes "a b".
        line.problem = exported.saved->message().split(u'\n', Qt::SkipEmptyParts).join(u' ');
        return;
    }
    line.moves = exported.sgf.placements;
    QStringList notes;
    // Neither a partly read record nor differing captures count as failure: the file is written
    // and `problem` stays empty, so the notice lists the game as written, with these remarks.
    if (!exported.read.whole)
        notes << QStringLiteral("棋譜の %1 行目からは読めず、読めた部分だけ").arg(exported.read.problemLine);
    if (!exported.sgf.mismatches.isEmpty())
        notes << QStringLiteral("取り上げが石の取りと合わない所 %1 か所").arg(exported.sgf.mismatches.size());
    line.note = notes.join(u'、');
}

} // namespace

std::vector<BulkExportLine> ExportGamesToFolder(const QString& recordsFolder, const QStringList& opponents,
                                                bool opponentFolders, const QString& folder,
                                                const QString& userName, const ResultsLog& log) {
    std::vector<BulkExportLine> lines;
    for (const QString& opponent : opponents)
        for (const QString& game : ListGameNames(recordsFolder, opponent)) {
            // The reference holds only until the next emplace_back, which may move the lines; it
            // is not used beyond its own pass.
            BulkExportLine& line = lines.emplace_back();
            // Game "g1" of opponent "A" becomes "A/g1.sgf" or plain "g1.sgf". Without opponent
            // folders, a second opponent's "g1" finds the first one's file and is reported as
            // existing.
            line.file = (opponentFolders ? opponent + u'/' : QString()) + game + QStringLiteral(".sgf");
            const QString target = folder + u'/' + line.file;
            // A file made between this check and the write would be replaced whole, never half-written.
            if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
                // exists() follows links and says no for one whose target is gone, which is why
                // isSymLink is asked as well.
                line.exists = true;
                continue;
            }
            exportGame(recordsFolder, opponent, game, target, userName, log, line);
        }
    return lines;
}

Notice BulkExportNotice(const QString& folder, const std::vector<BulkExportLine>& lines) {
    const QString title = QStringLiteral("まとめて書き出す"); // the button's caption
    if (lines.empty()) return {QStringLiteral("書き出す対局がありません。"), title};
    QStringList written, existing, failed;
    // Each line lands in exactly one list, so the three add up to the total: of 5 games with 1
    // existing and 1 failed, 3 are written.
    for (const BulkExportLine& line : lines) {
        if (line.exists)
            existing << QStringLiteral("  ") + line.file;
        else if (!line.problem.isEmpty())
            failed << QStringLiteral("  %1: %2").arg(line.file, line.problem);
        else
            written << QStringLiteral("  %1（%2 手%3）")
                           .arg(line.file)
                           .arg(line.moves)
                           .arg(line.note.isEmpty() ? QString() : u'、' + line.note);
    }
    // The folder is filled in last, so a "%1" within its path is not taken for a placeholder.
    QString prompt = QStringLiteral("%1 局のうち %2 局を SGF ファイルに書き出しました。\n%3")
                         .arg(lines.size())
                         .arg(written.size())
                         .arg(QDir::toNativeSeparators(folder));
    if (!written.isEmpty()) prompt += QStringLiteral("\n\n書き出したもの:\n") + written.join(u'\n');
    if (!existing.isEmpty())
        prompt += QStringLiteral(
                      "\n\n同じ名前のファイルがすでにあるため書き出さなかったもの（上書きしません）:\n") +
                  existing.join(u'\n');
    if (!failed.isEmpty()) prompt += QStringLiteral("\n\n書き出せなかったもの:\n") + failed.join(u'\n');
    return {prompt, title};
}

} // namespace rupora
