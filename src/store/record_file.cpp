#include "store/record_file.h"

#include "store/board_array.h"
#include "store/cp932.h"
#include "store/field_reader.h"

#include <QFile>

namespace rupora {

QString recordPath(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return recordsFolder + u'/' + opponent + u'/' + game + QStringLiteral(".txt");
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

// Reads one line's five fields into `row`. The first four must be ended by commas and the fifth by the
// line end, so a line with too few or too many fields is caught and not mixed with its neighbour.
LineRead readLine(FieldReader& reader, MoveRow& row, QString& problem) {
    if (reader.atEnd() || reader.onlyBlankLeft()) return LineRead::End;
    auto date = reader.next();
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
    auto text = reader.next();
    if (!text) {
        problem = QStringLiteral("項目が足りません。");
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
    result.undecodable = text.contains(QChar(0xFFFD));
    auto stopAt = [&](int line, QString why) {
        if (result.whole) {
            result.problemLine = line;
            result.problem = std::move(why);
        }
        result.whole = false;
        table.readWhole = false;
    };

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
            stopAt(line, QStringLiteral("盤の外の座標です。"));
            continue;
        }
        if (!NumberFlags::inRange(row.stoneNo)) {
            stopAt(line, QStringLiteral("石の番号が範囲外です。"));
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
        table[i] = row;
    }
    table.lastSavedRow = qint16(i);
    return result;
}

RecordReadResult ReadRecord(const QString& path, MoveTable& table, int orientation, bool numberFlagsOn) {
    auto text = readTextFile(path);
    if (!text) {
        table.clear();
        return {};
    }
    return ParseRecord(*text, table, orientation, numberFlagsOn);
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

} // namespace

SaveResult AppendEntries(const QString& record, const QString& backup, const MoveTable& table, int currentRow,
                         const QDate& today, bool overPartialRead) {
    if (auto no = refuse(record, table, overPartialRead)) return *no;
    QString lines;
    const QString date = entryDate(today);
    for (int r = table.lastSavedRow + 1; r <= std::min(currentRow, kLastRow); ++r)
        lines += recordLine(table[r], date) + QStringLiteral("\r\n");
    QString bad;
    auto added = encodeCp932(lines, &bad);
    if (!added) return SaveResult::fail(SaveResult::Status::Unencodable, bad);

    auto old = readFileBytes(record);
    if (!old) return SaveResult::fail(SaveResult::Status::IoError, record);
    if (SaveResult b = saveFileBytes(backup, *old); !b.ok()) return b;
    if (added->isEmpty()) return {};
    QByteArray bytes = *old;
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += "\r\n";
    return saveFileBytes(record, bytes + *added);
}

SaveResult RewriteUpToStone(const QString& record, const QString& backup, const MoveTable& table, int stoneNo,
                            int lastRow, bool overPartialRead) {
    if (auto no = refuse(record, table, overPartialRead)) return *no;
    QString lines;
    for (int r = 0; r <= std::min(lastRow, kLastRow) && table[r].stoneNo < stoneNo; ++r)
        lines += recordLine(table[r], table[r].date) + QStringLiteral("\r\n");
    QString bad;
    auto bytes = encodeCp932(lines, &bad);
    if (!bytes) return SaveResult::fail(SaveResult::Status::Unencodable, bad);
    if (SaveResult b = copyFileOver(record, backup); !b.ok()) return b;
    return saveFileBytes(record, *bytes);
}

SaveResult RestoreRecord(const QString& record, const QString& backup) {
    if (!QFile::exists(backup)) return {};
    if (SaveResult r = copyFileOver(backup, record); !r.ok()) return r;
    QFile::remove(backup);
    return {};
}

void DeleteBackup(const QString& backup) {
    QFile::remove(backup);
}

} // namespace rupora
