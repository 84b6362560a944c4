#pragma once
// What the games overview read from each record, kept between showings so that a record not changed
// since is not read again. A record counts as unchanged while its size, modification time (to the
// nanosecond) and inode are the same: the atomic writer replaces a file by a new one, so every save
// changes the inode. The cache is the program's own, kept outside the data folder; a cache file that
// cannot be read is read as empty and written anew, and a failed write only costs the next showing time.
#include <QString>
#include <optional>
#include <unordered_map>

#include "overview/games_overview.h"

namespace rupora {

struct RecordStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    bool operator==(const RecordStamp&) const = default;
};

// The stamp of the file at `path`; none when it cannot be looked at.
std::optional<RecordStamp> StampOf(const QString& path);

class OverviewCache {
public:
    // `file` empty: nothing is kept.
    explicit OverviewCache(QString file);

    // The row kept for the game, when it was kept for this very stamp (`daysSince` is left to the caller);
    // it is then kept for the next save as keep() would.
    std::optional<OverviewRow> take(const QString& opponent, const QString& game, const RecordStamp& stamp);
    // Keeps the row for the next save; the rows neither taken nor kept since loading are dropped at the
    // save.
    void keep(const OverviewRow& row, const RecordStamp& stamp);
    // Writes the kept rows when they differ from the file's; quietly does nothing when it cannot.
    void save();

    // The cache file of a records folder: under the user's cache folder, one per folder.
    static QString fileFor(const QString& recordsFolder);

private:
    struct Entry {
        RecordStamp stamp;
        OverviewRow row;
        bool kept = false; // taken or kept since loading
    };
    QString file_;
    std::unordered_map<QString, Entry> entries_; // by "opponent/game"
    bool changed_ = false;
};

} // namespace rupora
