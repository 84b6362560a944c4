/*
 * Reads one game's record, makes its SGF text and saves it where the caller's `target` says. An
 * unreadable record returns early, before `target` is asked.
 */
#include "sgf/record_export.h"

#include <memory>

#include "sgf/export_info.h"

namespace rupora {

RecordExport ExportRecord(const QString& recordsFolder, const QString& opponent, const QString& game,
                          const QString& userName, const ResultsLog& log, const SgfSaveTarget& target) {
    RecordExport exported;
    auto table = std::make_unique<MoveTable>(); // large
    exported.read = ReadRecord(recordPath(recordsFolder, opponent, game), *table, -1, false);
    if (!exported.readable()) return exported;
    exported.sgf = ExportSgf(*table, SgfExportInfo(recordsFolder, opponent, game, userName, log));
    // `target` sees the finished text; if it gives no path, `saved` stays empty.
    if (const std::optional<QString> path = target(exported))
        exported.saved = saveFileBytes(*path, exported.sgf.text.toUtf8());
    return exported;
}

} // namespace rupora
