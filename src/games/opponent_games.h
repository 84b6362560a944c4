#pragma once
// The games of one opponent as a run of imports sees them: the opponent's folder listed once, and every
// game the run writes counted as it is written, so that an import of many files costs the same for each
// file however many games the opponent has. Only what the run itself writes is known beyond the listing:
// the run holds the data folder's lock, and a file that still appears meanwhile (a sync client's) is
// never written over (the import renames its new files without replacing anything).
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace rupora {

class OpponentGames {
public:
    // Lists `recordsFolder`/`opponent`; a missing folder has no games.
    OpponentGames(const QString& recordsFolder, const QString& opponent);

    // Whether `opponent` has a game named `game`, as GameExists (imported_game_name.h) tells it: its record
    // file is there, with the extension in any case.
    bool has(const QString& game) const;
    // The record file of `game`, as recordPath (store/record_file.h) gives it, and whether it is there
    // (a file or anything else, through a link too).
    QString recordPath(const QString& game) const;
    bool recordThere(const QString& game) const;
    // The names of everything but folders under the game's name, the extension in any case, as a listing
    // of the folder's files gives them (links too, even dangling ones); none for a hidden name.
    QStringList recordFileNames(const QString& game) const;
    // The run wrote the record "<game>.txt".
    void add(const QString& game);
    // The run's record of `game` could not be written after all: the name is free again.
    void remove(const QString& game);

    const QString& folder() const { return folder_; }

private:
    // An entry of the folder whose name ends in ".txt" in any case.
    struct Entry {
        QString name;
        bool exists = false; // there, through a link too (a dangling link is not)
        bool dir = false;    // a folder, or a link to one
        bool file = false;   // a plain file, or a link to one
    };
    const Entry* exact(const QString& game) const;
    // The entry recordPath names, when there is one.
    const Entry* recordEntry(const QString& game) const;

    QString folder_;
    QHash<QString, std::vector<Entry>> byGame_; // the names without their extension
};

} // namespace rupora
