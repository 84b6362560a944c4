/*
 * Makes folders that only their owner can open, and finds and closes folders that others can.
 * MakePrivateFolder leaves the mode of an existing folder alone; OpenFolderMode reports such a
 * mode and MakeFolderPrivate changes it.
 */
#include "store/private_folders.h"

#include "store/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace rupora {

namespace {

constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

// Why a folder's mode cannot be changed: most often, it belongs to another account.
QString ReasonOf(int error) {
    return error == EPERM ? QStringLiteral("このフォルダの持ち主のアカウントではありません")
                          : SystemReason(error);
}

} // namespace

bool MakePrivateFolder(const QString& folder) {
    // An absolute, clean path makes the climb through the parents end: the root is its own parent.
    const QString path = QDir::cleanPath(QDir().absoluteFilePath(folder));
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !MakePrivateFolder(parent)) return false;
    // The mode is given at creation, so the folder is never open to others in between.
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(path).isDir(); // made by another program meanwhile
}

std::optional<unsigned> OpenFolderMode(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    // 0755 & 077 leaves 055, so 0755 is returned; 0700 leaves 0 and gives nothing.
    if ((st.st_mode & kOthersBits) == 0) return std::nullopt;
    return unsigned(st.st_mode & 07777);
}

QString MakeFolderPrivate(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return ReasonOf(errno);
    // Clears only the group's and others' bits: 0755 becomes 0700.
    if (::chmod(path.constData(), st.st_mode & 07777 & ~kOthersBits) != 0) return ReasonOf(errno);
    return {};
}

} // namespace rupora
