// One game through the SGF import and export: the file read into a record, the record written as SGF,
// and the same for twenty games of one opponent through the overview's bulk import and export (the files
// on disk, as the user has them).
#include "board/rules.h"
#include "overview/sgf_bulk_export.h"
#include "overview/sgf_bulk_import.h"
#include "sgf/sgf_export.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_text.h"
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

// A game of 250 legal moves with captures, a comment on every tenth move, and the root's game information,
// as a server writes one.
QByteArray gameFile() {
    QString sgf = QStringLiteral("(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]PB[山田太郎]PW[鈴木花子]DT[2024-03-02]"
                                 "EV[秋の大会]RE[W+R]PC[東京]GN[一回戦]");
    StoneGrid grid;
    unsigned seed = 12345;
    int moves = 0;
    for (int tries = 0; moves < 250 && tries < 100000; ++tries) {
        seed = seed * 1103515245 + 12345;
        const BoardPoint p{int((seed >> 8) % 19) + 1, int((seed >> 16) % 19) + 1};
        const bool black = moves % 2 == 0;
        StoneGrid next = grid;
        if (PlaceStone(next, p, black ? StoneColour::Black : StoneColour::White).status !=
            PlacementResult::Status::Placed)
            continue;
        grid = next;
        ++moves;
        sgf += (black ? QStringLiteral(";B[") : QStringLiteral(";W[")) + SgfPoint(p) + u']';
        if (moves % 10 == 0) sgf += QStringLiteral("C[第%1手の解説、ここが急所]").arg(moves);
    }
    return (sgf + QStringLiteral(";W[];B[])")).toUtf8();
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

// Twenty SGF files imported as new games of one opponent; the time is per game.
void BM_BulkImportPerGame(benchmark::State& state) {
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sgf"));
    QDir().mkpath(sources);
    QStringList paths;
    for (int g = 1; g <= kBulkGames; ++g) {
        paths << sources + QStringLiteral("/game%1.sgf").arg(g);
        if (!saveFileBytes(paths.back(), gameFile()).ok()) state.SkipWithError("cannot write the file");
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
}
BENCHMARK(BM_BulkImportPerGame)->Unit(benchmark::kMicrosecond);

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
