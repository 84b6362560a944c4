// Counting a finished game on a full board, and listing a records folder of many opponents and games.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "games/game_listing.h"
#include "mainwin/territory_count.h"
#include "store/text_file.h"

using namespace rupora;

namespace {

// A finished game: every point of the board either holds a stone or is an empty point among stones,
// black walls on the left half and white on the right, with eyes and neutral points in between.
BoardArray FinishedBoard() {
    BoardArray board;
    int n = 1;
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x) {
            if ((x + y) % 3 == 0) continue; // empty points all over
            const bool black = x < 10 || (x == 10 && y % 2 == 0);
            board.set(x, y, qint16(black ? 2 * (n++) - 1 : 2 * (n++)));
        }
    return board;
}

void BM_CountTerritoryFullBoard(benchmark::State& state) {
    const BoardArray board = FinishedBoard();
    for (auto _ : state) {
        TerritoryCount count = CountTerritory(board, 0, 12, 9, 33, QStringLiteral("黒"));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CountTerritoryFullBoard)->Unit(benchmark::kMicrosecond);

// The empty board: every line runs to the edge, the longest walk.
void BM_CountTerritoryEmptyBoard(benchmark::State& state) {
    const BoardArray board;
    for (auto _ : state) {
        TerritoryCount count = CountTerritory(board, 0, 0, 0, 20, QStringLiteral("黒"));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CountTerritoryEmptyBoard)->Unit(benchmark::kMicrosecond);

// 200 opponents of 20 games each.
struct ManyOpponents {
    QTemporaryDir dir;
    ManyOpponents() {
        for (int o = 0; o < 200; ++o) {
            const QString folder = dir.filePath(QStringLiteral("対局者%1").arg(o, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int g = 0; g < 20; ++g)
                (void)saveFileBytes(folder + QStringLiteral("/%1.txt").arg(g, 2, 10, QLatin1Char('0')),
                                    "2002/07/13, 0 , 1 , 31 ,\x8d\x95\r\n");
        }
    }
};

// What a window does when it is shown: the opponents, then the games of the one chosen.
void BM_ListOpponentsAndOneGameList(benchmark::State& state) {
    static ManyOpponents folder;
    for (auto _ : state) {
        const QStringList opponents = ListOpponentNames(folder.dir.path());
        benchmark::DoNotOptimize(ListGameNames(folder.dir.path(), opponents.at(100)));
    }
}
BENCHMARK(BM_ListOpponentsAndOneGameList)->Unit(benchmark::kMillisecond);

// Every game list of the folder, 200 listings: the whole folder walked.
void BM_ListEveryGameOf200Opponents(benchmark::State& state) {
    static ManyOpponents folder;
    for (auto _ : state) {
        int games = 0;
        for (const QString& opponent : ListOpponentNames(folder.dir.path()))
            games += int(ListGameNames(folder.dir.path(), opponent).size());
        if (games != 4000) state.SkipWithError("not every game listed");
    }
}
BENCHMARK(BM_ListEveryGameOf200Opponents)->Unit(benchmark::kMillisecond);

} // namespace
