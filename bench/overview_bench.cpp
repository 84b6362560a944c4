// The games overview (F2): every record of 200 opponents × 20 games read into its rows, each record read
// (no cache: the first showing) or its row taken from the cache (every later showing while the records
// are unchanged).
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "overview/games_overview.h"
#include "overview/overview_cache.h"
#include "store/text_file.h"
#include "support/record_builder.h"

using namespace rupora;

namespace {

// 200 opponents of 20 games each, every record `rows` entries long (a game in progress is usually far
// from the 440 of a full record).
struct OverviewFolder {
    QTemporaryDir dir;
    explicit OverviewFolder(int rows) {
        std::vector<test::Entry> entries = test::FullGameEntries();
        entries.resize(size_t(rows));
        const QString record = test::RecordText(0, entries);
        for (int o = 0; o < 200; ++o) {
            const QString folder = dir.filePath(QStringLiteral("対局者%1").arg(o, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int g = 1; g <= 20; ++g)
                (void)saveTextFile(folder + QStringLiteral("/第%1局.txt").arg(g), record);
        }
    }
};

void BM_GamesOverviewOf200OpponentsBy20Games(benchmark::State& state) {
    const int rows = int(state.range(0));
    static std::map<int, std::unique_ptr<OverviewFolder>> folders;
    auto& folder = folders[rows];
    if (!folder) folder = std::make_unique<OverviewFolder>(rows);
    const bool cached = state.range(1) != 0;
    const QDate today(2002, 9, 1);
    QTemporaryDir cacheDir;
    const QString cacheFile = cached ? cacheDir.filePath(QStringLiteral("overview.txt")) : QString();
    if (cached) {
        OverviewCache fill(cacheFile);
        BuildOverview(folder->dir.path(), today, &fill);
    }
    for (auto _ : state) {
        OverviewCache cache(cacheFile);
        const std::vector<OverviewRow> overview = BuildOverview(folder->dir.path(), today, &cache);
        if (overview.size() != 4000) state.SkipWithError("not every game in the overview");
        benchmark::DoNotOptimize(overview.data());
    }
    state.SetLabel(
        QStringLiteral("%1 rows a record, %2").arg(rows).arg(cached ? u"cached" : u"read").toStdString());
}
BENCHMARK(BM_GamesOverviewOf200OpponentsBy20Games)
    ->ArgsProduct({{0, 60, 440}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
