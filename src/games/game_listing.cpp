#include "games/game_listing.h"

#include <QDir>
#include <algorithm>

#include "games/conflict_copy_names.h"
#include "store/record_file.h"

namespace rupora {

QStringList ListOpponentNames(const QString& recordsFolder) {
    QStringList names = QDir(recordsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

QStringList RecordNames(const QString& recordsFolder, const QString& opponent) {
    const QString folder = opponent.isEmpty() ? recordsFolder : recordsFolder + u'/' + opponent;
    // Names are told by isRecordFileName, not a name filter: QDir matches a filter through a regular
    // expression, which would load the expression library at start for this alone.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    QStringList names;
    for (const QString& file : files)
        if (isRecordFileName(file)) names << file.chopped(4);
    std::sort(names.begin(), names.end());
    // "01.txt" beside "01.TXT" is one game: the program reads and writes "01.txt".
    names.erase(std::unique(names.begin(), names.end()), names.end());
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
    const QStringList names = RecordNames(recordsFolder, opponent);
    std::vector<GameListEntry> games;
    std::vector<std::pair<QString, QString>> copies; // copy, its entry
    for (const QString& name : names) {
        QString entry = EntryOf(name, names);
        if (entry == name)
            games.push_back({name, {}});
        else
            copies.emplace_back(name, std::move(entry));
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
