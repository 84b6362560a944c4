#include "store/folder_lock.h"

#include <QDir>

namespace rupora {

DataFolderLock LockDataFolder(const QString& appFolder) {
    QDir().mkpath(appFolder);
    DataFolderLock lock;
    lock.file = std::make_unique<QLockFile>(appFolder + u'/' + kLockFileName);
    // A lock is stale only when its program is gone, never because it is old: a program may run for days.
    lock.file->setStaleLockTime(0);
    if (!lock.file->tryLock(0)) lock.heldByOther = lock.file->error() == QLockFile::LockFailedError;
    return lock;
}

QString AlreadyRunningMessage(const QString& appFolder) {
    return QStringLiteral("ルポラはこのデータフォルダですでに起動しています。\n%1\n"
                          "同じフォルダで二つのルポラを同時に使うと棋譜がこわれるため、こちらは終了します。\n"
                          "起動しているルポラの画面を使ってください。")
        .arg(QDir::toNativeSeparators(appFolder));
}

} // namespace rupora
