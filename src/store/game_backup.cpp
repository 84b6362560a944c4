#include "store/game_backup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/private_folders.h"

namespace rupora {

namespace {

const QByteArray kLead = QByteArrayLiteral("rupora backup ");

QByteArray HashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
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
    return saveFileBytes(path, kLead + HashOf(written) + "\r\n" + before);
}

std::optional<GameBackup> ReadGameBackup(const QString& path) {
    if (QFileInfo(path).isSymLink()) return std::nullopt;
    auto bytes = readFileBytes(path);
    if (!bytes || !bytes->startsWith(kLead)) return std::nullopt;
    const qsizetype end = bytes->indexOf("\r\n");
    if (end < 0) return std::nullopt;
    GameBackup backup;
    backup.writtenHash = bytes->mid(kLead.size(), end - kLead.size());
    backup.before = bytes->mid(end + 2);
    if (backup.writtenHash.size() != 64) return std::nullopt;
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
