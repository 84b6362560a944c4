#pragma once
// Deleting, archiving and restoring games and opponents in the records folders. A game is the record
// file "<game>.txt" in its opponent's folder; an opponent is a folder in a records folder.
//
// Every operation checks first and changes nothing when it refuses: names that are no longer on disk, a
// folder that is a symbolic link (nothing is deleted or moved through one), a record of the same name in
// the target folder, the same folder as source and target. A game moves between the two records folders
// by a rename, so it is never copied and there is no moment in which it is in both folders or in
// neither, and a record in the target is never replaced. Whatever fails is told with the file or folder
// named, and whether anything was changed.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/notice.h"

namespace rupora {

// Archiving moves from the games in progress to the archived games; restoring moves back.
enum class ArchiveDirection { Archive, Restore };

struct [[nodiscard]] ArchiveResult {
    enum class Status {
        Done,      // carried out; the notice says so
        Refused,   // nothing was changed
        OutOfDate, // the lists no longer show what is on disk: nothing was changed, they must be refilled
        Failed,    // a step failed; the notice tells what was changed
    };
    Status status = Status::Done;
    Notice notice;

    bool done() const { return status == Status::Done; }
};

// Whether two paths name the same folder (after following links).
bool SameRecordsFolder(const QString& a, const QString& b);

// Whether `name` can name an opponent or a game: one path component, not "." or "..".
bool IsPlainName(const QString& name);

// Deletes the record file of `game`. The opponent's folder must be a real folder in `recordsFolder`.
ArchiveResult DeleteGame(const QString& recordsFolder, const QString& opponent, const QString& game);

// Why the opponent's folder cannot be deleted, asked before the user is: it is a symbolic link or gone,
// it holds a record (a game the lists did not show: out of date), or it holds anything else (a file of
// another name, a hidden file, a link, a folder: refused, each named). Nothing when it is empty.
std::optional<ArchiveResult> CheckOpponentDeletable(const QString& recordsFolder, const QString& opponent);

// Removes the opponent's folder, which must be empty (CheckOpponentDeletable). Nothing in it is deleted:
// whatever is there is the user's, and the user is told what.
ArchiveResult DeleteOpponent(const QString& recordsFolder, const QString& opponent);

// Moves the record file of `game` from `from`/`opponent` to `to`/`opponent`, making that folder when
// missing. Refused when both records folders are the same, or the target holds a record of that name.
ArchiveResult MoveGame(ArchiveDirection direction, const QString& from, const QString& to,
                       const QString& opponent, const QString& game);

// Games found in both records folders as one file under two names: a move whose fallback (a hard link
// under the new name, then the old name removed) was cut off between its two steps. The game is kept
// among the games in progress and its name among the archived games removed; two files of the same
// bytes are copies of the user's and stay. Returns the games mended ("山田 さんの 01 局").
QStringList ResolveInterruptedMoves(const QString& inProgressFolder, const QString& archiveFolder);

// Moves an opponent without games: makes its folder in `to` (an existing one is fine) and removes it from
// `from`. When it cannot be removed (a file is left in it), a folder made here is removed again and the
// opponent stays where it was.
ArchiveResult MoveOpponent(ArchiveDirection direction, const QString& from, const QString& to,
                           const QString& opponent);

} // namespace rupora
