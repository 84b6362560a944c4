// From the press of 印 字 to the job in the printing system's queue, against a bare Qt page with the same
// figure (the grid, the header, the labels of a game registered only) sent to the same queue, on a private
// CUPS server (tests/support/cups/private_cups.sh, its queue the default printer): what the program's way
// to the printer adds to the page itself; and against the grid alone on a bare page (no text, so no
// font to embed). Prints the medians in milliseconds and the ratios; figures only, never a test.
//   rupora_print_time [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/painter_surface.h"
#include "mainwin/form1.h"
#include "mainwin/startup.h"
#include "printing/qt_printer.h"
#include "review_print/game_figure.h"
#include "store/text_file.h"
#include "support/fakes.h"
#include "support/private_cups.h"
#include "support/record_builder.h"

using namespace rupora;

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A bare page: the default printer, A4 from the sheet's corner, the same figure drawn in twips (or, without
// one, only the 19 × 19 lines of the grid: no text, so no font to embed), and nothing else of the
// program's way to the printer.
bool BarePage(const GameFigure* figure) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.scale(printer.resolution() / 1440.0, printer.resolution() / 1440.0);
    PainterSurface page(painter, PainterSurface::Kind::Paper);
    if (figure)
        DrawGameFigure(page, *figure);
    else
        for (int i = 0; i < 19; ++i) {
            page.line(1134, 1134 + i * 567, 1134 + 18 * 567, 1134 + i * 567, kBlack, 4);
            page.line(1134 + i * 567, 1134, 1134 + i * 567, 1134 + 18 * 567, kBlack, 4);
        }
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    test::PrivateCups cups; // before anything asks CUPS for a printer
    const test::DefaultQueue queue(test::PrivateCups::queueName());
    QApplication app(argc, argv);
    PrepareApplication(app);
    if (!cups.ready()) {
        std::fprintf(stderr, "rupora_print_time: no private CUPS server: %s\n",
                     qPrintable(cups.setupOutput()));
        return 1;
    }

    // The main window on a game registered only, its print panel open: 印 字 prints the figure.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("対局中棋譜/山田"));
    if (!saveTextFile(home.filePath(QStringLiteral("対局中棋譜/山田/01.txt")), test::RecordText(0, {})).ok())
        return 1;
    ProgramState state;
    state.AppFolder = home.path();
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock(QDate(2026, 12, 15));
    QtPrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    auto form = std::make_unique<Form1>(state, platform, QSize(1280, 1024));
    form->show();
    form->List2->setCurrentRow(0);
    form->Label1_Click(2); // 印刷
    QApplication::processEvents();

    std::vector<double> rupora, bare, grid;
    bool allDone = true;
    for (int i = 0; i <= rounds; ++i) {
        const std::size_t told = boxes.shown.size();
        const double r = Milliseconds([&] { form->Command3[Form1::PrintFigure]->click(); });
        QApplication::processEvents(); // between two presses the event loop runs: nothing asked is kept
        allDone = allDone && boxes.shown.size() == told; // a failed print is told in a box
        cups.waitUntilIdle();
        bool printed = false, gridPrinted = false;
        const GameFigure figure = form->printPanel().FigureToPrint();
        const double b = Milliseconds([&] { printed = BarePage(&figure); });
        cups.waitUntilIdle();
        const double g = Milliseconds([&] { gridPrinted = BarePage(nullptr); });
        allDone = allDone && printed && gridPrinted;
        cups.waitUntilIdle();
        if (i == 0) continue; // the first of each loads what it needs
        rupora.push_back(r);
        bare.push_back(b);
        grid.push_back(g);
    }
    if (!allDone) {
        std::fprintf(stderr, "rupora_print_time: a job did not reach the queue\n");
        return 1;
    }
    std::printf("From 印 字 to the job in the queue, median of %d: %.1f ms\n"
                "  the same figure on a bare Qt page: %.1f ms (%.2f ×)\n"
                "  the grid alone on a bare Qt page:  %.1f ms (%.2f ×)\n",
                rounds, Median(rupora), Median(bare), Median(rupora) / Median(bare), Median(grid),
                Median(rupora) / Median(grid));
    return 0;
}
