// The overview's rows for a data folder: whose move in even and handicap games, after a taking-off
// row, unreadable records marked, the default order, and many records read together.
#include "overview/games_overview.h"

#include <gtest/gtest.h>
#include <map>

#include "overview/overview_cache.h"
#include "overview/overview_folder.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

TEST(GamesOverview, RowsOfEveryGameInProgressOwedFirst) {
    TempHome home;
    writeOverviewGames(home);
    const auto rows = BuildOverview(home.file(QStringLiteral("対局中棋譜")), kOverviewToday);
    EXPECT_EQ(ShownRows(rows),
              QStringList({
                  u"山田|02|２子|コミなし|白|2|2024-04-01|30|自分の番|"_qs,
                  u"鈴木|01|互先|コミ黒５目半|白|3|2024-04-25|6|自分の番|"_qs,
                  u"鈴木|02|互先|コミなし|黒|0|2024-04-29|2|自分の番|"_qs,
                  u"山田|01|互先|コミ黒５目半|黒|3|2024-04-20|11|相手の番|"_qs,
                  u"田中|一部|先番または白番|コミ黒５目半|黒|1|2024-04-30|1|相手の番|※一部読めず"_qs,
                  u"田中|壊れ||||0||-1||※読めません"_qs,
              }));
}

TEST(GamesOverview, WhoseMoveByTheColourRule) {
    // The user's colour against the last placement, in even and handicap games, before any stone too.
    struct Case {
        const char* header;
        int lastStone; // 999: no entry
        bool userToMove;
    } cases[] = {
        {"2024/04/01, 0 , 1 , 31 ,黒", 999, true},  {"2024/04/01, 0 , 1 , 31 ,白", 999, false},
        {"2024/04/01, 0 , 1 , 31 ,黒", 1, false},   {"2024/04/01, 0 , 1 , 31 ,白", 1, true},
        {"2024/04/01, 0 , 1 , 31 ,黒", 2, true},    {"2024/04/01,-2 , 3 , 20 ,白", 0, true},
        {"2024/04/01,-2 , 3 , 20 ,黒", 0, false},   {"2024/04/01,-2 , 3 , 20 ,黒", 1, true},
        {"2024/04/01,-2 , 3 , 20 ,白", 999, false}, // the handicap stones are black's to place
    };
    for (const Case& c : cases) {
        TempHome home;
        QString text = QString::fromUtf8(c.header) + QStringLiteral("\r\n");
        const int offset = text.contains(u"-2 ,") ? -2 : 0;
        if (c.lastStone != 999)
            for (int s = offset + 1; s <= c.lastStone; ++s)
                text += QStringLiteral("04-02-2024, %1 , %2 , 1 ,").arg(s).arg(s + 5) + QString(30, u' ') +
                        QStringLiteral("\r\n");
        home.write(QStringLiteral("対局中棋譜/山田/01.txt"), text);
        const auto rows = BuildOverview(home.file(QStringLiteral("対局中棋譜")), kOverviewToday);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].userToMove, c.userToMove) << c.header << " last " << c.lastStone;
    }
}

// A showing of many records reads them on several threads: every row is the one a reading of its record
// alone gives, with the cache and without, and a later showing takes them all from the cache.
TEST(GamesOverview, ManyRecordsReadTogetherGiveEachItsOwnRow) {
    TempHome one, many;
    writeOverviewGames(one);
    const QStringList alone =
        ShownRows(BuildOverview(one.file(QStringLiteral("対局中棋譜")), kOverviewToday));
    // The six games of the folder above under 60 opponents: 360 records.
    QStringList expected;
    for (int o = 0; o < 60; ++o) {
        const QString opponent = QStringLiteral("対局者%1").arg(o, 2, 10, QLatin1Char('0'));
        for (const QString& file :
             {u"山田/01"_qs, u"山田/02"_qs, u"鈴木/01"_qs, u"鈴木/02"_qs, u"田中/一部"_qs, u"田中/壊れ"_qs}) {
            const QString game = file.section(u'/', 0, 0) + file.section(u'/', 1);
            many.writeBytes(u"対局中棋譜/"_qs + opponent + u'/' + game + u".txt"_qs,
                            one.bytes(u"対局中棋譜/"_qs + file + u".txt"_qs));
        }
    }
    const auto own = [](const QString& row) {
        QStringList f = row.split(u'|');
        return f.mid(2).join(u'|'); // the row without its opponent and game
    };
    QStringList rowsAlone;
    for (const QString& row : alone)
        rowsAlone << own(row);
    rowsAlone.sort();
    const QString records = many.file(QStringLiteral("対局中棋譜"));
    OverviewCache first(many.file(QStringLiteral("cache.txt")));
    for (const std::vector<OverviewRow>& rows :
         {BuildOverview(records, kOverviewToday), BuildOverview(records, kOverviewToday, &first)}) {
        ASSERT_EQ(rows.size(), 360u);
        std::map<QString, QStringList> byOpponent;
        for (const QString& row : ShownRows(rows))
            byOpponent[row.section(u'|', 0, 0)] << own(row);
        ASSERT_EQ(byOpponent.size(), 60u);
        for (auto& [opponent, shown] : byOpponent) {
            shown.sort();
            EXPECT_EQ(shown, rowsAlone) << opponent.toStdString();
        }
    }
    OverviewCache later(many.file(QStringLiteral("cache.txt")));
    EXPECT_EQ(ShownRows(BuildOverview(records, kOverviewToday, &later)),
              ShownRows(BuildOverview(records, kOverviewToday)));
}
