#include "store/game_backup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "store/lock_holder.h"
#include "store/private_folders.h"

namespace rupora {

namespace {

const QByteArray kLead = QByteArrayLiteral("rupora backup ");

QByteArray HashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Who writes a backup: this computer (its machine id and host name, as the lock tells them apart) and
// this data folder (a second data folder on the same computer, kept in step by a sync client, is another
// writer). The data folder is the records folder's, three folders above the backup, and stays the same
// when the game moves between the records folders. The ids themselves never reach the file.
QByteArray WriterTag(const QString& backupPath) {
    QDir dataFolder = QFileInfo(backupPath).dir();
    for (int up = 0; up < 3; ++up)
        dataFolder.cdUp();
    const QString folder =
        dataFolder.canonicalPath().isEmpty() ? dataFolder.absolutePath() : dataFolder.canonicalPath();
    return ComputerTag(QSysInfo::machineUniqueId() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
                       folder.toUtf8());
}

} // namespace

QString OpponentBackupsFolder(const QString& recordsFolder, const QString& opponent) {
    return recordsFolder + u'/' + kGameBackupsFolder + u'/' + opponent;
}

QString GameBackupPath(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return OpponentBackupsFolder(recordsFolder, opponent) + u'/' + game + QStringLiteral(".txt");
}

bool GameBackup::heldBy(const QByteArray& now) const {
    return HashOf(now) == writtenHash;
}

SaveResult SaveGameBackup(const QString& path, const QByteArray& before, const QByteArray& written) {
    if (!MakePrivateFolder(QFileInfo(path).path()))
        return SaveResult::fail(SaveResult::Status::IoError, path);
    return saveFileBytes(path, kLead + HashOf(written) + ' ' + WriterTag(path) + "\r\n" + before);
}

std::optional<GameBackup> ReadGameBackup(const QString& path) {
    if (QFileInfo(path).isSymLink()) return std::nullopt;
    auto bytes = readFileBytes(path);
    if (!bytes || !bytes->startsWith(kLead)) return std::nullopt;
    const qsizetype end = bytes->indexOf("\r\n");
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = bytes->mid(kLead.size(), end - kLead.size()).split(' ');
    if (fields.size() != 2 || fields[0].size() != 64) return std::nullopt;
    GameBackup backup;
    backup.writtenHash = fields[0];
    backup.madeHere = fields[1] == WriterTag(path);
    backup.before = bytes->mid(end + 2);
    return backup;
}

bool MoveGameBackup(const QString& from, const QString& to, const QString& opponent, const QString& game) {
    const QString source = GameBackupPath(from, opponent, game);
    if (!QFileInfo::exists(source)) return true;
    const QString target = GameBackupPath(to, opponent, game);
    // A backup left under the game's name in the target belonged to a game that is no longer there.
    if (!MakePrivateFolder(QFileInfo(target).path())) return false;
    QFile::remove(target);
    if (!QFile::rename(source, target)) return false;
    QDir().rmdir(OpponentBackupsFolder(from, opponent));
    return true;
}

void RemoveGameBackup(const QString& recordsFolder, const QString& opponent, const QString& game) {
    QFile::remove(GameBackupPath(recordsFolder, opponent, game));
    QDir().rmdir(OpponentBackupsFolder(recordsFolder, opponent));
}

} // namespace rupora
