#include "store/folder_lock.h"

#include "store/private_folders.h"
#include "store/system_reason.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rupora {

namespace {

using State = DataFolderLock::State;

QByteArray lockPath(const QString& appFolder) {
    return QFile::encodeName(appFolder + u'/' + kLockFileName);
}

DataFolderLock told(State state, QString reason = {}) {
    DataFolderLock lock;
    lock.state = state;
    lock.reason = std::move(reason);
    return lock;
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

// Whether `path` still names the file open as `handle`: a program that ends removes its lock file, and a
// sync client puts a file of the other computer's in its place.
bool sameFile(int handle, const QByteArray& path) {
    struct stat opened {
    }, named{};
    return fstat(handle, &opened) == 0 && lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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
        return QStringLiteral("ファイルを作れませんでした（%1）").arg(SystemReason(error));
    }
}

bool refused(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// A lock file that is there and cannot be opened for writing (`error`).
DataFolderLock unwritableLock(const QString& appFolder, const QByteArray& path, int error) {
    if (!refused(error)) return told(State::CannotLock, writeTrouble(error));
    const bool readOnlyFolder =
        error == EROFS ||
        faccessat(AT_FDCWD, QFile::encodeName(appFolder).constData(), W_OK, AT_EACCESS) != 0;
    const int handle = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return readOnlyFolder ? told(State::ReadOnlyFolder)
                              : told(State::Doubtful, QStringLiteral("読めません"));
    const bool held = flock(handle, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(handle);
    if (held) return told(State::HeldByOther);
    return readOnlyFolder ? told(State::ReadOnlyFolder)
                          : told(State::Doubtful, QStringLiteral("書き込めないファイルです"));
}

QString otherComputerReason(const LockHolder& holder) {
    return QStringLiteral("%1のルポラが %2 に作ったものです。"
                          "そのルポラがまだ動いているかどうかは、このコンピュータからは確かめられません")
        .arg(OtherComputerName(holder), LockTimeText(holder.since));
}

// What a lock file this program has just locked says of the program that took it: nothing when that
// program is gone from this computer and the lock is to be taken over.
std::optional<DataFolderLock> examine(int handle) {
    QByteArray text(4096, Qt::Uninitialized);
    const ssize_t length = pread(handle, text.data(), size_t(text.size()), 0);
    if (length < 0) return told(State::Doubtful, QStringLiteral("読めません"));
    text.truncate(length);
    if (text.isEmpty()) return told(State::Doubtful, QStringLiteral("空のファイルです"));
    std::optional<LockHolder> holder = ReadLockFileText(text);
    if (!holder) return told(State::Doubtful, QStringLiteral("ルポラが書いた内容ではありません"));
    if (!SameComputer(*holder, ThisProgram())) {
        if (!holder->since.isValid()) { // QLockFile's lines: the file was written when the lock was taken
            struct stat st {};
            if (fstat(handle, &st) == 0)
                holder->since = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec, QTimeZone::utc());
        }
        DataFolderLock lock = told(State::Doubtful, otherComputerReason(*holder));
        lock.otherComputer = std::move(holder);
        return lock;
    }
    if (ProgramRuns(*holder)) return told(State::HeldByOther);
    return std::nullopt;
}

// Writes this program's lines into the locked file; the error number when it cannot.
int writeHolder(int handle) {
    const QByteArray text = LockFileText(ThisProgram());
    if (ftruncate(handle, 0) != 0) return errno;
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = pwrite(handle, text.constData() + done, size_t(text.size() - done), done);
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) done += written;
    }
    if (fdatasync(handle) != 0 && errno != EINVAL) return errno;
    return 0;
}

} // namespace

HeldLockFile::HeldLockFile(HeldLockFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

HeldLockFile& HeldLockFile::operator=(HeldLockFile&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

HeldLockFile::~HeldLockFile() {
    release();
}

void HeldLockFile::release() {
    if (handle_ < 0) return;
    if (sameFile(handle_, path_)) unlink(path_.constData());
    close(handle_);
    handle_ = -1;
}

DataFolderLock LockDataFolder(const QString& appFolder) {
    MakePrivateFolder(appFolder);
    const QByteArray path = lockPath(appFolder);
    // Opened again when the file goes or is replaced between its opening and its locking.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (QString trouble = shapeTrouble(path); !trouble.isEmpty())
            return told(State::Doubtful, std::move(trouble));
        bool made = true;
        int handle = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (handle < 0 && errno == EEXIST) {
            made = false;
            handle = open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (handle < 0 && (errno == ENOENT || errno == ELOOP)) continue;
            if (handle < 0) return unwritableLock(appFolder, path, errno);
        } else if (handle < 0) {
            return refused(errno) ? told(State::ReadOnlyFolder)
                                  : told(State::CannotLock, writeTrouble(errno));
        }
        // A file system without flock (ENOLCK) still has the lines to tell a running program by.
        if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(handle);
            return told(State::HeldByOther);
        }
        if (!sameFile(handle, path)) {
            close(handle);
            continue;
        }
        if (!made)
            if (std::optional<DataFolderLock> notOurs = examine(handle)) {
                close(handle);
                return std::move(*notOurs);
            }
        if (const int error = writeHolder(handle); error != 0) {
            if (sameFile(handle, path)) unlink(path.constData());
            close(handle);
            return told(State::CannotLock, writeTrouble(error));
        }
        DataFolderLock lock = told(State::Locked);
        lock.file = HeldLockFile(handle, path);
        return lock;
    }
    return told(State::CannotLock, QStringLiteral("ほかのプログラムがロックファイルを作り直し続けています"));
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

QString OtherComputerName(const LockHolder& holder) {
    return holder.host.isEmpty() ? QStringLiteral("名前のわからない別のコンピュータ")
                                 : QStringLiteral("別のコンピュータ（%1）").arg(holder.host);
}

} // namespace rupora
