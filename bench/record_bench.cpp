// Reading a full record: decoding a 441-line file and filling the move table.
#include "store/cp932.h"
#include "store/field_reader.h"
#include "store/record_file.h"
#include "store/text_file.h"
#include "support/record_builder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace rupora;

namespace {

// 440 placements on scattered points, each with a comment.
QString fullRecordText() {
    std::vector<test::Entry> entries;
    for (int s = 1; s <= kLastRow; ++s)
        entries.push_back({s, (s * 7) % 19 + 1, (s * 11) % 19 + 1, QStringLiteral("%1の右一間").arg(s)});
    return test::RecordText(0, entries);
}

void BM_ParseFullRecord(benchmark::State& state) {
    const QString text = fullRecordText();
    MoveTable table;
    for (auto _ : state) {
        ParseRecord(text, table, 0, false);
        benchmark::DoNotOptimize(table.lastSavedRow);
    }
}
BENCHMARK(BM_ParseFullRecord);

void BM_ReadFullRecordFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    if (!saveTextFile(path, fullRecordText()).ok()) state.SkipWithError("cannot write the record");
    MoveTable table;
    for (auto _ : state) {
        ReadRecord(path, table, 0, false);
        benchmark::DoNotOptimize(table.lastSavedRow);
    }
}
BENCHMARK(BM_ReadFullRecordFile);

void BM_EncodeFullRecord(benchmark::State& state) {
    const QString text = fullRecordText();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeCp932(text));
}
BENCHMARK(BM_EncodeFullRecord);

// A 20 MB file chosen as a record (a log renamed to .txt, say): only the part a record can fill is read.
void BM_ReadHugeFileGivenAsRecord(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    QByteArray bytes = encodeCp932(fullRecordText()).value_or(QByteArray());
    const QByteArray line = "07-13-2002, 1 , 4 , 4 ,                              \r\n";
    while (bytes.size() < (20 << 20))
        bytes += line;
    if (!saveFileBytes(path, bytes).ok()) state.SkipWithError("cannot write the file");
    MoveTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadRecord(path, table, 0, false).stopped);
    }
}
BENCHMARK(BM_ReadHugeFileGivenAsRecord)->Unit(benchmark::kMillisecond);

} // namespace
