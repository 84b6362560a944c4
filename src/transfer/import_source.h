#pragma once
// What a data folder brought from elsewhere holds: the plain files of a folder (the old data folder, a
// USB stick, an unzipped archive) or of a zip file, with their names as stored, as bytes. The names are
// not decoded here: a folder copied from Windows or a zip made there holds code page 932 names, which a
// file name in Qt (UTF-8) cannot carry, so the folder is read through the system's own calls.
//
// Listing a source reads no file's content. The contents are read afterwards, only of the files asked
// for, one at a time (ReadSourceFiles): a USB stick or a zip may hold gigabytes that are none of the
// program's.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace rupora {

// The largest file read from a source. A record is read only as far as 1 MiB; nothing the program stores
// comes near this. Only one file is held at a time.
constexpr qint64 kLargestImportedFile = 8 * 1024 * 1024;

// The most files listed of one source: its list and plan stay a few megabytes whatever the source holds.
// A zip whose central directory lists more entries, or takes more than kMostZipDirectoryBytes, is not
// read at all: libarchive would hold that whole directory in memory.
constexpr int kMostSourceFiles = 50000;
constexpr quint64 kMostZipDirectoryBytes = quint64(kMostSourceFiles) * 256;

struct SourceFile {
    QByteArray rawPath; // the path inside the source, its parts joined by '/', as stored
    qint64 size = -1;   // its size as the folder or the zip states it; -1 when not stated
    QString problem;    // Japanese: why it cannot be read (unsafe, a link, unreadable, too large); empty
                        // when it can
    int entry = -1;     // in a zip: its place among the zip's entries
};

struct ImportSource {
    QString path; // the folder or zip file chosen
    bool zip = false;
    QString error;       // Japanese: why the source could not be read at all (or only in part)
    QStringList remarks; // Japanese: what of the source was passed over, and why
    std::vector<SourceFile> files;
    // The bytes of content read from the source so far: the figures of bench/import_memory.sh, and what
    // the tests check to see that only the program's files are read.
    mutable qint64 bytesRead = 0;
};

// Every plain file under `folder`, down to six levels of folders. Symbolic links are listed as not read,
// never followed; hidden files and folders (a leading dot) are passed over. The data folder `dataFolder`
// is never a source: choosing it, or a folder inside it (also through a link), is refused (`error`), and
// met inside the chosen folder it is passed over (`remarks`).
ImportSource ReadFolderSource(const QString& folder, const QString& dataFolder);

// Every file of the zip file `zipPath`, listed with libarchive. An entry is listed as not read when its
// name is absolute or has a ".." part, when it is a link or anything but a plain file. A name the zip
// flags as UTF-8 is given in UTF-8 (one that is not valid UTF-8 is listed as not read); any other name as
// its bytes, whatever the desktop's language.
ImportSource ReadZipSource(const QString& zipPath);

// Whether a zip entry's name may be unpacked: not absolute, no ".." part, not empty.
bool IsSafeEntryPath(const QByteArray& rawPath);

// One file's content as read: its bytes, or why it could not be read.
struct SourceBytes {
    std::optional<QByteArray> bytes;
    QString problem; // Japanese
};

// Reads the files `wanted` (indices into source.files, ascending) one after another, in the order they
// lie in the source (a zip in one pass from its start), each whole but at most kLargestImportedFile
// bytes, and hands each to `take`, which returns false to stop. No more than one file is held at a time.
// False when `take` stopped the reading.
bool ReadSourceFiles(const ImportSource& source, const std::vector<int>& wanted,
                     const std::function<bool(int file, SourceBytes read)>& take);

} // namespace rupora
