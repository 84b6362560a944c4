/*
 * Finds the first place where two records differ and puts it into words. Each file's bytes are
 * parsed into two parallel lists, the words shown to the user and the keys compared, with the
 * heading at index 0 and the entries from 1. The first index whose keys differ is the parting, and
 * the summary and both lists of remaining entries are built from it. A file that cannot be read,
 * wholly or in part, still gives a side, with a note of what is missing.
 */
#include "sync_conflicts/record_comparison.h"

#include <QDate>
#include <QFileInfo>
#include <memory>

#include "reply/reply_text.h"
#include "store/code_tables.h"
#include "store/cp932.h"
#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

namespace {

// Stands in the list of the shorter record when the other one merely goes on after it.
const QString kNoMoreEntries = QStringLiteral("（ここから先の記入はありません）");

// Anything but 'W' reads as black.
QString ColourName(QChar colour) {
    return colour == u'W' ? QStringLiteral("白") : QStringLiteral("黒");
}

// "04-18-2024" as "2024/04/18"; a date of another form as it stands.
QString DateWords(const QString& date) {
    // QDate refuses a day that does not exist, such as "02-30-2024", so that one too is shown as
    // it was written.
    const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("MM-dd-yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : date.trimmed();
}

// Row 0 uses the fields of a move for other things: x holds the handicap, y the komi and text the
// user's colour. Parts that come out empty are left out, so the list has no stray commas.
QString HeaderWords(const MoveRow& header) {
    QStringList parts{QStringLiteral("見出し：%1 登録").arg(header.date.trimmed())};
    for (const QString& name : {HandicapName(header.x), KomiName(header.y)})
        if (!name.isEmpty()) parts << name;
    if (const QString colour = header.text.trimmed(); !colour.isEmpty())
        parts << QStringLiteral("自分は%1").arg(colour);
    return parts.join(u'、');
}

// "3 黒 １６・四　2024/04/18　ツケ", "置石 黒 ４・四 …", "5 白 １７・三 を取り上げ …": the stone as the
// main window names a point, the day it was recorded and its comment.
QString EntryWords(const MoveRow& row) {
    // A number of 0 or less marks a handicap stone, which has no place in the count of moves.
    const QString stone = row.stoneNo > 0 ? QString::number(row.stoneNo) : QStringLiteral("置石");
    QString words = QStringLiteral("%1 %2 %3・%4")
                        .arg(stone, ColourName(row.colour), ColumnLabel(row.x), RowLabel(row.y));
    if (row.isTakingOff()) words += QStringLiteral(" を取り上げ");
    words += u'　' + DateWords(row.date);
    if (const QString comment = row.text.trimmed(); !comment.isEmpty()) words += u'　' + comment;
    return words;
}

// What makes two rows the same. Blanks around the date and the comment do not count, so files that
// differ only there have no parting. The separator is a control character that keeps neighbouring
// fields apart: without it, 1 and 23 would give the same key as 12 and 3.
QString RowKey(const MoveRow& row) {
    return QStringList{row.date.trimmed(),     QString::number(row.stoneNo), QString::number(row.x),
                       QString::number(row.y), row.text.trimmed(),           QString(row.kind)}
        .join(u'\x1f');
}

// One note at most, the gravest first: reading that stopped, then a single line that failed, then
// characters that could not be decoded. Empty when there is nothing to tell.
QString UnreadWords(const RecordReadResult& read) {
    if (read.stopped)
        return QStringLiteral("%1 行目から先は読めません（%2）").arg(read.problemLine).arg(read.problem);
    if (read.problemLine > 0)
        return QStringLiteral("%1 行目を読めません（%2）").arg(read.problemLine).arg(read.problem);
    if (read.undecodable) return QStringLiteral("%1 行目に読めない文字があります").arg(read.undecodableLine);
    return {};
}

ComparedRecord Read(const QString& path, const std::optional<QByteArray>& bytes) {
    ComparedRecord side{path, bytes, {}, {}, {}};
    // Only a missing value means unreadable; an empty file has bytes, if none in number, and goes
    // on to the parser.
    if (!bytes) {
        side.unread = QStringLiteral("ファイルを読めません");
        return side;
    }
    auto table = std::make_unique<MoveTable>(); // large
    const RecordReadResult read = ParseRecord(decodeCp932(*bytes), *table, -1, false);
    side.unread = UnreadWords(read);
    // With no heading there is nothing to put at index 0, so both lists stay empty rather than
    // have entries move up into its place.
    if (read.headerUnread()) return side;
    side.entries << HeaderWords((*table)[0]);
    side.keys << RowKey((*table)[0]);
    // Words and keys are added in pairs, row by row, so an index means the same row in both lists.
    // The last saved row is included.
    for (int r = 1; r <= table->lastSavedRow; ++r) {
        side.entries << EntryWords((*table)[r]);
        side.keys << RowKey((*table)[r]);
    }
    return side;
}

// A parting equal to the number of items gives an empty rest, which is how the shorter record
// comes to show the closing line. A note of unread parts takes that line's place, since it is then
// not known that the record ends there.
QStringList FromParting(const ComparedRecord& side, int parting) {
    QStringList shown = parting < 0 ? QStringList() : side.entries.mid(parting);
    if (!side.unread.isEmpty())
        shown << u'※' + side.unread;
    else if (shown.isEmpty() && parting >= 0)
        shown << kNoMoreEntries;
    return shown;
}

QString Summary(const RecordComparison& c) {
    const QString name = QFileInfo(c.record.path).fileName(), copyName = QFileInfo(c.copy.path).fileName();
    // When both are unreadable, the record is the one named.
    if (!c.record.bytes || !c.copy.bytes)
        return QStringLiteral("%1 を読めないため、比べられません。").arg(!c.record.bytes ? name : copyName);
    // Tested before the parting, which is not worked out for equal bytes.
    if (c.sameBytes) return QStringLiteral("2 つのファイルはまったく同じです。");
    QString where;
    if (c.parting < 0)
        where = QStringLiteral("記入はすべて同じです（ファイルの中の書き方だけが違います）。");
    else if (c.parting == 0)
        where = QStringLiteral("見出し（対局の条件）から違います。");
    else if (c.parting == 1)
        where = QStringLiteral("最初の記入から違います。");
    else
        where = QStringLiteral("%1 件目の記入から違います（%2 件目までは同じです）。")
                    .arg(c.parting)
                    .arg(c.parting - 1);
    // The numbers are filled into this last sentence alone, before it is joined to the one above.
    return where + QStringLiteral("この記録の記入は %1 件、もう一方は %2 件です。")
                       .arg(c.record.entryCount())
                       .arg(c.copy.entryCount());
}

} // namespace

QStringList RecordComparison::recordFromParting() const {
    return FromParting(record, parting);
}

QStringList RecordComparison::copyFromParting() const {
    return FromParting(copy, parting);
}

// The summary is made last, as it draws on the bytes, the parting and both sides' entries.
RecordComparison CompareRecords(const QString& recordPath, const std::optional<QByteArray>& record,
                                const QString& copyPath, const std::optional<QByteArray>& copy) {
    RecordComparison c;
    c.record = Read(recordPath, record);
    c.copy = Read(copyPath, copy);
    c.sameBytes = record && copy && *record == *copy;
    if (!record || !copy) {
        // From the heading on: the side that could be read is then listed whole, the other shows
        // only its note.
        c.parting = 0;
    } else if (!c.sameBytes) {
        // With 4 and 6 keys of which the first 4 agree, the loop stops at i = 4. The sizes differ,
        // so the parting is 4: the first record has no more entries, the second is shown from its
        // entry 4. Only equal sizes with every key alike give -1, for files that differ in their
        // writing alone.
        const qsizetype common = std::min(c.record.keys.size(), c.copy.keys.size());
        qsizetype i = 0;
        while (i < common && c.record.keys[i] == c.copy.keys[i])
            ++i;
        const bool sameEntries = i == common && c.record.keys.size() == c.copy.keys.size();
        c.parting = sameEntries ? -1 : int(i);
    }
    c.summary = Summary(c);
    return c;
}

// Each file is read once, and the bytes kept in the result are the very ones that were parsed; the
// window later checks the files against them.
RecordComparison CompareRecordFiles(const QString& record, const QString& copy) {
    return CompareRecords(record, readFileBytes(record), copy, readFileBytes(copy));
}

} // namespace rupora
