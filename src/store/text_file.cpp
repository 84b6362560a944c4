#include "store/text_file.h"

#include "store/cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// Brings the file's bytes to the disk. A thin-provisioned disk, NFS or a failing stick may report a
// failed write only here or when the file is closed; closing a second handle of it asks the file system
// for the same.
bool syncedToDisk(int handle) {
    if (fdatasync(handle) != 0) return false;
    const int second = dup(handle);
    return second >= 0 && close(second) == 0;
}

} // namespace

PendingSave::PendingSave(const QString& path) : path_(path), file_(path) {}

SaveResult PendingSave::write(const QByteArray& bytes) {
    const auto failed = [this] {
        file_.cancelWriting();
        return SaveResult::fail(SaveResult::Status::IoError, path_);
    };
    // QSaveFile would write through a link, a dangling one too, and put the file where the link points.
    if (QFileInfo(path_).isSymLink()) return SaveResult::fail(SaveResult::Status::SymbolicLink, path_);
    if (written_ || !file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed();
    if (file_.write(bytes) != bytes.size() || !file_.flush() || file_.error() != QFileDevice::NoError ||
        !syncedToDisk(int(file_.handle())))
        return failed();
    written_ = true;
    return {};
}

SaveResult PendingSave::commit() {
    if (!written_ || !file_.commit()) return SaveResult::fail(SaveResult::Status::IoError, path_);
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
