#pragma once
// The data folder as one placing or one copying of an import sees it: each opponent's folder of records
// listed once, when first asked about (games/opponent_games.h), and every file the copying writes added,
// so that an import looks at the data folder once for each opponent however many games it brings. Every
// other target (an address file, a message history, a settings file) is looked at by its path, which
// costs the same whatever the folder holds.
#include <QString>
#include <map>
#include <memory>

#include "games/opponent_games.h"
#include "transfer/data_import.h"

namespace rupora {

class ImportTargets {
public:
    explicit ImportTargets(QString appFolder);

    // Whether the data folder has a file at `target` (a path below it) for the item: a game's record in any
    // case of its extension, or anything (a link too) at that path.
    bool taken(const ImportItem& item, const QString& target);
    // Whether a file the data folder holds at `target` (a game's record in any case of its extension) has
    // exactly the item's bytes. Links are not looked through.
    bool sameFileThere(const ImportItem& item, const QString& target);
    // The copying writes the item at `target`: taken from now on.
    void add(const ImportItem& item, const QString& target);
    // Its write failed after all.
    void remove(const ImportItem& item, const QString& target);

private:
    // The games of the opponent's folder that a game's target lies in, and the game's name.
    std::pair<OpponentGames*, QString> gameOf(const QString& target);

    QString appFolder_;
    std::map<QString, std::unique_ptr<OpponentGames>> folders_; // by "<records folder>/<opponent>"
};

} // namespace rupora
