#pragma once
// The overview of every game in progress across all opponents: one row per game (its conflict copies
// with it), with the game's conditions, how far it has gone, when it was last recorded and whose move it is.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace rupora {

inline const QString kUserToMoveText = QStringLiteral("自分の番");
inline const QString kOpponentToMoveText = QStringLiteral("相手の番");
inline const QString kPartlyReadMark = QStringLiteral("※一部読めず");
inline const QString kUnreadableMark = QStringLiteral("※読めません");

struct OverviewRow {
    QString opponent;
    QString game;
    QString handicap;   // the handicap code's name
    QString komi;       // the komi code's name
    QString userColour; // "黒" or "白" as the header holds it
    int lastMove = 0;   // number of the last stone placed; 0 before move 1
    QDate lastDate;     // the last entry's date, the registration date for a game without entries
    int daysSince = -1; // days from lastDate to today; −1 when the date cannot be read
    bool userToMove = false;
    bool headerRead = true; // false: nothing of the record could be read (mark kUnreadableMark)
    bool readWhole = true;  // false: part of the record could not be read (mark kPartlyReadMark)
    // The conflict copies of the record (games/game_listing.h); the row shows kConflictMark after the
    // game's name. Not kept in the cache: the folder's listing tells them at every showing.
    QStringList conflictCopies;

    QString whoseMove() const;
    QString mark() const;
};

class OverviewCache;

// The rows of every game in `recordsFolder` in the default order (DefaultOverviewOrder). With a cache,
// a record unchanged since it was kept there is not read again, and the cache is saved.
std::vector<OverviewRow> BuildOverview(const QString& recordsFolder, const QDate& today,
                                       OverviewCache* cache = nullptr);

// Games where the user owes a move first, each part the longest waiting first, then by opponent and game.
void DefaultOverviewOrder(std::vector<OverviewRow>& rows);

} // namespace rupora
