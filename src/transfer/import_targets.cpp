/*
 * Tells whether a target path in the data folder is occupied, by two routes. A game's target goes
 * through gameOf to a listing kept per opponent's folder, which add and remove keep in step with
 * what the copying writes; any other target is asked of the file system anew. sameFileThere takes
 * a game's file names from that listing, but compares the files on disk.
 */
#include "transfer/import_targets.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace rupora {

ImportTargets::ImportTargets(QString appFolder) : appFolder_(std::move(appFolder)) {}

// For "A/B/c.txt" the key is "A/B", the listing is made from appFolder_/A and "B", and the game is
// "c": the target must end in a dot and three letters. The pointer stays owned by folders_.
std::pair<OpponentGames*, QString> ImportTargets::gameOf(const QString& target) {
    const QString folder = target.section(u'/', 0, -2);
    std::unique_ptr<OpponentGames>& games = folders_[folder];
    if (!games)
        games = std::make_unique<OpponentGames>(appFolder_ + u'/' + folder.section(u'/', 0, 0),
                                                folder.section(u'/', 1));
    return {games.get(), target.section(u'/', -1).chopped(4)};
}

bool ImportTargets::taken(const ImportItem& item, const QString& target) {
    if (item.kind == ImportKind::Game) {
        const auto [games, game] = gameOf(target);
        return games->has(game);
    }
    const QFileInfo info(appFolder_ + u'/' + target);
    // exists() follows a link, so a link that leads nowhere is caught only by the second test.
    return info.exists() || info.isSymLink();
}

bool ImportTargets::sameFileThere(const ImportItem& item, const QString& target) {
    QStringList paths;
    if (item.kind == ImportKind::Game) {
        const auto [games, game] = gameOf(target);
        for (const QString& name : games->recordFileNames(game))
            paths << games->folder() + u'/' + name;
    } else {
        paths << appFolder_ + u'/' + target;
    }
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // The size is compared first, so only a file of equal length is read and hashed.
        if (info.isSymLink() || !info.isFile() || info.size() != item.size) continue;
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file) && hash.result() == item.digest)
            return true;
    }
    return false;
}

void ImportTargets::add(const ImportItem& item, const QString& target) {
    if (item.kind != ImportKind::Game) return; // looked at by its path each time
    const auto [games, game] = gameOf(target);
    games->add(game);
}

void ImportTargets::remove(const ImportItem& item, const QString& target) {
    if (item.kind != ImportKind::Game) return;
    const auto [games, game] = gameOf(target);
    games->remove(game);
}

} // namespace rupora
