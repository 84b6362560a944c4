// The main board with a full record: 440 entries (placements and, every fifth move, a stone taken
// off), read from text, replayed and drawn onto a surface that draws nothing, and stepped through.
#include <benchmark/benchmark.h>

#include "board/main_board.h"
#include "store/field_reader.h"
#include "store/record_file.h"
#include "support/record_builder.h"

using namespace rupora;
using rupora::test::FullRecordText;

namespace {

class NullSurface : public Surface {
public:
    long calls = 0;
    void clear(Colour) override { ++calls; }
    void fillRect(double, double, double, double, Colour) override { ++calls; }
    void line(double, double, double, double, Colour, int) override { ++calls; }
    void circle(double, double, double, Colour, std::optional<Colour>) override { ++calls; }
    void text(double, double, const QString&, const SurfaceFont&, Colour) override { ++calls; }
    double textHeight(const SurfaceFont& f) const override { return f.points * 24; }
};

class NoMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const QString&, const QString&, MsgButtons, MsgIcon, const QObject*) override {
        return MsgAnswer::Ok;
    }
};

// A main window that shows a chosen game and reads it from `record`.
class BenchHost : public BoardHost {
public:
    ScreenMode mode = ScreenMode::Recording;
    QString record;
    MainBoard* board = nullptr;
    NoMessageBoxes boxes;

    ScreenMode screenMode() const override { return mode; }
    bool printItemHighlighted() const override { return mode == ScreenMode::Print; }
    bool gameListHasEntries() const override { return true; }
    bool gameChosen() const override { return true; }
    bool reviewNumbersTicked() const override { return true; }
    bool printNumbersTicked() const override { return true; }
    bool keepTakenStonesTicked() const override { return false; }
    void setPrisonerLabels(const QString& black, const QString& white) override {
        benchmark::DoNotOptimize(black.size() + white.size());
    }
    void setCommentText(const QString& text) override { benchmark::DoNotOptimize(text.size()); }
    void setCommentEnabled(bool) override {}
    void setCountingState(bool) override {}
    void LoadRecord() override { board->ReadRecordText(record, 0); }
    MessageBoxes& messageBoxes() override { return boxes; }
};

struct Fixture {
    SettingsValues settings;
    NullSurface picture1, picture6, picture2;
    BenchHost host;
    MainBoard board{host, settings, picture1, picture6, picture2};
    Fixture() {
        settings.ShowStoneNumbers = 1;
        host.record = FullRecordText();
        host.board = &board;
    }
};

void BM_BoardParseFullRecord(benchmark::State& state) {
    const QString text = FullRecordText();
    MoveTable table;
    for (auto _ : state) {
        ParseRecord(text, table, 0, true);
        benchmark::DoNotOptimize(table.lastSavedRow);
    }
    if (table.lastSavedRow != kLastRow) state.SkipWithError("the record did not read whole");
    state.SetItemsProcessed(state.iterations() * kLastRow);
}
BENCHMARK(BM_BoardParseFullRecord);

// "再表示": read the record again, draw the empty board, replay all 440 entries and mark the last move.
void BM_BoardRedisplayFullRecord(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.board.Redisplay();
        benchmark::DoNotOptimize(f.board.currentRow());
    }
    if (f.board.currentRow() != kLastRow) state.SkipWithError("the record was not replayed to its end");
    state.counters["calls"] = double(f.picture1.calls) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kLastRow);
}
BENCHMARK(BM_BoardRedisplayFullRecord);

// "前 進" through the whole record on the print screen and "後 退" back to the start.
void BM_BoardStepThroughFullRecord(benchmark::State& state) {
    Fixture f;
    f.host.mode = ScreenMode::Print;
    f.host.LoadRecord();
    f.board.ReplayToRow(0);
    for (auto _ : state) {
        for (int i = 0; i < kLastRow; ++i)
            f.board.StepForward(kLastRow);
        for (int i = 0; i < kLastRow; ++i)
            f.board.StepBack(0);
        benchmark::DoNotOptimize(f.board.currentRow());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kLastRow);
}
BENCHMARK(BM_BoardStepThroughFullRecord);

} // namespace
