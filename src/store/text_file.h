#pragma once
// Whole-file reads and atomic whole-file writes of the program's text files.
#include <QByteArray>
#include <QString>
#include <optional>

namespace rupora {

// What became of a write. A failed write leaves the file as it was.
struct [[nodiscard]] SaveResult {
    enum class Status {
        Ok,
        Unencodable,
        Missing,
        IoError,
        PartlyRead,
        ReadStopped,
        SymbolicLink,
        ChangedOnDisk,
        Exists
    };
    Status status = Status::Ok;
    QString detail; // the character that cannot be stored, or the file's (or link's) path

    bool ok() const { return status == Status::Ok; }
    QString message() const; // Japanese, for a message box
    static SaveResult fail(Status s, QString d) { return {s, std::move(d)}; }
};

// The bytes of a file; nothing when it is missing or cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path);

// The text of a code page 932 file; nothing when it is missing or cannot be read.
std::optional<QString> readTextFile(const QString& path);

// What a commit does when a file is at its path by then: replaces it (every save of a file the program
// keeps), or leaves it and reports Status::Exists (a new file that must not take the place of one that
// appeared meanwhile, a sync client's say). Keep is one step of the file system too (renameat2 with
// RENAME_NOREPLACE, or a hard link where that is not offered).
enum class IfThere { Replace, Keep };

// A whole-file write in two steps: `write` puts the bytes into a temporary file beside `path` and makes
// sure every byte reached the disk; `commit` renames it over the old file, in one step of the file
// system. Until then the old file stays as it is, and a PendingSave dropped without commit leaves no
// trace. The temporary file has a name only this program makes (TemporarySaveTemplate), so that the
// temporary file of a save cut off by a crash can be told from every file of the user's. A full disk or
// any other write error is found in `write`: the bytes go to the file without a buffer, and the file is
// synced and closed, each result checked, before `write` returns; the old file is kept. A new file is
// readable and writable by its user alone (0600); a file replaced keeps its permission bits. A symbolic
// link at `path`, even a dangling one, is never written through (Status::SymbolicLink): the link and its
// target stay as they are. Every file the program stores is written through this class.
class PendingSave {
public:
    explicit PendingSave(const QString& path);
    ~PendingSave();
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    SaveResult write(const QByteArray& bytes);
    SaveResult commit(IfThere ifThere = IfThere::Replace);

    // `write` in two steps, for many files brought to the disk together (SaveBatch, save_batch.h):
    // `writeUnsynced` puts every byte into the temporary file and keeps it open, `sync` syncs and closes
    // it, each result checked; `startWriteback` in between asks the system to begin writing the bytes
    // out, so that the syncs of many files wait for the disk together. `commit` then as after `write`.
    SaveResult writeUnsynced(const QByteArray& bytes);
    void startWriteback();
    SaveResult sync();

    const QString& path() const { return path_; }

private:
    void discard();

    QString path_;
    QByteArray temporary_; // the temporary file's path while it is there
    int handle_ = -1;      // the temporary file, open between writeUnsynced and sync
    bool written_ = false;
};

// The temporary file's name for a file named `fileName`: ".<fileName>.rupora-save-XXXXXX", where the last
// six characters stand for letters and digits the writer picks; ".rupora-save-XXXXXX" when the longer
// name would not fit in a folder entry (255 bytes).
QString TemporarySaveTemplate(const QString& fileName);

// Whether `name` is that of a writer's temporary file (TemporarySaveTemplate with its six characters
// picked). No other program makes such a name, and the program gives no file of its own one.
bool IsTemporarySaveName(QStringView name);

// Writes bytes through a temporary file renamed over the old one.
SaveResult saveFileBytes(const QString& path, const QByteArray& bytes);

// Encodes text (line ends become CRLF) and saves it atomically. Nothing is written when a character
// cannot be encoded.
SaveResult saveTextFile(const QString& path, QStringView text);

// As saveTextFile, but a file that already holds exactly these bytes is left as it is: no new file, no
// wait for the disk.
SaveResult saveChangedTextFile(const QString& path, QStringView text);

// Copies a file over another atomically. Missing source: Status::Missing, nothing written.
SaveResult copyFileOver(const QString& from, const QString& to);

} // namespace rupora
