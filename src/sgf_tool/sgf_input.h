#pragma once
// The SGF files named on rupora-sgf's command line, read. Only a regular file (or a link to one) is
// read: a named pipe would keep the tool waiting for a writer, for ever, and a device could be read
// without end or changed by being opened. Such a name is refused with what it is.
#include <QByteArray>
#include <QString>
#include <optional>

namespace rupora {

// Why `path` cannot be read as an SGF file, found without opening it (the file's kind, or why the
// system cannot say); nothing when it is a regular file. Asked before the data folder's lock is taken.
std::optional<QString> SgfInputRefusal(const QString& path);

struct SgfInput {
    QByteArray bytes; // at most `limit` bytes
    QString refusal;  // Japanese, one line; empty when the file was read
};

// Reads up to `limit` bytes of `path`, a regular file. It is opened without waiting for a writer and
// refused when it is no regular file after all (replaced by a named pipe since it was looked at).
SgfInput ReadSgfInput(const QString& path, qsizetype limit);

} // namespace rupora
