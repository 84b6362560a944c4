#pragma once
// What the user may do with a game's record and a conflict copy of it, once the two have been compared
// (record_comparison.h): keep the record, keep the copy in its place, or keep the copy as a game of its
// own. Each step first checks that both files still hold the bytes the user was shown: a sync client
// may change either meanwhile, and then nothing is done and the user is told.
#include <QByteArray>
#include <QString>

#include "platform/notice.h"

namespace rupora {

// The two files: the game `game` of `opponent` in `recordsFolder`, and its copy `copy` (a name without
// ".txt", as the game lists give it), with the bytes the user saw of each.
struct ConflictPair {
    QString recordsFolder, opponent, game, copy;
    QByteArray recordBytes, copyBytes;

    QString recordFile() const;
    QString copyFile() const;
};

struct [[nodiscard]] ConflictOutcome {
    enum class Status {
        Done,    // as asked
        Changed, // a file no longer holds what was shown: nothing was done
        Failed,  // the step could not be made; `notice` says what was left as it was
    };
    Status status = Status::Done;
    Notice notice;   // told for Changed and Failed, and after KeepCopyAsGame
    QString newGame; // KeepCopyAsGame: the name the copy now has
};

// Removes the copy; the record stays as it is.
ConflictOutcome KeepRecord(const ConflictPair& pair);
// Writes the copy's bytes over the record (the atomic writer: the record is replaced whole or not at
// all), then removes the copy.
ConflictOutcome KeepCopy(const ConflictPair& pair);
// Renames the copy to a game of its own (FreeGameName), never over a file that is there.
ConflictOutcome KeepCopyAsGame(const ConflictPair& pair);

// The first of "<game>-2", "<game>-3", … that no game and no file of `opponent` has, and that the names
// rule allows; when the game's name is too long for that, the first free "第N局".
QString FreeGameName(const QString& recordsFolder, const QString& opponent, const QString& game);

// Asked when a game with a copy is chosen: whether to compare the two. `others`: how many more copies
// the game has, compared one after the other.
Notice ConflictOfferQuestion(const QString& game, const QString& copyFile, int others = 0);

inline const QString kConflictTitle = QStringLiteral("同期の競合");

} // namespace rupora
