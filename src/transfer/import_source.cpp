/*
 * Lists the files of a chosen folder or zip as an ImportSource, then reads chosen ones again when
 * their contents are wanted. Listing gives a file that cannot be taken a Japanese `problem`
 * instead of failing the whole source; `error` is for the source itself. ReadSourceFiles takes
 * indexes into that list and hands each file's bytes or reason to `take`, until `take` returns
 * false. Nothing stays open between the two steps, so the second opens the source anew, and for a
 * zip finds entries by the place counted in the listing. Both ways of reading add to the source's
 * `bytesRead`.
 */
#include "transfer/import_source.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "store/system_reason.h"
#include "transfer/import_reasons.h"
#include "transfer/zip_directory.h"

namespace rupora {

namespace {

// The chosen folder is depth 0, so a/b/c/d/e/f (depth 6) is still listed, and a folder within it
// is passed over without a remark.
constexpr int kDeepestFolder = 6;

const QString kLinkProblem = QStringLiteral("リンクなので取り込みません");
const QString kTooLargeProblem = QStringLiteral("大きすぎます（ルポラのファイルではありません）");

QString UnreadableProblem(int error) {
    return QStringLiteral("読めません（%1）").arg(SystemReason(error));
}

// An inode number is unique only within its device, so both are needed to tell that two paths lead
// to one folder.
struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

// Follows links, and is empty for a path that is missing or no folder. An empty one equals no
// FolderId, so such a path never counts as the data folder.
std::optional<FolderId> IdOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderId{info.st_dev, info.st_ino};
}

// Apart is also the answer when the folder's path cannot be resolved.
enum class Within { Apart, Same, Inside };

// Where `folder` lies against the data folder: the folder itself or one of the folders holding it, by
// its path with every link resolved, compared by device and inode (a second mount of the same disk
// counts too).
Within AgainstDataFolder(const QByteArray& folder, const FolderId& data) {
    // Given no buffer, realpath allocates one with malloc, so it is copied and given back with
    // free.
    char* resolved = ::realpath(folder.constData(), nullptr);
    if (!resolved) return Within::Apart;
    QByteArray path(resolved);
    std::free(resolved);
    // Tries the path itself, then each folder above it: for /home/u/data/games it asks about that
    // path (Same), then /home/u/data, /home/u and /home (Inside). Cutting at the last slash never
    // yields "/", which is why the root is asked about after the loop.
    for (bool first = true;; first = false) {
        if (IdOf(path) == data) return first ? Within::Same : Within::Inside;
        const qsizetype slash = path.lastIndexOf('/');
        if (slash <= 0) break;
        path.truncate(slash);
    }
    return IdOf("/") == data ? Within::Inside : Within::Apart;
}

// The bytes of a plain file opened without following a link, at most kLargestImportedFile.
SourceBytes ReadPlainFile(const QByteArray& path) {
    // O_NONBLOCK: a pipe put in the file's place since the listing must not hang the window.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link, so a file
    // replaced by a link since the listing gets the same reason as a link found then.
    if (fd < 0) return {std::nullopt, errno == ELOOP ? kLinkProblem : UnreadableProblem(errno)};
    SourceBytes read;
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read below even if the name is given to another one meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.problem = QStringLiteral("普通のファイルではないので取り込みません");
    } else if (info.st_size > kLargestImportedFile) {
        read.problem = kTooLargeProblem;
    } else {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) {
                // Bytes are handed over only at the end of the file, so a read that breaks off
                // never passes for a shorter file. An empty file gives bytes that are set but
                // empty, which is no failure.
                read.bytes = std::move(bytes);
                break;
            }
            if (n < 0 && errno == EINTR) continue;
            // The size is checked again here because the file may have grown since fstat. A file
            // of exactly kLargestImportedFile still passes.
            if (n < 0 || bytes.size() + n > kLargestImportedFile) {
                read.problem = n < 0 ? UnreadableProblem(errno) : kTooLargeProblem;
                break;
            }
            bytes.append(buffer, n);
        }
    }
    ::close(fd);
    return read;
}

// One walk through a folder source. `dataFolder` is empty when the data folder cannot be found,
// and the comparison with it is then left out.
struct FolderWalk {
    std::optional<FolderId> dataFolder;
    QString dataFolderShown;
    ImportSource& source;

    bool cut = false; // the listing stopped at kMostSourceFiles

    void listFolder(const QByteArray& folder, const QByteArray& prefix, int depth);
    // Asked before each name, so the list never grows past kMostSourceFiles. Every level of the
    // recursion asks again on its way out; `cut` keeps the remark from being written once per
    // level.
    bool full() {
        if (source.files.size() < kMostSourceFiles) return false;
        if (!cut)
            source.remarks << QStringLiteral("ファイルが多すぎるので、%1 個より先は見ていません。"
                                             "ルポラのデータのフォルダそのものを選んでください。")
                                  .arg(kMostSourceFiles);
        cut = true;
        return true;
    }
};

// `folder` is the path to open, `prefix` the same place relative to the chosen folder and empty at
// the top: in /media/usb/a with prefix "a", the file b.txt is listed as "a/b.txt". A size of -1
// means that it is not known.
void FolderWalk::listFolder(const QByteArray& folder, const QByteArray& prefix, int depth) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        source.files.push_back(
            {prefix, -1, QStringLiteral("このフォルダを読めません（%1）").arg(SystemReason(errno))});
        return;
    }
    // All names are gathered and the folder closed before going deeper, so the recursion holds one
    // open folder at a time. Leaving out names with a leading dot drops "." and ".." as well as
    // hidden files.
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
    // readdir gives names in no fixed order. Sorted by their bytes, the same folder gives the same
    // list each time, also when it is cut off at the limit.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        if (full()) return;
        const QByteArray path = folder + '/' + name;
        const QByteArray rawPath = prefix.isEmpty() ? name : prefix + '/' + name;
        struct stat info {};
        // lstat tells of a link itself, not of its target, so the walk neither leaves the chosen
        // folder through a link nor runs in circles.
        if (::lstat(path.constData(), &info) != 0) {
            source.files.push_back({rawPath, -1, UnreadableProblem(errno)});
        } else if (S_ISLNK(info.st_mode)) {
            source.files.push_back({rawPath, -1, kLinkProblem});
        } else if (S_ISDIR(info.st_mode)) {
            // The chosen folder may hold the data folder, as a home folder does. Its files must
            // not be offered as things to import into itself.
            if (dataFolder && FolderId{info.st_dev, info.st_ino} == *dataFolder)
                source.remarks << QStringLiteral("%1 は、ルポラが今使っているデータのフォルダ（%2）なので、"
                                                 "中を見ません。")
                                      .arg(QString::fromUtf8(rawPath), dataFolderShown);
            else if (depth < kDeepestFolder)
                listFolder(path, rawPath, depth + 1);
        } else if (S_ISREG(info.st_mode)) {
            // A file that is too large stays in the list with its reason, so it can be told to the
            // user. Pipes, sockets and devices match no branch and are left out.
            source.files.push_back(
                {rawPath, info.st_size, info.st_size > kLargestImportedFile ? kTooLargeProblem : QString()});
        }
    }
}

// libarchive is opened at the first zip read, not linked: linked, it would load eight more libraries
// (xml2, icu, lzma, zstd, nettle …, 1 MB of memory and their relocations) at every start of the program
// for a window used once in a while.
struct LibArchive {
    // The types come from the declarations in libarchive's headers; decltype does not evaluate its
    // operand, so naming the functions here does not link them.
    decltype(&archive_read_new) readNew = nullptr;
    decltype(&archive_read_free) readFree = nullptr;
    decltype(&archive_read_support_format_zip_seekable) supportZip = nullptr;
    decltype(&archive_read_open_filename) openFilename = nullptr;
    decltype(&archive_read_next_header) nextHeader = nullptr;
    decltype(&archive_read_data) readData = nullptr;
    decltype(&archive_error_string) errorString = nullptr;
    decltype(&archive_errno) errnoOf = nullptr;
    decltype(&archive_entry_pathname) pathname = nullptr;
    decltype(&archive_entry_filetype) filetype = nullptr;
    decltype(&archive_entry_hardlink) hardlink = nullptr;
    decltype(&archive_entry_size) size = nullptr;
    decltype(&archive_entry_size_is_set) sizeIsSet = nullptr;
};

// The library's functions, or null when it cannot be opened (the package libarchive13 missing).
const LibArchive* OpenLibArchive() {
    static const std::optional<LibArchive> opened = []() -> std::optional<LibArchive> {
        QLibrary library(QStringLiteral("archive"), 13);
        if (!library.load()) return std::nullopt;
        LibArchive lib;
        bool all = true;
        // One function missing counts as no library at all, so users of LibArchive need not test
        // single pointers.
        const auto resolve = [&](auto& function, const char* name) {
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
        resolve(lib.errnoOf, "archive_errno");
        resolve(lib.pathname, "archive_entry_pathname");
        resolve(lib.filetype, "archive_entry_filetype");
        resolve(lib.hardlink, "archive_entry_hardlink");
        resolve(lib.size, "archive_entry_size");
        resolve(lib.sizeIsSet, "archive_entry_size_is_set");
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
    // uselocale changes the calling thread only, so the scope must end on the thread it began on.
    // If the locale cannot be made, the one in force stays.
    Utf8LocaleScope() : locale_(::newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (locale_) previous_ = ::uselocale(locale_);
    }
    // The earlier locale is put back first: a locale must not be freed while the thread still uses
    // it.
    ~Utf8LocaleScope() {
        if (!locale_) return;
        ::uselocale(previous_);
        ::freelocale(locale_);
    }
    Utf8LocaleScope(const Utf8LocaleScope&) = delete;
    Utf8LocaleScope& operator=(const Utf8LocaleScope&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

// unique_ptr calls its deleter only for a pointer that is not null, so `lib` may be null here as
// long as the archive is too.
struct ArchiveFree {
    const LibArchive* lib;
    void operator()(archive* a) const { lib->readFree(a); }
};

// The archive must stand at the entry whose data is wanted. `size` is only what the zip claims: it
// turns away a large entry early and sizes the buffer, while the check in the loop limits what is
// really unpacked. Zero, also given for an unknown size, reserves nothing.
SourceBytes ReadEntryData(const LibArchive& lib, archive* a, qint64 size) {
    if (size > kLargestImportedFile) return {std::nullopt, kTooLargeProblem};
    QByteArray bytes;
    if (size > 0) bytes.reserve(static_cast<qsizetype>(size));
    char buffer[65536];
    for (;;) {
        const la_ssize_t n = lib.readData(a, buffer, sizeof buffer);
        if (n == 0) return {std::move(bytes), QString()};
        if (n < 0)
            return {std::nullopt, QStringLiteral("展開できません（%1）")
                                      .arg(ImportArchiveReason(lib.errnoOf(a), lib.errorString(a)))};
        if (bytes.size() + n > kLargestImportedFile) return {std::nullopt, kTooLargeProblem};
        bytes.append(buffer, n);
    }
}

// The entry's name without the "./" some zip makers put before every name; null when a name flagged as
// UTF-8 is not.
const char* EntryName(const LibArchive& lib, archive_entry* entry, QByteArray& rawPath) {
    // "././a/b.txt" becomes "a/b.txt". The pointer returned still has the "./" and serves the
    // callers only as a test for null; the name to use is `rawPath`.
    const char* name = lib.pathname(entry);
    if (!name) return nullptr;
    rawPath = QByteArray(name);
    while (rawPath.startsWith("./"))
        rawPath.remove(0, 2);
    return name;
}

const QString kNoLibArchive =
    QStringLiteral("ZIP ファイルを読むためのライブラリ（libarchive13）がありません。\n"
                   "sudo apt install libarchive13 で入れてから、もう一度取り込んでください。");

// An open zip file, its names read in UTF-8 where flagged so.
struct OpenZip {
    // The order of the members matters: `a` is made with `lib`, and lives wholly within `utf8`, so
    // entry names are converted under UTF-8 and the archive is freed before the locale goes back.
    const LibArchive* lib = OpenLibArchive();
    Utf8LocaleScope utf8;
    std::unique_ptr<archive, ArchiveFree> a;
    QString error; // Japanese, when it could not be opened

    explicit OpenZip(const QString& path) : a(lib ? lib->readNew() : nullptr, ArchiveFree{lib}) {
        if (!lib) {
            error = kNoLibArchive;
            return;
        }
        lib->supportZip(a.get());
        if (lib->openFilename(a.get(), QFile::encodeName(path).constData(), 65536) != ARCHIVE_OK)
            error = QStringLiteral("ZIP ファイルとして読めませんでした（%1）。").arg(reason());
    }
    QString reason() const { return ImportArchiveReason(lib->errnoOf(a.get()), lib->errorString(a.get())); }
    // The next entry; ARCHIVE_EOF at the end, ARCHIVE_FATAL when the rest cannot be read.
    int next(archive_entry*& entry) {
        // A retry is turned into a fatal end so that no caller asks forever. A warning still
        // counts as an entry, in the listing and in the second reading alike, which keeps their
        // places in step.
        const int r = lib->nextHeader(a.get(), &entry);
        return r == ARCHIVE_RETRY ? ARCHIVE_FATAL : r;
    }
};

// The archive is read forward only, so `wanted` must follow the order of the entries, each once.
// For entries 2 and 5, `place` starts at -1, three calls of next() reach 2 and three more reach 5.
bool ReadZipFiles(const ImportSource& source, const std::vector<int>& wanted,
                  const std::function<bool(int, SourceBytes)>& take) {
    OpenZip zip(source.path);
    QString failure = zip.error;
    archive_entry* entry = nullptr;
    int place = -1;
    for (const int index : wanted) {
        const SourceFile& file = source.files[static_cast<size_t>(index)];
        SourceBytes read{std::nullopt, file.problem};
        // Once the archive has failed it is not asked again, but the files that remain still go to
        // `take`, each with this reason. A file with a problem from the listing keeps its own and
        // moves nothing.
        if (read.problem.isEmpty() && !failure.isEmpty()) read.problem = failure;
        while (read.problem.isEmpty() && place < file.entry) {
            const int r = zip.next(entry);
            if (r == ARCHIVE_EOF || r == ARCHIVE_FATAL) {
                failure =
                    r == ARCHIVE_EOF
                        ? QStringLiteral("取り込み元を調べたあとで ZIP ファイルが変わりました")
                        : QStringLiteral("ZIP ファイルの途中から先を読めません（%1）").arg(zip.reason());
                read.problem = failure;
            } else {
                ++place;
            }
        }
        // The place alone does not prove that this is the entry listed: the zip may have been
        // replaced by one with other files. The name, shortened in the same way, must match too.
        if (read.problem.isEmpty()) {
            QByteArray rawPath;
            if (!EntryName(*zip.lib, entry, rawPath) || rawPath != file.rawPath)
                read.problem = QStringLiteral("取り込み元を調べたあとで ZIP ファイルが変わりました");
            else
                read = ReadEntryData(*zip.lib, zip.a.get(), zip.lib->size(entry));
        }
        // Counted before `take`, since the bytes are moved away there.
        if (read.bytes) source.bytesRead += read.bytes->size();
        if (!take(index, std::move(read))) return false;
    }
    return true;
}

} // namespace

// Refuses names that are empty or absolute, or that have ".." as a whole part: "a/../b" is
// refused, while "a..b/c" passes.
bool IsSafeEntryPath(const QByteArray& rawPath) {
    if (rawPath.isEmpty() || rawPath.startsWith('/')) return false;
    // A backslash is no separator here, and code page 932 has it as the second byte of 表, ソ, 能 ….
    for (const QByteArray& part : rawPath.split('/'))
        if (part == "..") return false;
    return true;
}

ImportSource ReadFolderSource(const QString& folder, const QString& dataFolder) {
    ImportSource source{folder, false, QString(), {}, {}};
    const QByteArray root = QFile::encodeName(folder);
    struct stat info {};
    // stat follows links, so the chosen folder may itself be a link, unlike those found within it.
    // For a file chosen as a folder stat succeeds and sets no errno, hence ENOTDIR by hand.
    const int error = ::stat(root.constData(), &info) != 0 ? errno : S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    // Opened only to learn whether it can be read. Without this, listFolder would put an
    // unreadable root into the list as a file with an empty name.
    DIR* dir = error == 0 ? ::opendir(root.constData()) : nullptr;
    if (!dir) {
        source.error =
            QStringLiteral("フォルダを開けませんでした（%1）。").arg(SystemReason(error ? error : errno));
        return source;
    }
    ::closedir(dir);
    FolderWalk walk{IdOf(QFile::encodeName(dataFolder)), QDir::toNativeSeparators(dataFolder), source};
    if (walk.dataFolder) {
        // This covers a choice at or below the data folder. The opposite case, the data folder
        // somewhere below the choice, is left to the walk, which passes over it.
        const Within within = AgainstDataFolder(root, *walk.dataFolder);
        if (within != Within::Apart) {
            source.error =
                QStringLiteral(
                    "選んだフォルダは、ルポラが今使っているデータのフォルダ（%1）%2。"
                    "そこから取り込むことはできません。\n"
                    "前のパソコンのデータのフォルダ、USB メモリー、または ZIP ファイルを選んでください。")
                    .arg(walk.dataFolderShown,
                         within == Within::Same ? QStringLiteral("です") : QStringLiteral("の中にあります"));
            return source;
        }
    }
    walk.listFolder(root, QByteArray(), 0);
    return source;
}

ImportSource ReadZipSource(const QString& zipPath) {
    ImportSource source{zipPath, true, QString(), {}, {}};
    // libarchive's seekable zip reader takes in the whole directory before it gives the first
    // entry, so one that is too large has to be turned away before OpenZip. When no directory is
    // found, reading goes on and libarchive gives the reason.
    if (const auto directory = ReadZipDirectory(zipPath);
        directory &&
        (directory->entries > quint64(kMostSourceFiles) || directory->bytes > kMostZipDirectoryBytes)) {
        source.error =
            QStringLiteral(
                "この ZIP ファイルには %1 個のファイルがあり、多すぎるので読みません（%2 個まで）。"
                "ルポラのデータのフォルダだけを ZIP にしたものか、展開したフォルダを選んでください。")
                .arg(directory->entries)
                .arg(kMostSourceFiles);
        return source;
    }
    OpenZip zip(zipPath);
    if (!zip.error.isEmpty()) {
        source.error = zip.error;
        return source;
    }
    archive_entry* entry = nullptr;
    // `place` also counts the entries that are not listed, because ReadZipFiles counts them too:
    // with the folder "d/" first and "d/a" second, "d/a" gets place 1.
    for (int place = 0;; ++place) {
        const int r = zip.next(entry);
        if (r == ARCHIVE_EOF) break;
        // The files found so far stay in the list beside the error.
        if (r == ARCHIVE_FATAL) {
            source.error =
                QStringLiteral("ZIP ファイルの途中から先を読めませんでした（%1）。").arg(zip.reason());
            break;
        }
        if (source.files.size() >= kMostSourceFiles) {
            source.remarks << QStringLiteral("ファイルが多すぎるので、%1 個より先は見ていません。")
                                  .arg(kMostSourceFiles);
            break;
        }
        QByteArray rawPath;
        if (!EntryName(*zip.lib, entry, rawPath)) {
            // A name flagged as UTF-8 that is not: nothing of it can be named safely.
            source.files.push_back({QByteArray("?"), -1, QStringLiteral("名前を読めません"), place});
            continue;
        }
        const mode_t type = zip.lib->filetype(entry);
        if (type == AE_IFDIR) continue;
        // An unknown size becomes -1, which passes the size check below; the limit then takes
        // effect while the entry is unpacked.
        SourceFile file{rawPath, zip.lib->sizeIsSet(entry) ? zip.lib->size(entry) : -1, QString(), place};
        if (!IsSafeEntryPath(rawPath))
            file.problem = QStringLiteral("ZIP の外を指す名前なので取り込みません");
        else if (type == AE_IFLNK || zip.lib->hardlink(entry))
            file.problem = kLinkProblem;
        else if (type != AE_IFREG)
            file.problem = QStringLiteral("普通のファイルではないので取り込みません");
        else if (file.size > kLargestImportedFile)
            file.problem = kTooLargeProblem;
        // Hidden names such as "a/.x" are dropped, as in a folder. One with a problem is kept:
        // "../x" also begins with a dot, and the user should be told that it was refused.
        bool hidden = false;
        for (const QByteArray& part : rawPath.split('/'))
            hidden = hidden || part.startsWith('.');
        if (!hidden || !file.problem.isEmpty()) source.files.push_back(std::move(file));
    }
    return source;
}

// Returns false only when `take` asked to stop; a file that cannot be read is handed on with its
// reason and does not end the run. The indexes must come from this same source.
bool ReadSourceFiles(const ImportSource& source, const std::vector<int>& wanted,
                     const std::function<bool(int file, SourceBytes read)>& take) {
    if (source.zip) return ReadZipFiles(source, wanted, take);
    const QByteArray root = QFile::encodeName(source.path);
    for (const int index : wanted) {
        const SourceFile& file = source.files[static_cast<size_t>(index)];
        // The path is put together from the bytes the listing found, not from a QString, so a name
        // that is not valid UTF-8 still opens.
        SourceBytes read = file.problem.isEmpty() ? ReadPlainFile(root + '/' + file.rawPath)
                                                  : SourceBytes{std::nullopt, file.problem};
        if (read.bytes) source.bytesRead += read.bytes->size();
        if (!take(index, std::move(read))) return false;
    }
    return true;
}

} // namespace rupora
