#include "games/game_listing.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "games/conflict_copy_names.h"
#include "store/record_file.h"

namespace rupora {

namespace {

// The names of the entries of `folder` of a kind, as QDir::entryList(QDir::Files) or (`folders`)
// QDir::entryList(QDir::Dirs | QDir::NoDotAndDotDot) gives them: plain files or folders, links to them
// too, hidden ones left out. Read with readdir: the folder's entries tell their kind, so only a link (or
// an entry of no kind told) is looked at, where QDir makes a file information of every entry. The
// overview lists every opponent's folder at every showing, and the start the records folder.
QStringList EntryNames(const QString& folder, bool folders) {
    QStringList names;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir) return names;
    const unsigned char wanted = folders ? DT_DIR : DT_REG;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue; // hidden, and . and ..
        bool kind = entry->d_type == wanted;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            kind = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 &&
                   (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
        }
        if (kind) names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

QStringList ListOpponentNames(const QString& recordsFolder) {
    QStringList names = EntryNames(recordsFolder, true);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

struct RecordName {
    QString name;
    bool ownExtension = false; // "<name>.txt" is among the files
};

std::vector<RecordName> RecordNames(const QString& recordsFolder, const QString& opponent) {
    const QString folder = opponent.isEmpty() ? recordsFolder : recordsFolder + u'/' + opponent;
    // Names are told by isRecordFileName, not a name filter: QDir matches a filter through a regular
    // expression, which would load the expression library at start for this alone.
    const QStringList files = EntryNames(folder, false);
    std::vector<RecordName> names;
    for (const QString& file : files)
        if (isRecordFileName(file)) names.push_back({file.chopped(4), file.endsWith(QStringLiteral(".txt"))});
    std::sort(names.begin(), names.end(), [](const RecordName& a, const RecordName& b) {
        return a.name != b.name ? a.name < b.name : a.ownExtension > b.ownExtension;
    });
    // "01.txt" beside "01.TXT" is one game: the program reads and writes "01.txt".
    names.erase(std::unique(names.begin(), names.end(),
                            [](const RecordName& a, const RecordName& b) { return a.name == b.name; }),
                names.end());
    return names;
}

// The entry `name` is listed under: the game it is a conflict copy of, when that is listed (and, for a
// copy of a copy, that one's entry); else its own. `names` is sorted.
QString EntryOf(const QString& name, const QStringList& names) {
    const std::optional<QString> owner = ConflictCopyOwner(name);
    if (!owner || !std::binary_search(names.begin(), names.end(), *owner)) return name;
    return EntryOf(*owner, names);
}

} // namespace

std::vector<GameListEntry> ListGames(const QString& recordsFolder, const QString& opponent) {
    const std::vector<RecordName> records = RecordNames(recordsFolder, opponent);
    QStringList names;
    for (const RecordName& record : records)
        names << record.name;
    std::vector<GameListEntry> games;
    std::vector<std::pair<QString, QString>> copies; // copy, its entry
    for (const RecordName& record : records) {
        QString entry = EntryOf(record.name, names);
        if (entry == record.name)
            games.push_back({record.name, {}, record.ownExtension});
        else
            copies.emplace_back(record.name, std::move(entry));
    }
    for (auto& [copy, entry] : copies) {
        const auto game =
            std::lower_bound(games.begin(), games.end(), entry,
                             [](const GameListEntry& g, const QString& n) { return g.name < n; });
        game->conflictCopies << copy;
    }
    return games;
}

QStringList ListGameNames(const QString& recordsFolder, const QString& opponent) {
    QStringList names;
    for (const GameListEntry& game : ListGames(recordsFolder, opponent))
        names << game.name;
    return names;
}

} // namespace rupora
