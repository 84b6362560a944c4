#include "transfer/import_source.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <memory>

namespace rupora {

namespace {

constexpr int kDeepestFolder = 6;

const QString kLinkProblem = QStringLiteral("リンクなので取り込みません");
const QString kUnreadableProblem = QStringLiteral("読めません");
const QString kTooLargeProblem = QStringLiteral("大きすぎます（ルポラのファイルではありません）");

// The bytes of a plain file opened without following a link; nothing when it cannot be read.
std::optional<QByteArray> ReadPlainFile(const QByteArray& path, QString& problem) {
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

void ReadFolder(const QByteArray& folder, const QByteArray& prefix, int depth,
                std::vector<SourceFile>& files) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        const QByteArray path = folder + '/' + name;
        const QByteArray rawPath = prefix.isEmpty() ? name : prefix + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0) {
            files.push_back({rawPath, std::nullopt, kUnreadableProblem});
        } else if (S_ISLNK(info.st_mode)) {
            files.push_back({rawPath, std::nullopt, kLinkProblem});
        } else if (S_ISDIR(info.st_mode)) {
            if (depth < kDeepestFolder) ReadFolder(path, rawPath, depth + 1, files);
        } else if (S_ISREG(info.st_mode)) {
            SourceFile file{rawPath, std::nullopt, QString()};
            if (ReadsContent(name) && info.st_size > kLargestImportedFile)
                file.problem = kTooLargeProblem;
            else if (ReadsContent(name))
                file.bytes = ReadPlainFile(path, file.problem);
            files.push_back(std::move(file));
        }
    }
}

// The zip's names are taken in UTF-8 whatever the desktop's language: libarchive converts a name flagged
// as UTF-8 into the language in force, which fails for Japanese under "C", and leaves other names as
// their bytes.
class Utf8LocaleScope {
public:
    Utf8LocaleScope() : locale_(::newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (locale_) previous_ = ::uselocale(locale_);
    }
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

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

std::optional<QByteArray> ReadEntryData(archive* a, qint64 size, QString& problem) {
    if (size > kLargestImportedFile) {
        problem = kTooLargeProblem;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0 || bytes.size() + n > kLargestImportedFile) {
            problem = n < 0 ? QStringLiteral("展開できません（%1）")
                                  .arg(QString::fromLocal8Bit(archive_error_string(a)))
                            : kTooLargeProblem;
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
}

} // namespace

bool ReadsContent(const QByteArray& name) {
    return name.toLower().endsWith(".txt") || name.toLower().endsWith(".dat");
}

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
    if (::stat(root.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        source.error = QStringLiteral("フォルダを開けませんでした。");
        return source;
    }
    ReadFolder(root, QByteArray(), 0, source.files);
    return source;
}

ImportSource ReadZipSource(const QString& zipPath) {
    ImportSource source{zipPath, true, QString(), {}};
    const Utf8LocaleScope utf8;
    std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    archive_read_support_format_zip_seekable(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(zipPath).constData(), 65536) != ARCHIVE_OK) {
        source.error = QStringLiteral("ZIP ファイルとして読めませんでした（%1）。")
                           .arg(QString::fromUtf8(archive_error_string(a.get())));
        return source;
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r == ARCHIVE_FATAL || r == ARCHIVE_RETRY) {
            source.error = QStringLiteral("ZIP ファイルの途中から先を読めませんでした（%1）。")
                               .arg(QString::fromUtf8(archive_error_string(a.get())));
            break;
        }
        const char* name = archive_entry_pathname(entry);
        if (!name) {
            // A name flagged as UTF-8 that is not: nothing of it can be named safely.
            source.files.push_back({QByteArray("?"), std::nullopt, QStringLiteral("名前を読めません")});
            continue;
        }
        QByteArray rawPath(name);
        while (rawPath.startsWith("./"))
            rawPath.remove(0, 2);
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) continue;
        SourceFile file{rawPath, std::nullopt, QString()};
        if (!IsSafeEntryPath(rawPath))
            file.problem = QStringLiteral("ZIP の外を指す名前なので取り込みません");
        else if (type == AE_IFLNK || archive_entry_hardlink(entry))
            file.problem = kLinkProblem;
        else if (type != AE_IFREG)
            file.problem = QStringLiteral("普通のファイルではないので取り込みません");
        else if (ReadsContent(rawPath))
            file.bytes = ReadEntryData(a.get(), archive_entry_size(entry), file.problem);
        bool hidden = false;
        for (const QByteArray& part : rawPath.split('/'))
            hidden = hidden || part.startsWith('.');
        if (!hidden || !file.problem.isEmpty()) source.files.push_back(std::move(file));
    }
    return source;
}

} // namespace rupora
