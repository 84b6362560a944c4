// The postal look-up of the address window: the first look-up reads the table built into the program,
// every later one searches it.
#include <QFile>
#include <benchmark/benchmark.h>

#include "address/postal_codes.h"

using namespace rupora;

namespace {

// Every pass opens the resource and builds a new PostalCodes, so the time covers reading,
// construction and one look-up together.
void BM_PostalFirstLookUpReadsTheTable(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(QStringLiteral(":/postal/postal_codes.txt"));
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no table in the program");
        const PostalCodes table(file.readAll());
        // DoNotOptimize keeps the result in use; without it the compiler could drop the look-up.
        benchmark::DoNotOptimize(table.byCode(u"1000001"));
    }
}
BENCHMARK(BM_PostalFirstLookUpReadsTheTable)->Unit(benchmark::kMillisecond);

void BM_PostalLookUpByCode(benchmark::State& state) {
    // Taken before the loop, so that whatever bundled() does to supply the table stays out of the
    // time.
    const PostalCodes& table = PostalCodes::bundled();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.byCode(u"1000001"));
        benchmark::DoNotOptimize(table.byCode(u"4411324"));
    }
    // One iteration makes both look-ups, so the time for a single code is about half the figure
    // shown.
    state.SetLabel("two codes");
}
BENCHMARK(BM_PostalLookUpByCode)->Unit(benchmark::kMicrosecond);

void BM_PostalLookUpByAddress(benchmark::State& state) {
    const PostalCodes& table = PostalCodes::bundled();
    const QString address = QStringLiteral("大阪府大阪市北区梅田１丁目２－３");
    for (auto _ : state)
        benchmark::DoNotOptimize(table.byAddress(address));
}
BENCHMARK(BM_PostalLookUpByAddress)->Unit(benchmark::kMillisecond);

} // namespace
