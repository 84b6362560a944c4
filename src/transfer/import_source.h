#pragma once
// What a data folder brought from elsewhere holds: every plain file of a folder (the old data folder, a
// USB stick, an unzipped archive) or of a zip file, with its name as stored, as bytes. The names are not
// decoded here: a folder copied from Windows or a zip made there holds code page 932 names, which a
// file name in Qt (UTF-8) cannot carry, so the folder is read through the system's own calls.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace rupora {

// The largest file read from a source. A record is read only as far as 1 MiB; nothing the program stores
// comes near this.
constexpr qint64 kLargestImportedFile = 8 * 1024 * 1024;

struct SourceFile {
    QByteArray rawPath;              // the path inside the source, its parts joined by '/', as stored
    std::optional<QByteArray> bytes; // the file's bytes; nothing when it was not read (or is not one of
                                     // the program's kinds: see ReadsContent)
    QString problem;                 // Japanese: why it was not read (unsafe, a link, unreadable, too large)
};

struct ImportSource {
    QString path; // the folder or zip file chosen
    bool zip = false;
    QString error; // Japanese: why the source could not be read at all; empty when it could
    std::vector<SourceFile> files;
};

// Whether a file's content is read at all: only names ending in ".txt" or ".dat" (in any case) can be the
// program's files, and a USB stick may hold many large files of other kinds.
bool ReadsContent(const QByteArray& name);

// Every plain file under `folder`, down to six levels of folders. Symbolic links are listed as not read,
// never followed; hidden files and folders (a leading dot) are passed over.
ImportSource ReadFolderSource(const QString& folder);

// Every file of the zip file `zipPath`, read with libarchive. An entry is listed as not read when its
// name is absolute or has a ".." part, when it is a link or anything but a plain file, or when it cannot
// be unpacked. A name the zip flags as UTF-8 is given in UTF-8 (one that is not valid UTF-8 is listed as
// not read); any other name as its bytes, whatever the desktop's language.
ImportSource ReadZipSource(const QString& zipPath);

// Whether a zip entry's name may be unpacked: not absolute, no ".." part, not empty.
bool IsSafeEntryPath(const QByteArray& rawPath);

} // namespace rupora
