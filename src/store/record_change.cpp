#include "store/record_change.h"

#include "store/cp932.h"
#include "store/record_file.h"

namespace rupora {

namespace {

bool endsLine(const QByteArray& bytes) {
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

// The number of lines of a text that hold more than blanks; a line ends at CR LF, CR or LF.
int filledLines(QStringView text) {
    int lines = 0;
    bool filled = false;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            lines += filled;
            filled = false;
        } else if (!c.isSpace()) {
            filled = true;
        }
    }
    return lines + filled;
}

} // namespace

RecordChange CompareRecord(const QString& path, const QByteArray& seen) {
    RecordChange change;
    auto now = ReadRecordBytes(path);
    if (!now) {
        change.kind = RecordChange::Kind::Missing;
        return change;
    }
    change.now = std::move(*now);
    const QByteArray& bytes = change.now;
    if (bytes == seen) return change;
    change.kind = RecordChange::Kind::Rewritten;
    // Lines added after the seen ones: the seen bytes stay the start of the file, the first added line
    // begins a line of its own and the last one is ended (a line still being written is cut off).
    if (bytes.size() <= seen.size() || !bytes.startsWith(seen) || !endsLine(bytes)) return change;
    const QByteArray added = bytes.mid(seen.size());
    if (!seen.isEmpty() && !endsLine(seen) && !added.startsWith('\n') && !added.startsWith('\r'))
        return change;
    const QString addedText = decodeCp932(added);
    if (addedText.contains(QChar(0xFFFD))) return change;

    // Every added line must read back as an entry: the whole file reads to its end, with one more entry
    // row for each added line (a line skipped as off the board adds none).
    auto before = std::make_unique<MoveTable>();
    const bool seenStopped = ParseRecord(decodeCp932(seen), *before, 0, false).stopped;
    auto table = std::make_unique<MoveTable>();
    const bool nowStopped = ParseRecord(decodeCp932(bytes), *table, 0, false).stopped;
    const int addedLines = filledLines(addedText);
    if (seenStopped || nowStopped || addedLines == 0 ||
        table->lastSavedRow != before->lastSavedRow + addedLines)
        return change;
    change.kind = RecordChange::Kind::Appended;
    change.firstAdded = before->lastSavedRow + 1;
    change.table = std::move(table);
    return change;
}

} // namespace rupora
