/*
 * Reads a folder or a zip file into a list of raw names, with the bytes of those ending in .txt or
 * .dat and a problem text where something was refused or failed. The folder is walked with system
 * calls; the zip is gone through entry by entry with libarchive, which is loaded when first
 * needed. Trouble with one file goes into that file's problem and the reading goes on, while the
 * source's error speaks for the source as a whole. The bytes are held in memory, so both ways keep
 * each file to kLargestImportedFile.
 */
#include "transfer/import_source.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLibrary>
#include <memory>
#include <type_traits>

namespace rupora {

namespace {

// The chosen folder counts as 0: files in a/b/c/d/e/f are still listed, but a folder inside f is
// not entered and leaves no entry.
constexpr int kDeepestFolder = 6;

const QString kLinkProblem = QStringLiteral("リンクなので取り込みません");
const QString kUnreadableProblem = QStringLiteral("読めません");
const QString kTooLargeProblem = QStringLiteral("大きすぎます（ルポラのファイルではありません）");

// The bytes of a plain file opened without following a link; nothing when it cannot be read.
std::optional<QByteArray> ReadPlainFile(const QByteArray& path, QString& problem) {
    // O_NOFOLLOW fails the open when the last part of the path is a link, so a file swapped for
    // one after the caller's lstat is not followed either.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = kUnreadableProblem;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        // Checked before appending, as the file may have grown since its size was taken. A file of
        // exactly 8388608 bytes passes (128 full buffers); with one byte more, the part already
        // read is dropped.
        if (n < 0 || bytes.size() + n > kLargestImportedFile) {
            problem = n < 0 ? kUnreadableProblem : kTooLargeProblem;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// Adds the files of one folder and of those below it. `folder` is the path on disk, `prefix` the
// same place seen from the source, empty at the top: for the source /data, the file a.txt in its
// folder Game has the path /data/Game/a.txt and the rawPath Game/a.txt. A folder that cannot be
// opened adds nothing.
void ReadFolder(const QByteArray& folder, const QByteArray& prefix, int depth,
                std::vector<SourceFile>& files) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    // All names are collected and the folder closed before a subfolder is entered, so only one
    // directory is open at a time however deep the walk goes.
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
    // readdir promises no order; sorting by bytes gives the same list each time.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        const QByteArray path = folder + '/' + name;
        const QByteArray rawPath = prefix.isEmpty() ? name : prefix + '/' + name;
        struct stat info {};
        // lstat describes a link itself. With stat, a link to a folder would be walked like a
        // folder and could lead out of the source or round in a circle.
        if (::lstat(path.constData(), &info) != 0) {
            files.push_back({rawPath, std::nullopt, kUnreadableProblem});
        } else if (S_ISLNK(info.st_mode)) {
            files.push_back({rawPath, std::nullopt, kLinkProblem});
        } else if (S_ISDIR(info.st_mode)) {
            if (depth < kDeepestFolder) ReadFolder(path, rawPath, depth + 1, files);
        } else if (S_ISREG(info.st_mode)) {
            // Pipes, sockets and devices match no branch and are not listed.
            SourceFile file{rawPath, std::nullopt, QString()};
            // The size is tested first so that a large file is refused without being read. A name
            // of another kind is listed with neither bytes nor a problem.
            if (ReadsContent(name) && info.st_size > kLargestImportedFile)
                file.problem = kTooLargeProblem;
            else if (ReadsContent(name))
                file.bytes = ReadPlainFile(path, file.problem);
            files.push_back(std::move(file));
        }
    }
}

// libarchive is opened at the first zip read, not linked: linked, it would load eight more libraries
// (xml2, icu, lzma, zstd, nettle …, 1 MB of memory and their relocations) at every start of the program
// for a window used once in a while.
struct LibArchive {
    // decltype takes each type from the library's header, so calls through these pointers are
    // checked like direct ones.
    decltype(&archive_read_new) readNew = nullptr;
    decltype(&archive_read_free) readFree = nullptr;
    decltype(&archive_read_support_format_zip_seekable) supportZip = nullptr;
    decltype(&archive_read_open_filename) openFilename = nullptr;
    decltype(&archive_read_next_header) nextHeader = nullptr;
    decltype(&archive_read_data) readData = nullptr;
    decltype(&archive_error_string) errorString = nullptr;
    decltype(&archive_entry_pathname) pathname = nullptr;
    decltype(&archive_entry_filetype) filetype = nullptr;
    decltype(&archive_entry_hardlink) hardlink = nullptr;
    decltype(&archive_entry_size) size = nullptr;
};

// The library's functions, or null when it cannot be opened (the package libarchive13 missing).
const LibArchive* OpenLibArchive() {
    // The lambda runs at the first call only; later calls get its stored result.
    static const std::optional<LibArchive> opened = []() -> std::optional<LibArchive> {
        // With the version given, Qt looks for libarchive.so.13 and not for the plain
        // libarchive.so, which normally comes with the development package.
        QLibrary library(QStringLiteral("archive"), 13);
        if (!library.load()) return std::nullopt;
        LibArchive lib;
        bool all = true;
        const auto resolve = [&](auto& function, const char* name) {
            // `function` is a reference to a pointer, so the reference is stripped to get the
            // pointer type for the cast.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(lib.readNew, "archive_read_new");
        resolve(lib.readFree, "archive_read_free");
        resolve(lib.supportZip, "archive_read_support_format_zip_seekable");
        resolve(lib.openFilename, "archive_read_open_filename");
        resolve(lib.nextHeader, "archive_read_next_header");
        resolve(lib.readData, "archive_read_data");
        resolve(lib.errorString, "archive_error_string");
        resolve(lib.pathname, "archive_entry_pathname");
        resolve(lib.filetype, "archive_entry_filetype");
        resolve(lib.hardlink, "archive_entry_hardlink");
        resolve(lib.size, "archive_entry_size");
        // One missing function rules out the whole library, so callers need not test the pointers
        // singly.
        if (!all) return std::nullopt;
        return lib; // the library stays loaded for the rest of the run
    }();
    return opened ? &*opened : nullptr;
}

// The zip's names are taken in UTF-8 whatever the desktop's language: libarchive converts a name flagged
// as UTF-8 into the language in force, which fails for Japanese under "C", and leaves other names as
// their bytes.
class Utf8LocaleScope {
public:
    // uselocale changes the calling thread only. When newlocale gives null, the thread keeps the
    // locale it had.
    Utf8LocaleScope() : locale_(::newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (locale_) previous_ = ::uselocale(locale_);
    }
    ~Utf8LocaleScope() {
        // The earlier locale is put back before this one is freed, since a locale still in use
        // must not be freed.
        if (!locale_) return;
        ::uselocale(previous_);
        ::freelocale(locale_);
    }
    // A copy would free the same locale a second time.
    Utf8LocaleScope(const Utf8LocaleScope&) = delete;
    Utf8LocaleScope& operator=(const Utf8LocaleScope&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

// Carries the function table because the freeing function is itself found at run time.
struct ArchiveFree {
    const LibArchive* lib;
    void operator()(archive* a) const { lib->readFree(a); }
};

// Unpacks the entry whose header was read last, so it must be called before the next header is
// read.
std::optional<QByteArray> ReadEntryData(const LibArchive& lib, archive* a, qint64 size, QString& problem) {
    if (size > kLargestImportedFile) {
        problem = kTooLargeProblem;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const la_ssize_t n = lib.readData(a, buffer, sizeof buffer);
        if (n == 0) return bytes;
        // The size in the header is only a claim: the unpacked bytes are counted too, so an entry
        // that swells past the limit is given up.
        if (n < 0 || bytes.size() + n > kLargestImportedFile) {
            problem =
                n < 0 ? QStringLiteral("展開できません（%1）").arg(QString::fromLocal8Bit(lib.errorString(a)))
                      : kTooLargeProblem;
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
}

} // namespace

// Only the end counts, so a bare name and a whole path both work: "A.TXT" is read, "a.txt.bak" is
// not.
bool ReadsContent(const QByteArray& name) {
    return name.toLower().endsWith(".txt") || name.toLower().endsWith(".dat");
}

// Only a whole part ".." is refused: "a/../b.txt" fails, "a..b.txt" passes.
bool IsSafeEntryPath(const QByteArray& rawPath) {
    if (rawPath.isEmpty() || rawPath.startsWith('/')) return false;
    // A backslash is no separator here, and code page 932 has it as the second byte of 表, ソ, 能 ….
    for (const QByteArray& part : rawPath.split('/'))
        if (part == "..") return false;
    return true;
}

ImportSource ReadFolderSource(const QString& folder) {
    ImportSource source{folder, false, QString(), {}};
    const QByteArray root = QFile::encodeName(folder);
    struct stat info {};
    // stat follows links here, unlike the walk below it: the folder the user chose may itself be a
    // link.
    if (::stat(root.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        source.error = QStringLiteral("フォルダを開けませんでした。");
        return source;
    }
    ReadFolder(root, QByteArray(), 0, source.files);
    return source;
}

ImportSource ReadZipSource(const QString& zipPath) {
    ImportSource source{zipPath, true, QString(), {}};
    const LibArchive* lib = OpenLibArchive();
    if (!lib) {
        source.error =
            QStringLiteral("ZIP ファイルを読むためのライブラリ（libarchive13）がありません。\n"
                           "sudo apt install libarchive13 で入れてから、もう一度取り込んでください。");
        return source;
    }
    // Must be in force before the first header is read. Declared ahead of the archive, it is also
    // undone after the archive is freed.
    const Utf8LocaleScope utf8;
    std::unique_ptr<archive, ArchiveFree> a(lib->readNew(), ArchiveFree{lib});
    // Only the zip reader is registered, so a file of another archive format is not recognised.
    lib->supportZip(a.get());
    if (lib->openFilename(a.get(), QFile::encodeName(zipPath).constData(), 65536) != ARCHIVE_OK) {
        source.error = QStringLiteral("ZIP ファイルとして読めませんでした（%1）。")
                           .arg(QString::fromUtf8(lib->errorString(a.get())));
        return source;
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = lib->nextHeader(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        // The files read up to this point stay in the list beside the error. A mere warning does
        // not stop the loop.
        if (r == ARCHIVE_FATAL || r == ARCHIVE_RETRY) {
            source.error = QStringLiteral("ZIP ファイルの途中から先を読めませんでした（%1）。")
                               .arg(QString::fromUtf8(lib->errorString(a.get())));
            break;
        }
        const char* name = lib->pathname(entry);
        if (!name) {
            // A name flagged as UTF-8 that is not: nothing of it can be named safely.
            source.files.push_back({QByteArray("?"), std::nullopt, QStringLiteral("名前を読めません")});
            continue;
        }
        // Copied because `name` points into the entry, which the next header overwrites.
        QByteArray rawPath(name);
        // "./a/b.txt" becomes "a/b.txt"; otherwise the leading "." would make the file count as
        // hidden below.
        while (rawPath.startsWith("./"))
            rawPath.remove(0, 2);
        const mode_t type = lib->filetype(entry);
        if (type == AE_IFDIR) continue;
        SourceFile file{rawPath, std::nullopt, QString()};
        // The first reason that fits is kept, and data is unpacked only for a plain file whose
        // name has passed.
        if (!IsSafeEntryPath(rawPath))
            file.problem = QStringLiteral("ZIP の外を指す名前なので取り込みません");
        else if (type == AE_IFLNK || lib->hardlink(entry))
            file.problem = kLinkProblem;
        else if (type != AE_IFREG)
            file.problem = QStringLiteral("普通のファイルではないので取り込みません");
        else if (ReadsContent(rawPath))
            file.bytes = ReadEntryData(*lib, a.get(), lib->size(entry), file.problem);
        bool hidden = false;
        for (const QByteArray& part : rawPath.split('/'))
            hidden = hidden || part.startsWith('.');
        // ".." begins with a dot as well: "../x.txt" has a problem and stays listed with its
        // reason, while ".old/x.txt", read without trouble, is dropped.
        if (!hidden || !file.problem.isEmpty()) source.files.push_back(std::move(file));
    }
    return source;
}

} // namespace rupora
