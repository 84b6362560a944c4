// One game through the SGF import and export: the file read into a record, the record written as SGF,
// and the same for twenty games of one opponent through the overview's bulk import and export (the files
// on disk, as the user has them).
#include "generated_game.h"
#include "overview/sgf_bulk_export.h"
#include "overview/sgf_bulk_import.h"
#include "sgf/sgf_export.h"
#include "sgf/sgf_import.h"
#include "store/move_table.h"
#include "store/private_folders.h"
#include "store/record_file.h"
#include "store/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace rupora;

namespace {

const QDate kToday(2024, 5, 1);

QByteArray gameFile() {
    return bench::GeneratedGame();
}

void BM_ImportSgfGame(benchmark::State& state) {
    const QByteArray bytes = gameFile();
    for (auto _ : state) {
        const SgfImportResult imported = ImportSgf(bytes, kToday, QStringLiteral("黒"));
        if (imported.refusal) state.SkipWithError("refused");
        benchmark::DoNotOptimize(imported.recordText.size());
    }
}
BENCHMARK(BM_ImportSgfGame);

void BM_ExportSgfGame(benchmark::State& state) {
    const SgfImportResult imported = ImportSgf(gameFile(), kToday, QStringLiteral("黒"));
    auto table = std::make_unique<MoveTable>();
    ParseRecord(imported.recordText, *table, -1, false);
    for (auto _ : state) {
        const SgfExportResult sgf = ExportSgf(*table, {QStringLiteral("山田"), QStringLiteral("第１局")});
        benchmark::DoNotOptimize(sgf.text.size());
    }
}
BENCHMARK(BM_ExportSgfGame);

constexpr int kBulkGames = 20;

// Twenty SGF files imported as new games of one opponent, each file with the game's information (the
// import keeps it beside the record: two files a game) or without (the record alone); the time is that of
// the twenty, items_per_second the games.
void BM_BulkImportOf20Games(benchmark::State& state) {
    const bool information = state.range(0) != 0;
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sgf"));
    QDir().mkpath(sources);
    QStringList paths;
    for (int g = 1; g <= kBulkGames; ++g) {
        paths << sources + QStringLiteral("/game%1.sgf").arg(g);
        if (!saveFileBytes(paths.back(), bench::GeneratedGame(12345, 250, information)).ok())
            state.SkipWithError("cannot write the file");
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString records = dir.filePath(QStringLiteral("records%1").arg(++round));
        MakePrivateFolder(records + QStringLiteral("/山田"));
        state.ResumeTiming();
        const auto lines =
            ImportSgfFiles(records, QStringLiteral("山田"), paths, kToday, QStringLiteral("黒"));
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetItemsProcessed(state.iterations() * kBulkGames);
    state.SetLabel(information ? "with the games' information" : "records alone");
}
BENCHMARK(BM_BulkImportOf20Games)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Twenty games of one opponent written into a folder; the time is per game.
void BM_BulkExportPerGame(benchmark::State& state) {
    QTemporaryDir dir;
    const QString records = dir.filePath(QStringLiteral("records"));
    MakePrivateFolder(records + QStringLiteral("/山田"));
    const SgfImportResult imported = ImportSgf(gameFile(), kToday, QStringLiteral("黒"));
    for (int g = 1; g <= kBulkGames; ++g)
        if (SaveImportedGame(records, QStringLiteral("山田"), QStringLiteral("game%1").arg(g), imported))
            state.SkipWithError("cannot write the record");
    int round = 0;
    for (auto _ : state) {
        const QString folder = dir.filePath(QStringLiteral("out%1").arg(++round));
        QDir().mkpath(folder);
        const auto lines =
            ExportGamesToFolder(records, {QStringLiteral("山田")}, false, folder, QStringLiteral("自分"));
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetItemsProcessed(state.iterations() * kBulkGames);
}
BENCHMARK(BM_BulkExportPerGame)->Unit(benchmark::kMicrosecond);

} // namespace
