#pragma once
// A game's record file: "<records folder>/<opponent>/<game>.txt", a header line and one line per entry,
// five comma-separated fields each, code page 932, CRLF. Reading fills a move table; three writers
// change the file, each after copying it to the backup copy "Tmp.txt" in the program folder.
#include <QDate>
#include <QString>
#include <optional>

#include "store/move_table.h"
#include "store/text_file.h"

namespace rupora {

inline const QString kBackupFileName = QStringLiteral("Tmp.txt");

// Whether a file of this name in an opponent's folder is a game's record: "<game>.txt", the extension in
// any case (a record copied from elsewhere may end in ".TXT"), not hidden.
bool isRecordFileName(const QString& fileName);

// The record file of `game`: "<game>.txt", or the file of that game whose extension is in another case
// when only that one is there, so that such a record is read and written under its own name.
QString recordPath(const QString& recordsFolder, const QString& opponent, const QString& game);
QString backupPath(const QString& appFolder);

// The eight board orientations of the review screen; entry i of the orientation list maps as
// orientPoint(i, …). Any other value leaves the point as it is.
constexpr int kOrientationCount = 8;
void orientPoint(int orientation, qint16& x, qint16& y);

struct RecordReadResult {
    bool found = false;       // the file exists and could be read
    bool whole = true;        // every line went into the move table as it stands in the file
    int problemLine = 0;      // the first line that was not read (1 = the header line), 0 when none
    QString problem;          // Japanese: why that line was not read
    bool stopped = false;     // reading ended at problemLine: what follows it is not in the move table
    bool undecodable = false; // the file holds bytes that are not code page 932 (shown as U+FFFD)
    int undecodableLine = 0;  // the first line holding such bytes
    QByteArray bytes;         // the bytes read: the whole file, or the part a record can fill

    // The header line (line 1) could not be read: the header row holds nothing of the file.
    bool headerUnread() const { return found && problemLine == 1; }
};

// Reads a record into `table` (emptied first). Entry rows are mapped through `orientation`; rows get
// their kind and colour; each placement's number flag is set to `numberFlagsOn`. Reading stops at a
// line that cannot be read as five fields, at a header whose stone-number offset is not 0 or −1 … −13,
// or at a 442nd line (`stopped`); a line whose point lies off the board or whose stone number no record
// can hold is skipped. Either way `whole` becomes false. A file with bytes that are not code page 932 is
// not whole either (`undecodable`): its text could not be written back as it was. A file far larger
// than a record can be is read only as far as a record can reach.
RecordReadResult ReadRecord(const QString& path, MoveTable& table, int orientation, bool numberFlagsOn);
// The bytes ReadRecord reads of a file (the whole file, or the part a record can fill); nothing when it
// is missing or cannot be read.
std::optional<QByteArray> ReadRecordBytes(const QString& path);
RecordReadResult ParseRecord(const QString& text, MoveTable& table, int orientation, bool numberFlagsOn);

// One line of the file (without its line end): date, stone number, x, y, 30-character text. A comma or
// line end inside a text field is stored as "，" or a space, a leading '"' as "＂", so that the line
// always reads back as the same five fields.
QString recordLine(const MoveRow& row, QStringView date);

// Entry-date form of a record line: 07-13-2002.
QString entryDate(const QDate& date);

// What the program last saw of a record on disk: the bytes it read or last wrote. The record may be
// changed behind the program's back (a sync client brings another computer's moves, a lock was taken
// over): a writer given a RecordSeen writes only while the file still holds exactly these bytes, and
// refuses with Status::ChangedOnDisk otherwise. After a write it holds the bytes written. Without one
// (nullptr) a writer does not look.
struct RecordSeen {
    QByteArray bytes;
};

// The writers refuse (Status::PartlyRead) to change a file that was not read whole, unless the user has
// agreed to it (`overPartialRead`). A missing record file is reported (Status::Missing) and never made.
// The backup copy is replaced only once the record itself has been written: a write that fails leaves
// both the record and the backup copy as they were.

// Appends rows table.lastSavedRow + 1 … currentRow, dated `today`. A file whose reading stopped before
// its end is never appended to (Status::ReadStopped), even with the user's consent: the new lines would
// come after the line that stops the reading and could never be read back. This is checked on the bytes
// appended to, not only on the table's flags: a file cut off in its last line since it was read is
// refused as well.
SaveResult AppendEntries(const QString& record, const QString& backup, const MoveTable& table, int currentRow,
                         const QDate& today, bool overPartialRead = false, RecordSeen* seen = nullptr);

// Rewrites the file with rows 0 … lastRow that come before the first row whose stone number is
// `stoneNo` or more.
SaveResult RewriteUpToStone(const QString& record, const QString& backup, const MoveTable& table, int stoneNo,
                            int lastRow, bool overPartialRead = false, RecordSeen* seen = nullptr);

// Copies the backup copy back over the record and deletes it once the record holds it. A missing backup
// copy does nothing. With `seen` (the bytes the program's last save or erase wrote), a record that no
// longer holds them is left as it is and the backup copy kept: a restore never removes entries the
// program did not write.
SaveResult RestoreRecord(const QString& record, const QString& backup, RecordSeen* seen = nullptr);

// Deletes the backup copy; a missing one is not an error.
void DeleteBackup(const QString& backup);

} // namespace rupora
