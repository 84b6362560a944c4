#include "games/opponent_games.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

#include "store/record_file.h"

namespace rupora {

namespace {

bool hasTextExtension(const QString& name) {
    return name.size() > 4 && name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

} // namespace

OpponentGames::OpponentGames(const QString& recordsFolder, const QString& opponent)
    : folder_(recordsFolder + u'/' + opponent) {
    QDirIterator it(folder_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (!hasTextExtension(name)) continue;
        byGame_[name.chopped(4)].push_back({name, info.exists(), info.isDir(), info.isFile()});
    }
}

const OpponentGames::Entry* OpponentGames::exact(const QString& game) const {
    const auto found = byGame_.constFind(game);
    if (found == byGame_.cend()) return nullptr;
    const QString name = game + QStringLiteral(".txt");
    for (const Entry& entry : *found)
        if (entry.name == name) return &entry;
    return nullptr;
}

// The same answers as listing the folder for the game's names (ListGameNames) and looking at its record
// file (recordPath) each time.
bool OpponentGames::has(const QString& game) const {
    if (recordThere(game)) return true;
    // A record file in any case of its extension (a sync client's conflict copy too: its own game).
    const auto found = byGame_.constFind(game);
    return found != byGame_.cend() && !game.startsWith(u'.') &&
           std::any_of(found->begin(), found->end(), [](const Entry& e) { return e.file; });
}

bool OpponentGames::recordThere(const QString& game) const {
    const Entry* entry = recordEntry(game);
    return entry && entry->exists;
}

QString OpponentGames::recordPath(const QString& game) const {
    const Entry* entry = recordEntry(game);
    return folder_ + u'/' + (entry ? entry->name : game + QStringLiteral(".txt"));
}

const OpponentGames::Entry* OpponentGames::recordEntry(const QString& game) const {
    const auto found = byGame_.constFind(game);
    if (found == byGame_.cend()) return nullptr;
    if (const Entry* own = exact(game)) return own;
    // A hidden name is no record: no other case of its extension is looked for.
    if (game.startsWith(u'.')) return nullptr;
    // Another case of the extension, when only that one is there: the first by name.
    const Entry* first = nullptr;
    for (const Entry& entry : *found)
        if (!entry.dir && (!first || entry.name < first->name)) first = &entry;
    return first;
}

QStringList OpponentGames::recordFileNames(const QString& game) const {
    QStringList names;
    const auto found = byGame_.constFind(game);
    if (found == byGame_.cend() || game.startsWith(u'.')) return names;
    for (const Entry& entry : *found)
        if (!entry.dir) names << entry.name;
    return names;
}

void OpponentGames::add(const QString& game) {
    std::vector<Entry>& entries = byGame_[game];
    const QString name = game + QStringLiteral(".txt");
    std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
    entries.push_back({name, true, false, true});
}

void OpponentGames::remove(const QString& game) {
    const auto found = byGame_.find(game);
    if (found == byGame_.end()) return;
    const QString name = game + QStringLiteral(".txt");
    std::erase_if(*found, [&](const Entry& e) { return e.name == name; });
    if (found->empty()) byGame_.erase(found);
}

} // namespace rupora
