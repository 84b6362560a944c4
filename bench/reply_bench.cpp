// Composing the reply for an opponent with 30 games of 440 entries each, all saved on the last day.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "reply/reply_text.h"
#include "store/text_file.h"
#include "support/record_builder.h"

using namespace rupora;

namespace {

// Saves thirty copies of one full record outside the timed loop, so the measured time is that of
// ComposeReplyText alone.
void BM_ComposeReplyThirtyFullGames(benchmark::State& state) {
    QTemporaryDir home;
    const QString records = home.filePath(QStringLiteral("対局中棋譜"));
    QDir().mkpath(records + QStringLiteral("/山田"));
    const QString record = test::FullRecordText();
    QStringList games;
    for (int i = 1; i <= 30; ++i) {
        // Padding to two digits turns i = 1 into "01" and the file into 01.txt. The path below
        // takes games.last(), so list and file names cannot drift apart.
        games << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // SkipWithError does not leave the function: the remaining files are still tried, then the
        // timed loop runs no iterations.
        if (!saveTextFile(records + QStringLiteral("/山田/") + games.last() + QStringLiteral(".txt"), record)
                 .ok())
            state.SkipWithError("cannot write the records");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ComposeReplyText(records, QStringLiteral("山田"), games, QDate(2002, 7, 14)));
}
BENCHMARK(BM_ComposeReplyThirtyFullGames)->Unit(benchmark::kMillisecond);

} // namespace
