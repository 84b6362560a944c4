#pragma once
// Two versions of one game's record side by side: the record and a sync client's conflict copy of it
// (games/conflict_copy_names.h), compared entry by entry, the header first, to find where they part.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rupora {

// One version as it was read.
struct ComparedRecord {
    QString path;
    std::optional<QByteArray> bytes; // the whole file; nothing when it is missing or cannot be read
    QStringList entries;             // the header, then every entry, in words (EntryWords)
    QStringList keys;                // what each of `entries` holds, to tell two entries apart
    QString unread; // why reading stopped short or skipped a line, in words; empty when whole
    int entryCount() const { return std::max(0, int(entries.size()) - 1); }
};

struct RecordComparison {
    ComparedRecord record; // the game's own record
    ComparedRecord copy;   // the conflict copy
    bool sameBytes = false;
    // The first place where the two differ: 0 the header, n the n-th entry; −1 when every entry is the same.
    int parting = -1;
    QString summary; // where they part, in words, for the window

    // The entries of each version from `parting` on (all of them when one is not read), in words.
    QStringList recordFromParting() const;
    QStringList copyFromParting() const;
};

// Reads both files and compares them.
RecordComparison CompareRecordFiles(const QString& record, const QString& copy);
// Compares two versions given as their bytes (nothing: the file could not be read).
RecordComparison CompareRecords(const QString& recordPath, const std::optional<QByteArray>& record,
                                const QString& copyPath, const std::optional<QByteArray>& copy);

} // namespace rupora
