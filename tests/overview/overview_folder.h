#pragma once
// A data folder of games in progress for the overview, seen on 2024-05-01.
#include <QDate>
#include <QStringList>
#include <vector>

#include "overview/games_overview.h"

#include "support/temp_home.h"

namespace rupora::test {

inline const QDate kOverviewToday{2024, 5, 1};

// Each row as the window's columns show it, "|" between.
inline QStringList ShownRows(const std::vector<OverviewRow>& rows) {
    QStringList shown;
    for (const OverviewRow& r : rows)
        shown << QStringList{r.opponent,
                             r.game,
                             r.handicap,
                             r.komi,
                             r.userColour,
                             QString::number(r.lastMove),
                             r.lastDate.toString(QStringLiteral("yyyy-MM-dd")),
                             QString::number(r.daysSince),
                             r.whoseMove(),
                             r.mark()}
                     .join(u'|');
    return shown;
}

inline void writeOverviewGames(const TempHome& home) {
    const QString pad(30, u' ');
    auto entry = [&](const char* date, int stone, int x, int y) {
        return QStringLiteral("%1, %2 , %3 , %4 ,").arg(QLatin1String(date)).arg(stone).arg(x).arg(y) + pad +
               QStringLiteral("\r\n");
    };
    // Even game, the user black, last stone 3 (black): the opponent's move.
    home.write(QStringLiteral("対局中棋譜/山田/01.txt"),
               QStringLiteral("2024/04/01, 0 , 1 , 31 ,黒\r\n") + entry("04-18-2024", 1, 16, 4) +
                   entry("04-18-2024", 2, 4, 4) + entry("04-20-2024", 3, 16, 16));
    // Two handicap stones, the user white, last stone 2 (black, the opponent's): the user's move.
    home.write(QStringLiteral("対局中棋譜/山田/02.txt"),
               QStringLiteral("2024/03/01,-2 , 3 , 20 ,白\r\n") + entry("03-01-2024", -1, 16, 4) +
                   entry("03-01-2024", 0, 4, 16) + entry("03-20-2024", 1, 16, 16) +
                   entry("04-01-2024", 2, 4, 4));
    // Even game, the user white; the last row takes stone 2 off after black's move 3: the user's move.
    home.write(QStringLiteral("対局中棋譜/鈴木/01.txt"),
               QStringLiteral("2024/04/01, 0 , 1 , 31 ,白\r\n") + entry("04-20-2024", 1, 2, 1) +
                   entry("04-20-2024", 2, 1, 1) + entry("04-25-2024", 3, 1, 2) +
                   entry("04-25-2024", 2, 1, 1));
    // Registered only, the user black: the user begins.
    home.write(QStringLiteral("対局中棋譜/鈴木/02.txt"), QStringLiteral("2024/04/29, 0 , 1 , 20 ,黒\r\n"));
    // A header that cannot be read, and a record read only in part (its last line has four fields).
    home.write(QStringLiteral("対局中棋譜/田中/壊れ.txt"), QStringLiteral("壊れた内容\r\n"));
    home.write(QStringLiteral("対局中棋譜/田中/一部.txt"), QStringLiteral("2024/04/01, 0 , 2 , 31 ,黒\r\n") +
                                                               entry("04-30-2024", 1, 10, 10) +
                                                               QStringLiteral("04-30-2024, 2 , 3 , 3\r\n"));
}

} // namespace rupora::test
