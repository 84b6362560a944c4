#pragma once
// The opponents and games of a records folder, as the windows list them. There is no index file: an
// opponent is a sub-folder of the records folder, a game is a "<game>.txt" file in the opponent's
// folder. Every window that lists opponents or games (the main window, registration, archive, the
// overview) reads them through these functions, so all lists show the same names in the same order.
//
// A sync client's conflict copy of a record (conflict_copy_names.h) is no game of its own: it is listed
// with the game it belongs to, which the lists show once, with kConflictMark after its name. A copy
// whose game is not there is listed as a game, so that no file is hidden from the user.
#include <QString>
#include <QStringList>
#include <vector>

namespace rupora {

// The names of the sub-folders of `recordsFolder`, in ascending name order (UTF-16 code unit order,
// as a sorted directory listing gives them). Hidden folders (a leading dot) are not listed. A missing
// folder gives an empty list.
QStringList ListOpponentNames(const QString& recordsFolder);

// Shown after the name of a game that has a conflict copy, in every list; never part of the name.
inline const QString kConflictMark = QStringLiteral("（競合）");

struct GameListEntry {
    QString name;               // the game: its record is "<name>.txt"
    QStringList conflictCopies; // the names (without ".txt") of its record's conflict copies, ascending
    bool ownExtension = true;   // the record file listed is "<name>.txt" itself, not another case of it
};

// The games of `opponent`: the record files "*.txt" (the extension in any case, isRecordFileName) in
// `recordsFolder`/`opponent`, without their extension, in ascending name order, each name once. With an empty
// `opponent` the records folder itself is listed (it normally holds no record files). Hidden files are not
// listed. Conflict copies go with their game (a copy of a copy with the game at its root); a copy whose
// game is not listed is an entry of its own.
std::vector<GameListEntry> ListGames(const QString& recordsFolder, const QString& opponent);

// The names of ListGames: the games, without their conflict copies.
QStringList ListGameNames(const QString& recordsFolder, const QString& opponent);

} // namespace rupora
