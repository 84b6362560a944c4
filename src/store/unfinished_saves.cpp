#include "store/unfinished_saves.h"

#include <QFile>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/cp932.h"
#include "store/text_file.h"

namespace rupora {

namespace {

constexpr int kLevels = 3; // the folders below the data folder that are gone through

// Whether a name ends the way a writer's temporary file does: the one look at each name of the data
// folder, made on its bytes; IsTemporarySaveName then decides on the few that do.
bool endsAsTemporary(const char* name) {
    constexpr char kMark[] = ".rupora-save-";
    constexpr size_t kTail = sizeof kMark - 1 + 6;
    const size_t length = std::strlen(name);
    return name[0] == '.' && length >= kTail && std::memcmp(name + length - kTail, kMark, kTail - 6) == 0;
}

// The kind of an entry, as the folder's listing tells it or, where it does not, as lstat does.
unsigned char kindOf(int folder, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type;
    struct stat st {};
    if (::fstatat(folder, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
    return S_ISDIR(st.st_mode)   ? DT_DIR
           : S_ISREG(st.st_mode) ? DT_REG
           : S_ISLNK(st.st_mode) ? DT_LNK
                                 : DT_UNKNOWN;
}

// The names alone are read (readdir tells each entry's kind): a data folder of thousands of records is
// gone through at every start.
void RemoveIn(const QByteArray& folder, int levelsBelow, UnfinishedSavesWalk& walk) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    std::vector<QByteArray> folders, temporaries;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const bool temporary = endsAsTemporary(name);
        if (levelsBelow > 0 && !walk.namesToLookAt && !isUtf8(QByteArrayView(name)))
            walk.namesToLookAt = true;
        if (!temporary && levelsBelow == 0) continue; // no need to know its kind
        // A link is never followed nor removed.
        const unsigned char kind = kindOf(::dirfd(dir), *entry);
        if (kind == DT_LNK && levelsBelow == kLevels) walk.namesToLookAt = true; // a records folder elsewhere
        switch (kind) {
        case DT_DIR:
            if (levelsBelow > 0) folders.emplace_back(name);
            break;
        case DT_REG:
            if (temporary && IsTemporarySaveName(QFile::decodeName(name))) temporaries.emplace_back(name);
            break;
        default:
            break;
        }
    }
    // Removed once the listing is done: a folder changed while it is read may list its entries anew.
    for (const QByteArray& name : temporaries)
        if (::unlinkat(::dirfd(dir), name.constData(), 0) == 0)
            walk.removed << QFile::decodeName(folder + '/' + name);
    ::closedir(dir);
    for (const QByteArray& name : folders)
        RemoveIn(folder + '/' + name, levelsBelow - 1, walk);
}

} // namespace

QStringList RemoveUnfinishedSaves(const QString& appFolder) {
    return RemoveUnfinishedSavesNotingNames(appFolder).removed;
}

UnfinishedSavesWalk RemoveUnfinishedSavesNotingNames(const QString& appFolder) {
    UnfinishedSavesWalk walk;
    RemoveIn(QFile::encodeName(appFolder), kLevels, walk);
    return walk;
}

} // namespace rupora
