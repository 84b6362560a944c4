#pragma once
// One backup per game of its last change ("着手記録", "指定以降"), so that "復 元" undoes the last change
// of a game whatever was chosen since: "<records folder>/.rupora-backups/<opponent>/<game>.txt", a hidden
// folder that no list shows. The file's first line is "rupora backup <SHA-256 of the bytes the change
// wrote> <who wrote it: a tag of the computer and the data folder>", the rest the record's bytes before
// the change. The backup is put back only while the record
// still holds the bytes the change wrote: what came after (another computer's moves, a later change) is
// never taken away. It moves, and goes, with its game (archive/archive_operations.h).
#include <QByteArray>
#include <QString>
#include <optional>

#include "store/text_file.h"

namespace rupora {

inline const QString kGameBackupsFolder = QStringLiteral(".rupora-backups");

QString GameBackupPath(const QString& recordsFolder, const QString& opponent, const QString& game);
QString OpponentBackupsFolder(const QString& recordsFolder, const QString& opponent);

struct GameBackup {
    QByteArray before;      // the record before the change
    QByteArray writtenHash; // SHA-256 of what the change wrote, in hex
    // Whether this program wrote it, on this computer into this data folder. The backups travel with a
    // synced data folder: another computer's backup undoes that computer's change, which "復 元" here must
    // never take away.
    bool madeHere = false;
    // Whether a record holding `now` is still what the change wrote.
    bool heldBy(const QByteArray& now) const;
};

// Saves the backup of a change from `before` to `written` (making its folders).
SaveResult SaveGameBackup(const QString& path, const QByteArray& before, const QByteArray& written);
// The backup at `path`; nothing when there is none or it is not one the program wrote.
std::optional<GameBackup> ReadGameBackup(const QString& path);

// Moves the backup of a game with the game (its record renamed from one records folder to the other);
// a game without a backup has nothing to move. Whether the backup is where the game is now.
bool MoveGameBackup(const QString& from, const QString& to, const QString& opponent, const QString& game);
// Removes the backup of a deleted game, and its opponent's backup folder once it is empty.
void RemoveGameBackup(const QString& recordsFolder, const QString& opponent, const QString& game);

} // namespace rupora
