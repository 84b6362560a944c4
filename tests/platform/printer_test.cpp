// The printer service: pages to PDF files of the exact paper size, failures reported as failures, and the
// same drawing on the screen and on paper.
#include "platform/qt_printer.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/board_painter.h"
#include "platform/fakes.h"
#include "platform/picture_box.h"
#include "support/qt_print.h"

using namespace rupora;

namespace {

// Runs a poppler tool; its standard output, or an empty array when it failed.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // waitForFinished is false when the tool could not be started and when it takes longer than 30
    // seconds. The exit code is looked at as well, since a tool that reports an error still ends
    // normally.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// Width and height of the first page of a PDF file, in points.
QSizeF PdfPageSize(const QString& path) {
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    // The empty result is an invalid size of -1 × -1, so a missing tool or an unreadable file
    // fails the size checks of the caller.
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// For example, 210 mm × 72 / 25.4 is about 595.3 points, the width of an A4 sheet.
constexpr double kPointsPerMillimetre = 72 / 25.4;

struct PageCase {
    PageKind kind;
    double widthMm, heightMm;
};

class PdfPageSizes : public ::testing::TestWithParam<PageCase> {};

// The size is checked twice: as pdfinfo reads it from the finished file, and as print() gave it to
// the drawing function. The two must agree, since callers lay out their page by the second.
TEST_P(PdfPageSizes, ThePdfPageIsTheSheetOfItsKind) {
    QTemporaryDir dir;
    // The name is not ASCII on purpose: it has to pass through the printer and the tool unchanged.
    const QString path = dir.filePath(QStringLiteral("頁.pdf"));
    QtPrinter printer;
    QSizeF printable;
    const PrintResult done = printer.print(
        GetParam().kind,
        [&](Surface& page, QSizeF area) {
            printable = area;
            page.line(0, 0, 1440, 1440, kBlack, 1);
        },
        PrintTarget::pdfFile(path));
    ASSERT_TRUE(done.ok()) << done.message().toStdString();
    const QSizeF size = PdfPageSize(path);
    // A PDF page box is given in whole points: within one point (0.35 mm) of the sheet.
    EXPECT_NEAR(size.width(), GetParam().widthMm * kPointsPerMillimetre, 1);
    EXPECT_NEAR(size.height(), GetParam().heightMm * kPointsPerMillimetre, 1);
    // The whole sheet is printable in a file, in twips (20 to a point).
    EXPECT_NEAR(printable.width(), size.width() * 20, 20);
    EXPECT_NEAR(printable.height(), size.height() * 20, 20);
}

// PrinterDefault has no sheet of its own; written to a file it is expected as A4 upright.
INSTANTIATE_TEST_SUITE_P(Printer, PdfPageSizes,
                         ::testing::Values(PageCase{PageKind::A4Portrait, 210, 297},
                                           PageCase{PageKind::A4Landscape, 297, 210},
                                           PageCase{PageKind::Postcard, 100, 148},
                                           PageCase{PageKind::PrinterDefault, 210, 297}));

TEST(Printer, TextOnPaperIsAtItsPlaceInTwips) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.pdf"));
    QtPrinter printer;
    const SurfaceFont mincho{QStringLiteral("ＭＳ 明朝"), 12, false};
    ASSERT_TRUE(printer
                    .print(
                        PageKind::Postcard,
                        [&](Surface& page, QSizeF) { page.text(1440, 2880, u"第一譜"_qs, mincho, kBlack); },
                        PrintTarget::pdfFile(path))
                    .ok());
    // pdftotext -bbox gives the words and their boxes in points: 1440 twips is 72 points.
    const QString html = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    // The pattern takes the three characters only as one whole word, so it also fails when the
    // text in the PDF cannot be read back as characters. Groups 1 to 4 are the left, top, right
    // and bottom of its box.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )x"
                                          R"x(yMax="([\d.]+)">第一譜</word>)x"))
            .match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 72, 1);
    // 2880 twips / 20 is 144 points. The tolerance is wider than across because the box follows
    // the font's own measures.
    EXPECT_NEAR(m.captured(2).toDouble(), 144, 3) << "the text's top is where it is drawn";
    EXPECT_NEAR(m.captured(4).toDouble() - m.captured(2).toDouble(), 12, 4) << "12 points high";
}

TEST(Printer, APdfThatCannotBeSavedIsAFailure) {
    QTemporaryDir dir;
    // The folder in this path does not exist, and print() is expected to report that instead of
    // creating it.
    const QString path = dir.filePath(QStringLiteral("no such folder/頁.pdf"));
    QtPrinter printer;
    const PrintResult done = printer.print(
        PageKind::A4Portrait, [](Surface&, QSizeF) {}, PrintTarget::pdfFile(path));
    EXPECT_FALSE(done.ok());
    EXPECT_EQ(done.status, PrintResult::Status::NotSaved);
    EXPECT_TRUE(done.message().contains(path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(Printer, WithoutAPrinterNothingIsReportedPrinted) {
    // A printing system that cannot be reached: no default printer.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QtPrinter printer;
    EXPECT_FALSE(printer.hasPrinter());
    EXPECT_TRUE(printer.defaultPrinterName().isEmpty());
    bool drawn = false;
    const PrintResult page = printer.print(PageKind::A4Portrait, [&](Surface&, QSizeF) { drawn = true; });
    EXPECT_EQ(page.status, PrintResult::Status::NoPrinter);
    // The drawing function must not run at all, so a caller may not count on it having been called
    // when print() fails.
    EXPECT_FALSE(drawn);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(printer.printImage(image, PageKind::A4Landscape).status, PrintResult::Status::NoPrinter);
    EXPECT_FALSE(page.message().isEmpty());
}

TEST(Printer, AnImageFillsThePageInItsProportions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.pdf"));
    // Black on a white page, so the edge of the image can be found by colour. Its 2 : 1 shape is
    // wider than the sheet's 297 : 210, so the width is what limits the scaling and the rest of
    // the height stays white.
    QImage image(400, 200, QImage::Format_RGB32); // twice as wide as high, black
    image.fill(Qt::black);
    QtPrinter printer;
    ASSERT_TRUE(printer.printImage(image, PageKind::A4Landscape, PrintTarget::pdfFile(path)).ok());
    // At 10 pixels a millimetre-ish (254 dpi) the page is 2970 × 2100 pixels; the image 2970 × 1485.
    const QString png = dir.filePath(QStringLiteral("copy"));
    // With -singlefile pdftoppm adds only .png to the name it is given, without a page number,
    // which is why the file can be opened by a fixed name.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    // The result of RunTool is not looked at above; a failed conversion shows here, as an image
    // that cannot be loaded.
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 2970, 3);
    EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::black));
    // The points at 1450 and 1520 lie on either side of the image's expected lower edge at 1485,
    // with about 35 pixels to spare each way.
    EXPECT_EQ(page.pixelColor(2950, 1450), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(1485, 1520), QColor(Qt::white)) << "below the image";
}

// --- The same position on the screen and in a PDF --------------------------------------------------

constexpr Colour kBoardColour{220, 179, 92};

struct Stone {
    int x, y;
    Colour fill;
};
// Four black and three white, in an arrangement that is not symmetrical: a picture mirrored or
// turned against the other would not match. The stones at 1, 1 and 19, 19 stand in opposite
// corners, where a wrong scale shows most.
const std::vector<Stone> kStones = {{4, 4, kBlack},   {16, 4, kWhite}, {10, 10, kBlack}, {3, 17, kWhite},
                                    {17, 16, kBlack}, {1, 1, kWhite},  {19, 19, kBlack}};

// It takes any Surface, so the widget and the printed page go through the same calls. The empty
// board comes first, since it would cover stones drawn before it.
void DrawPosition(Surface& surface) {
    BoardPainter painter(surface, BoardGeometry::main());
    painter.emptyBoard(kWhite, kBoardColour);
    for (const Stone& s : kStones)
        painter.stone(s.x, s.y, s.fill);
}

// What lies on each point of the picture: 'X' a black stone, 'O' a white one, '.' the board. The point
// is looked at a little above its centre, clear of the grid lines.
QString PointsOf(const QImage& image, double pixelsPerTwip) {
    const BoardGeometry g = BoardGeometry::main();
    QString seen;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            // The point is 120 twips to the right and above, 8 pixels at 15 twips a pixel, which
            // is still on the stone. The offset is subtracted from y because image rows count
            // downwards.
            const QColor c = image.pixelColor(int(std::lround((g.px(x) + 120) * pixelsPerTwip)),
                                              int(std::lround((g.py(y) - 120) * pixelsPerTwip)));
            // The board colour 220, 179, 92 has a lightness of (220 + 92) / 2 = 156, well between
            // the two limits; black gives 0 and white 255.
            seen += c.lightness() < 60 ? u'X' : c.lightness() > 240 ? u'O' : u'.';
        }
        seen += u'\n';
    }
    return seen;
}

TEST(Printer, TheScreenAndThePdfShowTheSameStones) {
    PictureBox screen;
    screen.resize(573, 573); // the main board's 8595 twips
    DrawPosition(screen);
    // The widget has 15 twips to a pixel, so its scale is 1 / 15.
    const QString onScreen = PointsOf(screen.grab().toImage(), 1 / 15.0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.pdf"));
    QtPrinter printer;
    ASSERT_TRUE(printer
                    .print(
                        PageKind::A4Portrait, [](Surface& page, QSizeF) { DrawPosition(page); },
                        PrintTarget::pdfFile(path))
                    .ok());
    const QString png = dir.filePath(QStringLiteral("board"));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), path, png});
    const QImage paper(png + QStringLiteral(".png"));
    ASSERT_FALSE(paper.isNull());
    // 96 / 1440 is also 1 / 15, so both pictures are looked at in the same pixels.
    const QString onPaper = PointsOf(paper, 96 / 1440.0); // 96 pixels an inch

    EXPECT_EQ(onScreen, onPaper);
    // The counts guard against two pictures that agree because both are wrong, such as two empty
    // boards. The seven stones leave 361 - 7 = 354 points.
    EXPECT_EQ(onScreen.count(u'X'), 4);
    EXPECT_EQ(onScreen.count(u'O'), 3);
    EXPECT_EQ(onScreen.count(u'.'), 19 * 19 - 7);
}

// --- The test double -------------------------------------------------------------------------------

TEST(FakePrinter, KeepsEachPageAsItsDrawingCalls) {
    FakePrinter printer;
    QSizeF printable;
    ASSERT_TRUE(printer
                    .print(PageKind::Postcard,
                           [&](Surface& page, QSizeF area) {
                               printable = area;
                               page.line(0, 0, 100, 0, kBlack, 2);
                           })
                    .ok());
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].kind, PageKind::Postcard);
    // The fake writes a call as its name, the coordinates in twips as given, the colour as red,
    // green, blue, and the pen width.
    EXPECT_EQ(printer.pages[0].calls, QStringList{u"line 0 0 100 0 0,0,0 pen 2"_qs});
    EXPECT_NEAR(printable.width(), 5670, 1);
    EXPECT_NEAR(printable.height(), 8391.6, 1);

    // A status placed here is used up by the next print: the PDF printed further down succeeds
    // without the list being cleared.
    printer.failures = {PrintResult::Status::NotFinished};
    EXPECT_EQ(printer.print(PageKind::A4Portrait, [](Surface&, QSizeF) {}).status,
              PrintResult::Status::NotFinished);
    printer.printerPresent = false;
    EXPECT_EQ(printer.print(PageKind::A4Portrait, [](Surface&, QSizeF) {}).status,
              PrintResult::Status::NoPrinter);
    EXPECT_TRUE(printer
                    .print(
                        PageKind::A4Portrait, [](Surface&, QSizeF) {}, PrintTarget::pdfFile(u"a.pdf"_qs))
                    .ok())
        << "a PDF needs no printer";
    // The postcard and the PDF are kept; the two prints that failed left no page.
    EXPECT_EQ(printer.pages.size(), 2u);
}

} // namespace
