#include "store/record_file.h"

#include "store/board_array.h"
#include "store/cp932.h"
#include "store/field_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace rupora {

bool isRecordFileName(const QString& fileName) {
    return fileName.size() > 4 && !fileName.startsWith(u'.') &&
           fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

QString recordPath(const QString& recordsFolder, const QString& opponent, const QString& game) {
    const QString folder = recordsFolder + u'/' + opponent;
    const QString path = folder + u'/' + game + QStringLiteral(".txt");
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return path;
    QStringList others = QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
    others.removeIf([&](const QString& name) { return name.chopped(4) != game || !isRecordFileName(name); });
    return others.isEmpty() ? path : folder + u'/' + others.first();
}

QString backupPath(const QString& appFolder) {
    return appFolder + u'/' + kBackupFileName;
}

void orientPoint(int orientation, qint16& x, qint16& y) {
    const qint16 ox = x, oy = y;
    switch (orientation) {
    case 0:
        break;
    case 1:
        x = 20 - ox;
        break;
    case 2:
        x = 20 - oy;
        y = ox;
        break;
    case 3:
        x = oy;
        y = ox;
        break;
    case 4:
        x = 20 - ox;
        y = 20 - oy;
        break;
    case 5:
        y = 20 - oy;
        break;
    case 6:
        x = oy;
        y = 20 - ox;
        break;
    case 7:
        x = 20 - oy;
        y = 20 - ox;
        break;
    default:
        break;
    }
}

namespace {

enum class LineRead { Ok, End, Broken };

// A value that begins with a double quotation mark runs to the next one; without a closing mark on its
// own line it would take the following lines into itself.
const QString kUnclosedQuote = QStringLiteral("引用符（\"）が閉じていません。");
bool spansLines(QStringView value) {
    return value.contains(u'\r') || value.contains(u'\n');
}

// What a header's stone-number offset can be: 0, or minus the number of handicap stones.
bool validOffset(int offset) {
    return offset <= 0 && offset >= -13;
}

// Reads one line's five fields into `row`. The first four must be ended by commas and the fifth by the
// line end, so a line with too few or too many fields is caught and not mixed with its neighbour.
LineRead readLine(FieldReader& reader, MoveRow& row, QString& problem) {
    if (reader.atEnd() || reader.onlyBlankLeft()) return LineRead::End;
    auto date = reader.nextView();
    if (date && spansLines(*date)) {
        problem = kUnclosedQuote;
        return LineRead::Broken;
    }
    if (!date || reader.lastEndedLine()) {
        problem = QStringLiteral("項目が足りません。");
        return LineRead::Broken;
    }
    qint16 numbers[3];
    for (qint16& n : numbers) {
        auto value = reader.nextNumber<qint16>();
        if (!value) {
            problem = QStringLiteral("数値の項目が読めません。");
            return LineRead::Broken;
        }
        if (reader.lastEndedLine()) {
            problem = QStringLiteral("項目が足りません。");
            return LineRead::Broken;
        }
        n = *value;
    }
    auto text = reader.nextView();
    if (!text) {
        problem = QStringLiteral("項目が足りません。");
        return LineRead::Broken;
    }
    if (spansLines(*text)) {
        problem = kUnclosedQuote;
        return LineRead::Broken;
    }
    if (!reader.lastEndedLine()) {
        problem = QStringLiteral("項目が多すぎます。");
        return LineRead::Broken;
    }
    row.setDate(*date);
    row.stoneNo = numbers[0];
    row.x = numbers[1];
    row.y = numbers[2];
    row.setText(*text);
    return LineRead::Ok;
}

} // namespace

RecordReadResult ParseRecord(const QString& text, MoveTable& table, int orientation, bool numberFlagsOn) {
    table.clear();
    RecordReadResult result;
    result.found = true;
    auto notRead = [&](int line, QString why) {
        if (result.problemLine == 0) {
            result.problemLine = line;
            result.problem = std::move(why);
        }
        result.whole = false;
        table.readWhole = false;
    };
    auto stopAt = [&](int line, QString why) {
        notRead(line, std::move(why));
        result.stopped = true;
        table.readStopped = true;
    };
    if (const qsizetype bad = text.indexOf(QChar(0xFFFD)); bad >= 0) {
        result.undecodable = true;
        result.undecodableLine = int(QStringView(text).left(bad).count(u'\n')) + 1;
        result.whole = false;
        table.readWhole = false;
    }

    FieldReader reader(text);
    MoveRow header;
    QString problem;
    switch (readLine(reader, header, problem)) {
    case LineRead::End:
        stopAt(1, QStringLiteral("見出しの行がありません。"));
        return result;
    case LineRead::Broken:
        stopAt(1, problem);
        return result;
    case LineRead::Ok:
        break;
    }
    if (!validOffset(header.stoneNo)) {
        stopAt(1, QStringLiteral("見出しの石番号（%1）が範囲外です。").arg(header.stoneNo));
        return result;
    }
    header.setText(header.text.trimmed());
    table[0] = header;
    table.colourOffset = header.stoneNo < 0 ? 1 : 0;

    int lastPlacement = header.stoneNo;
    int i = 0;
    for (int line = 2;; ++line) {
        MoveRow row;
        const LineRead read = readLine(reader, row, problem);
        if (read == LineRead::End) break;
        if (read == LineRead::Broken) {
            stopAt(line, problem);
            break;
        }
        if (i == kLastRow) {
            stopAt(line, QStringLiteral("行が多すぎます（%1行まで）。").arg(kLastRow + 1));
            break;
        }
        if (!onBoard(row.x, row.y)) {
            notRead(line, QStringLiteral("盤の外の座標です。"));
            continue;
        }
        if (!NumberFlags::inRange(row.stoneNo)) {
            notRead(line, QStringLiteral("石の番号が範囲外です。"));
            continue;
        }
        ++i;
        orientPoint(orientation, row.x, row.y);
        if (row.stoneNo > lastPlacement) {
            row.kind = u'U';
            lastPlacement = row.stoneNo;
            table.numberFlags.set(row.stoneNo, numberFlagsOn);
        } else {
            row.kind = u'T';
        }
        row.colour = colourOf(row.stoneNo, table.colourOffset);
        table[i] = std::move(row);
    }
    table.lastSavedRow = qint16(i);
    return result;
}

namespace {

// The part of a file that a record can fill: its first lines up to one more than a record holds (the
// line that tells the file is too long), at most 1 MiB. `cut` when the file goes on after that part with
// anything but blanks. A file of many megabytes given as a record is so neither read whole nor decoded.
struct RecordHead {
    QByteArray bytes;
    bool cut = false;
};

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<RecordHead> readRecordHead(const QString& path) {
    constexpr int kLines = kLastRow + 2;
    constexpr qsizetype kMaxBytes = qsizetype(1) << 20;
    constexpr qint64 kChunk = 64 * 1024;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    RecordHead head;
    QByteArray& buf = head.bytes;
    qsizetype pos = 0, lastLineEnd = 0;
    int lines = 0;
    bool atEof = false;
    qsizetype end = -1; // where the head ends, once found
    while (end < 0) {
        if (!atEof) {
            const QByteArray chunk = f.read(kChunk);
            if (f.error() != QFileDevice::NoError) return std::nullopt;
            atEof = chunk.isEmpty();
            buf += chunk;
        }
        const char* const data = buf.constData(); // read only: indexing `buf` would check for sharing
        const qsizetype size = buf.size();
        for (; pos < size; ++pos) {
            const char c = data[pos];
            if (c == '\r' && pos + 1 == size && !atEof) break; // is it CR LF? read on
            if (c == '\n' || (c == '\r' && (pos + 1 == size || data[pos + 1] != '\n'))) {
                lastLineEnd = pos + 1;
                if (++lines == kLines) {
                    end = pos + 1;
                    break;
                }
            }
            if (pos + 1 >= kMaxBytes) {
                end = lastLineEnd > 0 ? lastLineEnd : pos + 1;
                break;
            }
        }
        if (end < 0 && atEof) return head;
    }
    // Anything but blanks after the head?
    QByteArray rest = buf.mid(end);
    buf.truncate(end);
    for (;;) {
        if (std::any_of(rest.cbegin(), rest.cend(), [](char c) { return !isBlankByte(c); })) {
            head.cut = true;
            return head;
        }
        rest = f.read(kChunk);
        if (f.error() != QFileDevice::NoError) return std::nullopt;
        if (rest.isEmpty()) return head;
    }
}

} // namespace

RecordReadResult ReadRecord(const QString& path, MoveTable& table, int orientation, bool numberFlagsOn) {
    auto head = readRecordHead(path);
    if (!head) {
        table.clear();
        return {};
    }
    const QString text = decodeCp932(head->bytes);
    RecordReadResult result = ParseRecord(text, table, orientation, numberFlagsOn);
    result.bytes = head->bytes;
    if (head->cut && !result.stopped) {
        if (result.problemLine == 0) {
            result.problemLine = int(text.count(u'\n')) + 1;
            result.problem = QStringLiteral("行が多すぎるか、長すぎます（%1行まで）。").arg(kLastRow + 1);
        }
        result.whole = false;
        result.stopped = true;
        table.readWhole = false;
        table.readStopped = true;
    }
    return result;
}

std::optional<QByteArray> ReadRecordBytes(const QString& path) {
    auto head = readRecordHead(path);
    if (!head) return std::nullopt;
    return std::move(head->bytes);
}

QString entryDate(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

namespace {

// A text field as it can be stored: a comma would split it and a line end would break the line, so they
// become the full-width comma and a space; a leading double quotation mark would make the reader take
// the field as quoted, so it becomes the full-width one.
QString storableField(QStringView value, int width) {
    QString s = fixedWidth(value, width);
    for (QChar& c : s) {
        if (c == u',')
            c = QChar(0xFF0C);
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    for (QChar& c : s) {
        if (c == u'"') c = QChar(0xFF02);
        if (c != u' ' && c != u'\t') break;
    }
    return s;
}

} // namespace

QString recordLine(const MoveRow& row, QStringView date) {
    return storableField(date, kDateWidth) + u',' + numberText(row.stoneNo) + u',' + numberText(row.x) +
           u',' + numberText(row.y) + u',' + storableField(row.text, kTextWidth);
}

namespace {

std::optional<SaveResult> refuse(const QString& record, const MoveTable& table, bool overPartialRead) {
    if (!QFile::exists(record)) return SaveResult::fail(SaveResult::Status::Missing, record);
    if (!table.readWhole && !overPartialRead) return SaveResult::fail(SaveResult::Status::PartlyRead, record);
    return std::nullopt;
}

// The record's bytes now, when they are what the program last saw of it (or it did not say).
std::optional<SaveResult> readUnchanged(const QString& record, const RecordSeen* seen, QByteArray& bytes) {
    auto old = readFileBytes(record);
    if (!old) return SaveResult::fail(SaveResult::Status::IoError, record);
    bytes = std::move(*old);
    if (seen && seen->bytes != bytes) return SaveResult::fail(SaveResult::Status::ChangedOnDisk, record);
    return std::nullopt;
}

// Whether the file's bytes read to their end as a record: new lines after them can be read back.
bool readsToTheEnd(const QByteArray& bytes) {
    const auto table = std::make_unique<MoveTable>();
    return !ParseRecord(decodeCp932(bytes), *table, 0, false).stopped;
}

// Writes the record's new bytes and keeps its old bytes as the backup copy. The backup is made ready
// first and put in place only after the record has been written, so a failure leaves the old backup
// copy for "復 元". Should the ready backup then fail to take its place, the stale one is removed: it
// would bring back a record older than the one just replaced.
SaveResult replaceKeepingBackup(const QString& record, const QByteArray& newBytes, const QString& backup,
                                const QByteArray& oldBytes) {
    PendingSave backupSave(backup);
    if (SaveResult r = backupSave.write(oldBytes); !r.ok()) return r;
    if (SaveResult r = saveFileBytes(record, newBytes); !r.ok()) return r;
    if (!backupSave.commit().ok()) QFile::remove(backup);
    return {};
}

} // namespace

SaveResult AppendEntries(const QString& record, const QString& backup, const MoveTable& table, int currentRow,
                         const QDate& today, bool overPartialRead, RecordSeen* seen) {
    if (auto no = refuse(record, table, overPartialRead)) return *no;
    QString lines;
    const QString date = entryDate(today);
    for (int r = table.lastSavedRow + 1; r <= std::min(currentRow, kLastRow); ++r)
        lines += recordLine(table[r], date) + QStringLiteral("\r\n");
    QString bad;
    auto added = encodeCp932(lines, &bad);
    if (!added) return SaveResult::fail(SaveResult::Status::Unencodable, bad);

    if (table.readStopped && !added->isEmpty())
        return SaveResult::fail(SaveResult::Status::ReadStopped, record);

    QByteArray old;
    if (auto no = readUnchanged(record, seen, old)) return *no;
    if (added->isEmpty()) return saveFileBytes(backup, old);
    if (!readsToTheEnd(old)) return SaveResult::fail(SaveResult::Status::ReadStopped, record);
    // Blank lines at the end are where the reading ends: the new lines go before them, after the last
    // line that holds something, so that they can be read back.
    // (A line's own trailing spaces, a comment's padding, stay.)
    qsizetype end = old.size();
    while (end > 0 && isBlankByte(old[end - 1]))
        --end;
    while (end < old.size() && old[end] != '\r' && old[end] != '\n')
        ++end;
    QByteArray bytes = old.left(end);
    if (!bytes.isEmpty()) bytes += "\r\n";
    bytes += *added;
    SaveResult saved = replaceKeepingBackup(record, bytes, backup, old);
    if (saved.ok() && seen) seen->bytes = std::move(bytes);
    return saved;
}

SaveResult RewriteUpToStone(const QString& record, const QString& backup, const MoveTable& table, int stoneNo,
                            int lastRow, bool overPartialRead, RecordSeen* seen) {
    if (auto no = refuse(record, table, overPartialRead)) return *no;
    QString lines;
    for (int r = 0; r <= std::min(lastRow, kLastRow) && table[r].stoneNo < stoneNo; ++r)
        lines += recordLine(table[r], table[r].date) + QStringLiteral("\r\n");
    QString bad;
    auto bytes = encodeCp932(lines, &bad);
    if (!bytes) return SaveResult::fail(SaveResult::Status::Unencodable, bad);
    QByteArray old;
    if (auto no = readUnchanged(record, seen, old)) return *no;
    SaveResult saved = replaceKeepingBackup(record, *bytes, backup, old);
    if (saved.ok() && seen) seen->bytes = std::move(*bytes);
    return saved;
}

SaveResult RestoreRecord(const QString& record, const QString& backup, RecordSeen* seen) {
    if (!QFile::exists(backup)) return {};
    if (seen) {
        QByteArray now;
        if (auto no = readUnchanged(record, seen, now)) return *no;
    }
    auto kept = readFileBytes(backup);
    if (!kept) return SaveResult::fail(SaveResult::Status::IoError, backup);
    if (SaveResult r = saveFileBytes(record, *kept); !r.ok()) return r;
    QFile::remove(backup);
    if (seen) seen->bytes = std::move(*kept);
    return {};
}

void DeleteBackup(const QString& backup) {
    QFile::remove(backup);
}

} // namespace rupora
