#include "sgf_tool/sgf_input.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/system_reason.h"

namespace rupora {

namespace {

// What a file that is not a regular one is; nothing for a regular file.
std::optional<QString> kindRefusal(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return QStringLiteral("フォルダです");
    const QString kind = S_ISFIFO(mode)                   ? QStringLiteral("名前付きパイプ（FIFO）")
                         : S_ISCHR(mode) || S_ISBLK(mode) ? QStringLiteral("デバイスファイル")
                         : S_ISSOCK(mode)                 ? QStringLiteral("ソケット")
                                                          : QStringLiteral("特殊なファイル");
    return QStringLiteral("%1で、普通のファイルではありません").arg(kind);
}

QString cannotOpen(int error) {
    return QStringLiteral("ファイルを開けません（%1）").arg(SystemReason(error));
}

// Reads the regular file open as `descriptor`; the descriptor stays open.
SgfInput readOpened(int descriptor, qsizetype limit) {
    SgfInput input;
    // A regular file is read as a blocking one: the flag was only for the open.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        input.refusal = QStringLiteral("ファイルを開けません（%1）").arg(FileDeviceReason(file));
        return input;
    }
    input.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        input.bytes.clear();
        input.refusal = QStringLiteral("ファイルを読めません（%1）").arg(FileDeviceReason(file));
    }
    return input;
}

} // namespace

std::optional<QString> SgfInputRefusal(const QString& path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return cannotOpen(errno);
    return kindRefusal(status.st_mode);
}

SgfInput ReadSgfInput(const QString& path, qsizetype limit) {
    SgfInput input;
    // A device is not even opened (opening one can change it, a tape or a serial line); a socket could
    // not be.
    if (auto refusal = SgfInputRefusal(path)) {
        input.refusal = *refusal;
        return input;
    }
    // O_NONBLOCK: a named pipe opens at once instead of waiting for a writer (and is then refused);
    // O_NOCTTY: a terminal never becomes ours. A regular file reads as it would without them.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        input.refusal = cannotOpen(errno);
        return input;
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        input.refusal = cannotOpen(errno);
    else if (auto refusal = kindRefusal(status.st_mode))
        input.refusal = *refusal;
    else
        input = readOpened(descriptor, limit);
    ::close(descriptor);
    return input;
}

} // namespace rupora
