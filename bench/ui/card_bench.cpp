// Both sides of a postcard written to a PDF file through the real printer path: the address side with its
// postal-code frames (across and vertical), and the reply of 32 lines saved from the reply window ("PDF
// に保存", the message filed afterwards as after every save). Figures only; never a test.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "address/address_side.h"
#include "printing/qt_printer.h"
#include "reply/form4.h"
#include "support/fakes.h"

using namespace rupora;

namespace {

// Times three ways of writing a postcard to PDF: the address side across, the address side in
// columns, and a reply saved by a click in its window. The two address benchmarks fill an
// AddressSide once and hand it to the printer in every pass, so only printing is timed; the reply
// goes through the whole form, with fakes for the dialogs and messages. Every pass writes to the
// same path in a temporary folder that goes away with the benchmark.
void BM_AddressSideToPdf(benchmark::State& state) {
    QTemporaryDir home;
    AddressSide side;
    side.fontName = QStringLiteral("ＭＳ Ｐ明朝");
    side.layout = DefaultCardLayout();
    side.postalBoxes = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5")};
    side.addressFields = {QStringLiteral("東京都千代田区"),
                          QStringLiteral("丸の内1-1"),
                          QString(),
                          QStringLiteral("山田太郎様"),
                          QString(),
                          QStringLiteral("大阪市北区梅田1-1"),
                          QString(),
                          QString(),
                          QStringLiteral("鈴木一郎")};
    side.postalFrames = true;
    QtPrinter printer;
    const QString pdf = home.filePath(QStringLiteral("address.pdf"));
    for (auto _ : state) {
        const PrintResult done = printer.print(
            PageKind::Postcard, [&](Surface& page, QSizeF) { DrawAddressSide(page, side); },
            PrintTarget::pdfFile(pdf));
        if (!done.ok()) state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_AddressSideToPdf)->Unit(benchmark::kMillisecond);

// The vertical card ("縦書き"): every character of its columns drawn one by one.
void BM_VerticalAddressSideToPdf(benchmark::State& state) {
    // The folder is declared first and so removed last, after everything that uses it.
    QTemporaryDir home;
    AddressSide side;
    side.fontName = QStringLiteral("ＭＳ 明朝");
    // Layout and flag belong together: the vertical layout is set along with vertical = true.
    side.layout = DefaultVerticalLayout();
    side.vertical = true;
    side.postalBoxes = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")};
    // Fields go by position, so the empty strings hold places. The sender's part is filled
    // differently from the card written across: there positions 5 and 8 are used, here 5, 6 and 7.
    side.addressFields = {QStringLiteral("東京都渋谷区渋谷二丁目十五番一号"),
                          QStringLiteral("渋谷クロスタワー二十八階"),
                          QString(),
                          QStringLiteral("山田太郎　様"),
                          QString(),
                          QStringLiteral("〒５３０－０００１"),
                          QStringLiteral("大阪市北区梅田一ー一ー三"),
                          QStringLiteral("鈴木一郎"),
                          QString()};
    side.postalFrames = true;
    QtPrinter printer;
    const QString pdf = home.filePath(QStringLiteral("vertical.pdf"));
    for (auto _ : state) {
        const PrintResult done = printer.print(
            PageKind::Postcard, [&](Surface& page, QSizeF) { DrawAddressSide(page, side); },
            PrintTarget::pdfFile(pdf));
        // The error marks the benchmark as failed, so that no time is reported for a PDF that was
        // not written.
        if (!done.ok()) state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_VerticalAddressSideToPdf)->Unit(benchmark::kMillisecond);

// The state, the fakes and the platform are declared before the form, which works with them, and
// so outlive it.
void BM_ReplyWith32LinesToPdf(benchmark::State& state) {
    QTemporaryDir home;
    ProgramState programState;
    programState.setFolders(home.path());
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2026, 12, 15)};
    QtPrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    Form4 form(programState, platform, [] { return QStringLiteral("山田"); });
    form.show();
    QStringList lines;
    for (int i = 1; i <= 32; ++i)
        lines << (i % 2 ? QStringLiteral("○%1:１６・四(右上隅星)") : QStringLiteral("●%1:３・十七")).arg(i);
    form.setReplyText(lines.join(QStringLiteral("\r\n")));
    const QString pdf = home.filePath(QStringLiteral("reply.pdf"));
    for (auto _ : state) {
        // The path is given before the click, as the save runs within it.
        files.answers = {pdf};
        form.CommandPdf->click();
        // Emptied in every pass, so that messages do not pile up over the run; this is part of the
        // measured time.
        boxes.shown.clear();
    }
}
BENCHMARK(BM_ReplyWith32LinesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
