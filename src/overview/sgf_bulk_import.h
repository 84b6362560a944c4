#pragma once
// Several SGF files read at once, each into a new game of one opponent named after its file, and the one
// message that lists them.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/notice.h"

namespace rupora {

// How one file of a bulk import went.
struct BulkImportLine {
    QString file;       // the file's name, without its folder
    QString game;       // the game it became; empty when refused
    QString nameReason; // why the game is not named after the file; empty when it is
    int moves = 0;
    QStringList notes; // what the import changed or left out, the file's names and result (ImportNotes)
    QString refusal;   // why nothing was recorded, on one line; empty when imported
};

// The bytes of the SGF file at `path`, at most one byte more than any game (the import refuses that);
// nothing, with `problem` set, when it cannot be read.
std::optional<QByteArray> ReadSgfFileBytes(const QString& path, QString& problem);

// Imports each file of `paths` as a new game of `opponent` (whose folder exists in `recordsFolder`) dated
// `today`, the user playing `userColour`, named by ImportedGameName, through ImportSgf and
// SaveImportedGame as a single import. One line per file, in the order given.
std::vector<BulkImportLine> ImportSgfFiles(const QString& recordsFolder, const QString& opponent,
                                           const QStringList& paths, const QDate& today,
                                           const QString& userColour);

// The one message after a bulk import: what became which game, what was refused and why.
Notice BulkImportNotice(const QString& opponent, const std::vector<BulkImportLine>& lines);

} // namespace rupora
