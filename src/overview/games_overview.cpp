#include "overview/games_overview.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "games/game_listing.h"
#include "overview/overview_cache.h"
#include "store/code_tables.h"
#include "store/move_table.h"
#include "store/record_file.h"
#include "store/record_summary.h"

namespace rupora {

QString OverviewRow::whoseMove() const {
    if (!headerRead) return {};
    return userToMove ? kUserToMoveText : kOpponentToMoveText;
}

QString OverviewRow::mark() const {
    return !headerRead ? kUnreadableMark : !readWhole ? kPartlyReadMark : QString();
}

namespace {

// The row of a record from its summary: the header, the last stone placed and the last entry's date.
OverviewRow rowOf(const QString& path, const QString& opponent, const QString& game,
                  const QStringList& conflictCopies) {
    OverviewRow row;
    row.opponent = opponent;
    row.game = game;
    row.conflictCopies = conflictCopies;
    const RecordSummary read = SummariseRecord(path);
    row.readWhole = read.whole;
    row.headerRead = read.headerRead;
    if (!row.headerRead) return row;
    row.handicap = HandicapName(read.handicapCode);
    row.komi = KomiName(read.komiCode);
    row.userColour = read.userColour;
    row.lastMove = std::max(read.lastPlacement, 0);
    // The stone to be placed next is the user's when its colour is the user's: with a last stone, that
    // is when the last stone is the opponent's; before any, the colour rule says who begins.
    const int colourOffset = read.stoneOffset < 0 ? 1 : 0;
    const bool nextBlack = colourOf(read.lastPlacement + 1, colourOffset) == u'B';
    row.userToMove = nextBlack == (row.userColour != QStringLiteral("白"));
    row.lastDate = read.entries > 0 ? QDate::fromString(read.lastEntryDate, QStringLiteral("MM-dd-yyyy"))
                                    : QDate::fromString(read.headerDate, QStringLiteral("yyyy/MM/dd"));
    return row;
}

// A record of the showing, and what became of it.
struct Record {
    QString path;
    std::optional<RecordStamp> stamp; // before the reading; none without a cache
    bool unchanged = false;           // read, and the same after the reading: the row may be kept
};

// Runs `work` for each of `count` items; a showing of many records reads them on up to four threads, as
// each record is read by itself.
void forEach(size_t count, const std::function<void(size_t)>& work) {
    constexpr size_t kAlone = 200;
    const size_t threads = count < kAlone ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

std::vector<OverviewRow> BuildOverview(const QString& recordsFolder, const QDate& today,
                                       OverviewCache* cache) {
    std::vector<OverviewRow> rows;
    std::vector<Record> records;
    for (const QString& opponent : ListOpponentNames(recordsFolder))
        for (const GameListEntry& game : ListGames(recordsFolder, opponent)) {
            // The listing saw the record under its own name: no look for another case of its extension.
            Record& record = records.emplace_back();
            record.path = game.ownExtension
                              ? recordsFolder + u'/' + opponent + u'/' + game.name + QStringLiteral(".txt")
                              : recordPath(recordsFolder, opponent, game.name);
            OverviewRow& row = rows.emplace_back();
            row.opponent = opponent;
            row.game = game.name;
            row.conflictCopies = game.conflictCopies;
        }
    // Each record is looked at by itself: the stamps, then the records not in the cache, on threads.
    if (cache) forEach(records.size(), [&](size_t i) { records[i].stamp = StampOf(records[i].path); });
    std::vector<size_t> toRead;
    for (size_t i = 0; i < rows.size(); ++i) {
        OverviewRow& row = rows[i];
        std::optional<OverviewRow> kept =
            records[i].stamp ? cache->take(row.opponent, row.game, *records[i].stamp) : std::nullopt;
        if (!kept) {
            toRead.push_back(i);
            continue;
        }
        QStringList copies = std::move(row.conflictCopies); // the listing's, never kept
        row = std::move(*kept);
        row.conflictCopies = std::move(copies);
    }
    forEach(toRead.size(), [&](size_t k) {
        const size_t i = toRead[k];
        Record& r = records[i];
        rows[i] = rowOf(r.path, rows[i].opponent, rows[i].game, rows[i].conflictCopies);
        // A file changed while it was read is not kept: its stamp may be the one before the change.
        r.unchanged = r.stamp && StampOf(r.path) == r.stamp;
    });
    if (cache) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (records[i].unchanged) cache->keep(rows[i], *records[i].stamp);
        cache->save();
    }
    for (OverviewRow& row : rows)
        row.daysSince = row.lastDate.isValid() ? int(row.lastDate.daysTo(today)) : -1;
    DefaultOverviewOrder(rows);
    return rows;
}

void DefaultOverviewOrder(std::vector<OverviewRow>& rows) {
    // Days run downwards, so a row without a readable date (−1) comes after the dated ones that
    // wait in its part.
    std::stable_sort(rows.begin(), rows.end(), [](const OverviewRow& a, const OverviewRow& b) {
        if (a.userToMove != b.userToMove) return a.userToMove;
        if (a.daysSince != b.daysSince) return a.daysSince > b.daysSince;
        if (a.opponent != b.opponent) return a.opponent < b.opponent;
        return a.game < b.game;
    });
}

} // namespace rupora
