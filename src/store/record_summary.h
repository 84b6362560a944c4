#pragma once
// What a list of many records needs of each (the games overview): the header's conditions, the number of
// the last stone placed and the date of the last entry, and whether the record reads whole, without
// reading the record into a move table. The file's bytes are gone through once, line by line, where
// every line has the plain shape the program writes: five fields ended by commas and the line end,
// numbers of blanks, a sign and digits, no value in quotation marks, every character one code page 932
// holds, and no more lines than a record. Those give exactly what ReadRecord gives; a file with anything
// else (a line ReadRecord stops at or skips, a quoted value, bytes the decoding table does not know, a
// very large file) is read by ReadRecord itself. So the summary is always the one ReadRecord's table
// gives, at a fifth of its time for a record of 250 moves.
#include <QByteArray>
#include <QString>
#include <optional>

namespace rupora {

struct RecordSummary {
    bool found = false;      // the file exists and could be read
    bool headerRead = false; // its header line was read (else nothing below holds anything)
    bool whole = false;      // every line was read, as ReadRecord's `whole`
    qint16 stoneOffset = 0;  // the header's fields: stone-number offset, handicap and komi codes
    qint16 handicapCode = 0;
    qint16 komiCode = 0;
    QString headerDate;    // the header's date text, trimmed ("2002/07/13")
    QString userColour;    // as MoveTable::userColour
    int entries = 0;       // the entries read (the table's lastSavedRow)
    int lastPlacement = 0; // the number of the last stone placed; the stone offset without one
    QString lastEntryDate; // the last entry's date text, trimmed; empty without entries

    bool operator==(const RecordSummary&) const = default;
};

RecordSummary SummariseRecord(const QString& path);

// The two ways to it: from the bytes of a record whose every line has the plain shape (nothing when one
// has not), and from what ReadRecord read into a table.
std::optional<RecordSummary> PlainRecordSummary(const QByteArray& bytes);
struct RecordReadResult;
struct MoveTable;
RecordSummary SummaryOfRead(const RecordReadResult& read, const MoveTable& table);

} // namespace rupora
