#include "overview/games_overview.h"

#include <algorithm>

#include "games/game_listing.h"
#include "overview/overview_cache.h"
#include "store/code_tables.h"
#include "store/record_file.h"

namespace rupora {

QString OverviewRow::whoseMove() const {
    if (!headerRead) return {};
    return userToMove ? kUserToMoveText : kOpponentToMoveText;
}

QString OverviewRow::mark() const {
    return !headerRead ? kUnreadableMark : !readWhole ? kPartlyReadMark : QString();
}

namespace {

OverviewRow rowOf(const QString& path, const QString& opponent, const QString& game, MoveTable& table) {
    OverviewRow row;
    row.opponent = opponent;
    row.game = game;
    const RecordReadResult read = ReadRecord(path, table, -1, false);
    row.readWhole = read.found && read.whole;
    row.headerRead = read.found && !(read.stopped && read.problemLine == 1);
    if (!row.headerRead) return row;
    const MoveRow& header = table[0];
    row.handicap = HandicapName(header.x);
    row.komi = KomiName(header.y);
    row.userColour = table.userColour();
    int lastPlacement = header.stoneNo;
    for (int r = 1; r <= table.lastSavedRow; ++r)
        if (table[r].isPlacement()) lastPlacement = table[r].stoneNo;
    row.lastMove = std::max(lastPlacement, 0);
    // The stone to be placed next is the user's when its colour is the user's: with a last stone, that
    // is when the last stone is the opponent's; before any, the colour rule says who begins.
    const bool nextBlack = colourOf(lastPlacement + 1, table.colourOffset) == u'B';
    row.userToMove = nextBlack == (row.userColour != QStringLiteral("白"));
    row.lastDate =
        table.lastSavedRow > 0
            ? QDate::fromString(table[table.lastSavedRow].date.trimmed(), QStringLiteral("MM-dd-yyyy"))
            : QDate::fromString(header.date.trimmed(), QStringLiteral("yyyy/MM/dd"));
    return row;
}

OverviewRow cachedRowOf(const QString& recordsFolder, const QString& opponent, const QString& game,
                        MoveTable& table, OverviewCache* cache) {
    const QString path = recordPath(recordsFolder, opponent, game);
    const std::optional<RecordStamp> stamp = cache ? StampOf(path) : std::nullopt;
    if (stamp)
        if (std::optional<OverviewRow> kept = cache->find(opponent, game, *stamp)) {
            cache->keep(*kept, *stamp);
            return *kept;
        }
    OverviewRow row = rowOf(path, opponent, game, table);
    // A file changed while it was read is not kept: its stamp may be the one before the change.
    if (stamp && StampOf(path) == stamp) cache->keep(row, *stamp);
    return row;
}

} // namespace

std::vector<OverviewRow> BuildOverview(const QString& recordsFolder, const QDate& today,
                                       OverviewCache* cache) {
    std::vector<OverviewRow> rows;
    MoveTable table; // large: one for every record read
    for (const QString& opponent : ListOpponentNames(recordsFolder))
        for (const GameListEntry& game : ListGames(recordsFolder, opponent)) {
            OverviewRow row = cachedRowOf(recordsFolder, opponent, game.name, table, cache);
            row.conflictCopies = game.conflictCopies;
            row.daysSince = row.lastDate.isValid() ? int(row.lastDate.daysTo(today)) : -1;
            rows.push_back(std::move(row));
        }
    if (cache) cache->save();
    DefaultOverviewOrder(rows);
    return rows;
}

void DefaultOverviewOrder(std::vector<OverviewRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const OverviewRow& a, const OverviewRow& b) {
        if (a.userToMove != b.userToMove) return a.userToMove;
        if (a.daysSince != b.daysSince) return a.daysSince > b.daysSince;
        if (a.opponent != b.opponent) return a.opponent < b.opponent;
        return a.game < b.game;
    });
}

} // namespace rupora
