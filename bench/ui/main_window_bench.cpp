// The real main window (offscreen): "再表示" of a full 440-entry game, that is reading the record,
// replaying it and painting every stone into the board picture's pixmap, and a step on the review
// screen. Figures only; never a test.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

#include "mainwin/form1.h"
#include "mainwin/startup.h"
#include "printing/qt_printer.h"
#include "review_print/game_figure.h"
#include "store/text_file.h"
#include "support/fakes.h"
#include "support/record_builder.h"

using namespace rupora;

namespace {

struct Window {
    QTemporaryDir home;
    ProgramState state;
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2026, 12, 15)};
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    std::unique_ptr<Form1> form;

    Window() {
        const bool written =
            saveTextFile(
                home.filePath(QStringLiteral("NetoraSet.dat")),
                QStringLiteral(" 0 \n 1 \n 1 \n 0 \n 0 \n 0 \n 230 , 180 , 90 \n 5944550 \n 20 \n 20 \n"))
                .ok();
        QDir(home.path()).mkpath(QStringLiteral("対局中棋譜/山田"));
        if (!written ||
            !saveTextFile(home.filePath(QStringLiteral("対局中棋譜/山田/01.txt")), test::FullRecordText())
                 .ok())
            throw std::runtime_error("cannot write the benchmark's data folder");
        state.AppFolder = home.path();
        form = std::make_unique<Form1>(state, platform, QSize(1280, 1024));
        form->show();
        form->List2->setCurrentRow(0); // the game is chosen and shown
    }
};

void BM_WindowRedisplayFullGame(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.form->Command1[0]->click(); // 再表示
        QApplication::processEvents();
    }
    if (w.form->board().currentRow() != kLastRow) state.SkipWithError("the game was not shown to its end");
}
BENCHMARK(BM_WindowRedisplayFullGame)->Unit(benchmark::kMillisecond);

void BM_WindowReviewStep(benchmark::State& state) {
    Window w;
    w.form->Label1_Click(1);      // 検討
    w.form->Command2[0]->click(); // 最終形
    for (auto _ : state) {
        w.form->Command2[2]->click(); // 後 退
        w.form->Command2[3]->click(); // 前 進
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowReviewStep)->Unit(benchmark::kMicrosecond);

// The game figure of a full 440-entry game, every stone numbered, written to a PDF file through the real
// printer path (the same drawing as on paper).
void BM_FigureToPdf(benchmark::State& state) {
    Window w;
    w.form->Label1_Click(2); // 印刷
    w.form->Check3->setChecked(true);
    w.form->Command3[0]->click(); // 最終形
    const GameFigure figure = w.form->printPanel().FigureToPrint();
    QtPrinter printer;
    const QString pdf = w.home.filePath(QStringLiteral("figure.pdf"));
    for (auto _ : state) {
        const PrintResult done = printer.print(
            PageKind::A4Portrait, [&](Surface& page, QSizeF) { DrawGameFigure(page, figure); },
            PrintTarget::pdfFile(pdf));
        if (!done.ok()) state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_FigureToPdf)->Unit(benchmark::kMillisecond);

// The screen copy: the window grabbed and put on an A4 landscape PDF page.
void BM_ScreenCopyToPdf(benchmark::State& state) {
    Window w;
    QtPrinter printer;
    const QString pdf = w.home.filePath(QStringLiteral("screen.pdf"));
    for (auto _ : state) {
        const PrintResult done =
            printer.printImage(w.form->grab().toImage(), PageKind::A4Landscape, PrintTarget::pdfFile(pdf));
        if (!done.ok()) state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_ScreenCopyToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
