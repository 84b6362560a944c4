#pragma once
// A game's record exported as an SGF file: the record read, made into SGF (ExportSgf, with what
// SgfExportInfo adds) and saved as UTF-8 through saveFileBytes. The overview's export of one game, its
// export of many and rupora-sgf's exports all go this one way; each tells the user of it in its own words.
#include <QString>
#include <functional>
#include <optional>

#include "sgf/logged_result.h"
#include "sgf/sgf_export.h"
#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

struct RecordExport {
    RecordReadResult read;           // how the record was read
    SgfExportResult sgf;             // its SGF text; empty when the record could not be read
    std::optional<SaveResult> saved; // how the save went; nothing when nothing was saved

    // The record is there and its header line could be read: the SGF text holds what could be read.
    bool readable() const { return read.found && !read.headerUnread(); }
};

// Where a readable record's SGF text is saved, asked once it is made (the caller may ask the user, make the
// folder, tell what the file will hold); nothing: it is not saved.
using SgfSaveTarget = std::function<std::optional<QString>(const RecordExport&)>;

// The record of `game` of `opponent` in `recordsFolder` as SGF, the user's side named `userName` (empty:
// kDefaultUserName), its result from `log`, saved where `target` says.
RecordExport ExportRecord(const QString& recordsFolder, const QString& opponent, const QString& game,
                          const QString& userName, const ResultsLog& log, const SgfSaveTarget& target);

} // namespace rupora
