#pragma once
// Every game of an opponent, or of every opponent, written as SGF files into one folder, and the one
// message that lists them.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/notice.h"
#include "sgf/logged_result.h"

namespace rupora {

// How one game of a bulk export went.
struct BulkExportLine {
    QString file;        // the file, relative to the folder: <game>.sgf or <opponent>/<game>.sgf
    int moves = 0;       // placements written
    bool exists = false; // not written: a file (or a link) of that name is there already
    QString problem;     // not written for another reason; empty when written or existing
    QString note;        // written, but the user should know: the record read in part, captures that differ
};

// Writes every game of each of `opponents` in `recordsFolder` into `folder` through saveFileBytes, the
// user's side named `userName`, with what each game's SGF file said and its result in `log`
// (sgf/export_info.h): <game>.sgf, or <opponent>/<game>.sgf with `opponentFolders` (the folders
// made when missing). An existing file is never replaced: it is skipped and its line says so. One line
// per game, opponents and games in the order they are listed.
std::vector<BulkExportLine> ExportGamesToFolder(const QString& recordsFolder, const QStringList& opponents,
                                                bool opponentFolders, const QString& folder,
                                                const QString& userName, const ResultsLog& log = {});

// The one message after a bulk export into `folder`.
Notice BulkExportNotice(const QString& folder, const std::vector<BulkExportLine>& lines);

} // namespace rupora
