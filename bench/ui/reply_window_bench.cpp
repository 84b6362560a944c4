// The reply window (offscreen): switching to layout mode with a text of 32 lines and back.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "reply/form4.h"
#include "support/fakes.h"

using namespace rupora;

namespace {

// Times a round trip of the reply window between its two modes. The form is built, shown and
// filled with 32 numbered lines before the loop, so a pass holds only the two clicks and the
// events they cause.
void BM_ReplyLayoutModeWith32Lines(benchmark::State& state) {
    QTemporaryDir home;
    ProgramState programState;
    programState.setFolders(home.path());
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2026, 12, 15)};
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    Form4 form(programState, platform, [] { return QString(); });
    form.show();
    QStringList lines;
    for (int i = 1; i <= 32; ++i)
        lines << (i % 2 ? QStringLiteral("○%1:１６・四(右上隅星)") : QStringLiteral("●%1:３・十七")).arg(i);
    form.setReplyText(lines.join(QStringLiteral("\r\n")));
    for (auto _ : state) {
        // The same button switches both ways, so the clicks must stay in pairs for every pass to
        // start in the same mode. Running the events after each click counts the pending
        // repainting in with it.
        form.Command7->click(); // レイアウトへ
        QApplication::processEvents();
        form.Command7->click(); // 入力へ
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReplyLayoutModeWith32Lines)->Unit(benchmark::kMillisecond);

} // namespace
