#pragma once
// How a record on disk differs from what the program last saw of it. A data folder may be kept in step
// with another computer by a sync client, or a lock taken over: the file can gain the other computer's
// moves, lose its end or be rewritten while a window shows it.
#include <QByteArray>
#include <QString>
#include <memory>

#include "store/move_table.h"

namespace rupora {

struct RecordChange {
    enum class Kind {
        None,      // the file holds the bytes seen
        Appended,  // whole entry lines that read back were added after them, nothing else changed
        Rewritten, // anything else: shorter, changed, or lines added that cannot be read back
        Missing,   // the file is gone or cannot be read
    };
    Kind kind = Kind::None;
    QByteArray now;                   // the file's bytes now (as far as a record reaches)
    std::unique_ptr<MoveTable> table; // Appended: the file now, read as a record (orientation 0)
    int firstAdded = 0;               // Appended: the table's first row that was added
};

// Compares the record at `path` with `seen`. The bytes decide: a sync client may set any modification
// time, and a record is small enough (at most 1 MiB is read) to be compared whole.
RecordChange CompareRecord(const QString& path, const QByteArray& seen);

} // namespace rupora
