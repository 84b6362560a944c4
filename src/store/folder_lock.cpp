#include "store/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rupora {

namespace {

QByteArray lockPath(const QString& appFolder) {
    return QFile::encodeName(appFolder + u'/' + kLockFileName);
}

// What stands at the lock file's place when it is not a plain file; empty for a plain file or nothing.
// Such a thing is never opened: reading a pipe would wait for ever.
QString shapeTrouble(const QByteArray& path) {
    struct stat st {};
    if (lstat(path.constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return QStringLiteral("シンボリックリンクです");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("フォルダです");
    return QStringLiteral("ふつうのファイルではありません");
}

// Why a lock file that QLockFile found held cannot be trusted; empty when a program really holds it: one
// that locks the file while it runs (QLockFile does), or one on this computer that QLockFile found
// running.
QString holderTrouble(const QByteArray& path) {
    const int handle = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return QStringLiteral("読めません");
    const bool held = flock(handle, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    QFile file;
    QByteArray text;
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        text = file.read(4096);
    else
        close(handle);
    if (held) return {};
    if (text.isEmpty()) return QStringLiteral("空のファイルです");

    // QLockFile's lines: process number, program, computer name, computer id.
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0 || lines.size() < 3) return QStringLiteral("ルポラが書いた内容ではありません");
    const QString host = QString::fromUtf8(lines[2]);
    const QByteArray hostId = lines.size() > 3 ? lines[3] : QByteArray(), ourId = QSysInfo::machineUniqueId();
    const bool here = !hostId.isEmpty() && !ourId.isEmpty()
                          ? hostId == ourId
                          : host.isEmpty() || host == QSysInfo::machineHostName();
    if (here) return {};
    return QStringLiteral("別のコンピュータ「%1」で動いたルポラ（プロセス番号 %2）のものです。"
                          "そのルポラがまだ動いているかどうかは、このコンピュータからは確かめられません")
        .arg(host)
        .arg(pid);
}

QString writeTrouble(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("ディスクに空きがありません");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("データフォルダがありません");
    default:
        return QStringLiteral("ファイルを作れませんでした（%1）")
            .arg(QString::fromLocal8Bit(strerror(error)));
    }
}

} // namespace

DataFolderLock LockDataFolder(const QString& appFolder) {
    QDir().mkpath(appFolder);
    DataFolderLock lock;
    const QByteArray path = lockPath(appFolder);
    if (QString trouble = shapeTrouble(path); !trouble.isEmpty()) {
        lock.state = DataFolderLock::State::Doubtful;
        lock.reason = std::move(trouble);
        return lock;
    }
    lock.file = std::make_unique<QLockFile>(QFile::decodeName(path));
    // A lock is stale only when its program is gone, never because it is old: a program may run for days.
    lock.file->setStaleLockTime(0);
    errno = 0;
    if (lock.file->tryLock(0)) {
        lock.state = DataFolderLock::State::Locked;
        return lock;
    }
    const int error = errno;
    switch (lock.file->error()) {
    case QLockFile::PermissionError:
        lock.state = DataFolderLock::State::ReadOnlyFolder;
        break;
    case QLockFile::LockFailedError:
        lock.reason = holderTrouble(path);
        lock.state =
            lock.reason.isEmpty() ? DataFolderLock::State::HeldByOther : DataFolderLock::State::Doubtful;
        break;
    default:
        lock.state = DataFolderLock::State::CannotLock;
        lock.reason = writeTrouble(error);
        break;
    }
    return lock;
}

bool RemoveDoubtfulLock(const QString& appFolder) {
    const QByteArray path = lockPath(appFolder);
    struct stat st {};
    if (lstat(path.constData(), &st) != 0) return errno == ENOENT;
    return (S_ISDIR(st.st_mode) ? rmdir(path.constData()) : unlink(path.constData())) == 0;
}

QString AlreadyRunningMessage(const QString& appFolder) {
    return QStringLiteral("ルポラはこのデータフォルダですでに起動しています。\n%1\n"
                          "同じフォルダで二つのルポラを同時に使うと棋譜がこわれるため、こちらは終了します。\n"
                          "起動しているルポラの画面を使ってください。")
        .arg(QDir::toNativeSeparators(appFolder));
}

} // namespace rupora
