#include "store/text_file.h"

#include "store/cp932.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rupora {

QString SaveResult::message() const {
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Unencodable:
        return unencodableMessage(detail);
    case Status::Missing:
        return QStringLiteral("ファイルが見つかりません。\n%1").arg(detail);
    case Status::IoError:
        return QStringLiteral(
                   "ファイルに書き込めませんでした。ディスクの空きと書き込みの権限を確かめてください。\n%1")
            .arg(detail);
    case Status::PartlyRead:
        return QStringLiteral("このファイルは一部しか読めなかったため、書き込みを中止しました。\n%1")
            .arg(detail);
    case Status::ReadStopped:
        return QStringLiteral("このファイルは途中の行から先を読めないため、書き足すことができません。\n%1")
            .arg(detail);
    case Status::SymbolicLink:
        return QStringLiteral("このファイルはシンボリックリンクです。リンク先のファイルを書き換えないよう、"
                              "書き込みを中止しました。\n%1")
            .arg(detail);
    case Status::ChangedOnDisk:
        return QStringLiteral(
                   "このファイルは読み込んだ後にほかで変更されたため、書き込みを中止しました。\n%1")
            .arg(detail);
    case Status::Exists:
        return QStringLiteral(
                   "書き込む間に同じ名前のファイルがほかで作られたため、そのファイルはそのままにして"
                   "書き込みを中止しました。\n%1")
            .arg(detail);
    }
    return {};
}

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QString> readTextFile(const QString& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return decodeCp932(*bytes);
}

namespace {

constexpr QStringView kTemporaryMark = u".rupora-save-";
constexpr int kPicked = 6; // the characters mkstemp picks for "XXXXXX"

// Writes every byte to the file, without a buffer: a short write is continued, an error ends it.
bool writtenWhole(int handle, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(handle, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

QString TemporarySaveTemplate(const QString& fileName) {
    const QString picked(kPicked, u'X');
    QString full = u'.' + fileName;
    full += kTemporaryMark;
    full += picked;
    if (QFile::encodeName(full).size() <= NAME_MAX) return full;
    return kTemporaryMark.toString() + picked;
}

bool IsTemporarySaveName(QStringView name) {
    const qsizetype mark = name.size() - kPicked - kTemporaryMark.size();
    if (mark < 0 || !name.startsWith(u'.') || name.mid(mark, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const QChar c : name.mid(mark + kTemporaryMark.size()))
        if (c.unicode() >= 0x80 || !c.isLetterOrNumber()) return false;
    return true;
}

PendingSave::PendingSave(const QString& path) : path_(path) {}

PendingSave::~PendingSave() {
    discard();
}

void PendingSave::discard() {
    if (handle_ >= 0) ::close(handle_);
    handle_ = -1;
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
    written_ = false;
}

SaveResult PendingSave::write(const QByteArray& bytes) {
    if (SaveResult r = writeUnsynced(bytes); !r.ok()) return r;
    return sync();
}

SaveResult PendingSave::writeUnsynced(const QByteArray& bytes) {
    const auto failed = [this] {
        discard();
        return SaveResult::fail(SaveResult::Status::IoError, path_);
    };
    if (written_ || !temporary_.isEmpty()) return failed();
    // A link is never written through, nor replaced: a dangling one would have the file made where it
    // points.
    struct stat old {};
    const bool replaces = ::lstat(QFile::encodeName(path_).constData(), &old) == 0;
    if (replaces && S_ISLNK(old.st_mode)) return SaveResult::fail(SaveResult::Status::SymbolicLink, path_);

    const QFileInfo target(path_);
    QByteArray name = QFile::encodeName(target.path() + u'/' + TemporarySaveTemplate(target.fileName()));
    // mkstemp makes the file anew (never one that is there) and readable by its user alone.
    const int handle = ::mkostemp(name.data(), O_CLOEXEC);
    if (handle < 0) return failed();
    temporary_ = name;
    handle_ = handle;
    if (!writtenWhole(handle, bytes) || (replaces && ::fchmod(handle, old.st_mode & 07777) != 0))
        return failed();
    return {};
}

void PendingSave::startWriteback() {
    // Only a hint: the sync that follows waits for the bytes whatever becomes of it.
    if (handle_ >= 0) ::sync_file_range(handle_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

SaveResult PendingSave::sync() {
    if (handle_ < 0 || written_) {
        discard();
        return SaveResult::fail(SaveResult::Status::IoError, path_);
    }
    // A thin-provisioned disk, NFS or a failing stick may report a failed write only when the bytes are
    // synced or the file is closed.
    bool ok = ::fdatasync(handle_) == 0;
    if (::close(handle_) != 0) ok = false;
    handle_ = -1;
    if (!ok) {
        discard();
        return SaveResult::fail(SaveResult::Status::IoError, path_);
    }
    written_ = true;
    return {};
}

namespace {

// Puts the file `from` at `to` unless something is there: one step of the file system, -1 with errno
// EEXIST when something is.
int renameKeeping(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without it (NFS, some FUSE): a hard link is made only where no name is.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno == EEXIST) return -1;
    // Nor hard links (FAT): the short time between the look and the rename remains.
    struct stat there {};
    if (::lstat(to, &there) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
}

} // namespace

SaveResult PendingSave::commit(IfThere ifThere) {
    const QByteArray target = QFile::encodeName(path_);
    const int placed = !written_ ? -1
                       : ifThere == IfThere::Replace
                           ? std::rename(temporary_.constData(), target.constData())
                           : renameKeeping(temporary_.constData(), target.constData());
    if (placed != 0) {
        const bool there = written_ && errno == EEXIST;
        discard();
        return SaveResult::fail(there ? SaveResult::Status::Exists : SaveResult::Status::IoError, path_);
    }
    temporary_.clear();
    written_ = false;
    return {};
}

SaveResult saveFileBytes(const QString& path, const QByteArray& bytes) {
    PendingSave save(path);
    if (SaveResult r = save.write(bytes); !r.ok()) return r;
    return save.commit();
}

namespace {

enum class WhenHeld { Write, Keep };

// Encodes text (line ends become CRLF) and saves it; with WhenHeld::Keep a file that holds these very
// bytes already is left as it is.
SaveResult saveText(const QString& path, QStringView text, WhenHeld held) {
    QString bad;
    auto bytes = encodeCp932(withCrlf(text), &bad);
    if (!bytes) return SaveResult::fail(SaveResult::Status::Unencodable, bad);
    // A link is never written through, held bytes or not: saveFileBytes says so.
    if (held == WhenHeld::Keep && !QFileInfo(path).isSymLink() && readFileBytes(path) == bytes)
        return SaveResult{};
    return saveFileBytes(path, *bytes);
}

} // namespace

SaveResult saveTextFile(const QString& path, QStringView text) {
    return saveText(path, text, WhenHeld::Write);
}

SaveResult saveChangedTextFile(const QString& path, QStringView text) {
    return saveText(path, text, WhenHeld::Keep);
}

SaveResult copyFileOver(const QString& from, const QString& to) {
    if (!QFile::exists(from)) return SaveResult::fail(SaveResult::Status::Missing, from);
    auto bytes = readFileBytes(from);
    if (!bytes) return SaveResult::fail(SaveResult::Status::IoError, from);
    return saveFileBytes(to, *bytes);
}

} // namespace rupora
