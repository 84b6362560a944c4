// The printer service: pages to PDF files of the exact paper size, failures reported as failures, and the
// same drawing on the screen and on paper.
#include "printing/qt_printer.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/board_painter.h"
#include "board/position.h"
#include "drawing/picture_box.h"
#include "store/record_file.h"
#include "support/board_picture.h"
#include "support/fakes.h"
#include "support/qt_print.h"
#include "support/record_builder.h"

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

// --- Measuring on paper ---------------------------------------------------------------------------

// The dark pixels of the PDF page `path` rendered at `dpi`, as a box in twips.
QRectF InkOnPage(const QString& path, int dpi) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("ink"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    QRect dark;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160) dark |= QRect(x, y, 1, 1);
    const double twips = 1440.0 / dpi;
    return QRectF(dark.left() * twips, dark.top() * twips, (dark.width()) * twips, dark.height() * twips);
}

// What the ink of a drawing is measured to be is where the page shows it, for text across, text down a
// column turned and not, text fitted in a box, lines with their width and circles with their outline.
TEST(Printer, TheInkOfADrawingIsMeasuredWhereThePageShowsIt) {
    const SurfaceFont mincho{QStringLiteral("ＭＳ 明朝"), 14, false};
    const SurfaceFont gothic{QStringLiteral("ＭＳ Ｐゴシック"), 18, true};
    const std::vector<PageDrawing> drawings = {
        [&](Surface& s, QSizeF) { s.text(1440, 2000, u"発信 2024/05/02"_qs, mincho, kBlack); },
        [&](Surface& s, QSizeF) { s.text(300, 300, u"小目・高目"_qs, gothic, kBlack); },
        [&](Surface& s, QSizeF) { s.columnCharacter(2000, 3000, u"ー"_qs, mincho, kBlack, true); },
        [&](Surface& s, QSizeF) { s.columnCharacter(2000, 3000, u"山"_qs, mincho, kBlack, false); },
        [&](Surface& s, QSizeF) {
            s.textInBox(3000, 4000, 323, 454, u"7"_qs, {u"ＭＳ Ｐ明朝"_qs, 18, false}, kBlack);
        },
        [&](Surface& s, QSizeF) { s.line(500, 6000, 3000, 6000, kBlack, 12); },
        [&](Surface& s, QSizeF) { s.circleWithPen(4000, 7000, 210, kBlack, kWhite, 4); },
    };
    QtPrinter printer;
    const std::vector<std::optional<QRectF>> measured = printer.inkBoxes(PageKind::Postcard, drawings);
    ASSERT_EQ(measured.size(), drawings.size());
    QTemporaryDir dir;
    for (size_t i = 0; i < drawings.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(i));
        ASSERT_TRUE(printer.print(PageKind::Postcard, drawings[i], PrintTarget::pdfFile(path)).ok());
        const QRectF shown = InkOnPage(path, 600);
        ASSERT_TRUE(measured[i].has_value());
        // Within 0.1 mm (and a pixel of 600 dpi) on every side, bold letters that Qt makes of the regular
        // ones (the IPA fonts have no bold face) too.
        const double slack = 5.7 + 2.4;
        EXPECT_NEAR(measured[i]->left(), shown.left(), slack);
        EXPECT_NEAR(measured[i]->top(), shown.top(), slack);
        EXPECT_NEAR(measured[i]->right(), shown.right(), slack);
        EXPECT_NEAR(measured[i]->bottom(), shown.bottom(), slack);
    }
    EXPECT_FALSE(
        printer
            .inkBoxes(PageKind::Postcard, {[](Surface& s, QSizeF) { s.text(0, 0, u"  "_qs, {}, kBlack); }})[0]
            .has_value())
        << "blanks leave no ink";
}

// A line broken to a width: every piece fits, nothing is lost but the blanks at a break, and no piece
// begins with what may not begin a Japanese line.
TEST(Printer, ALineIsBrokenToAWidthByTheRulesOfLineBreaking) {
    QtPrinter printer;
    const SurfaceFont font{QStringLiteral("ＭＳ Ｐゴシック"), 13, false};
    const QString line =
        u"先日はありがとうございました。次の対局も、どうぞよろしくお願いいたします。 Thank you."_qs;
    for (const double width : {1500.0, 2500.0, 4000.0}) {
        SCOPED_TRACE(width);
        const QStringList pieces = printer.brokenToWidth(line, font, width);
        ASSERT_GT(pieces.size(), 1);
        QString joined;
        for (const QString& piece : pieces) {
            EXPECT_LE(printer.textWidth(piece, font), width + 0.5) << piece.toStdString();
            EXPECT_FALSE(piece.startsWith(u'、') || piece.startsWith(u'。') || piece.startsWith(u'.'))
                << piece.toStdString();
            joined += piece;
        }
        QString blankless = line;
        EXPECT_EQ(joined.remove(u' '), blankless.remove(u' '));
    }
    EXPECT_EQ(printer.brokenToWidth(u"短い"_qs, font, 4000), QStringList{u"短い"_qs});
}

// --- The same position on the screen and in a PDF --------------------------------------------------

constexpr Colour kBoardColour{220, 179, 92};

// A game of seven moves in which Black 5 takes White 2 off in the corner.
Position CornerGame() {
    Position p;
    (void)ParseRecord(test::RecordText(0, {{1, 2, 1},
                                           {2, 1, 1},
                                           {3, 1, 2},
                                           {2, 1, 1},
                                           {4, 10, 10},
                                           {5, 1, 1},
                                           {6, 19, 19},
                                           {7, 16, 4},
                                           {8, 4, 16}}),
                      p.moves(), 0, false);
    p.replay(p.moves().lastSavedRow);
    return p;
}

// The position's stones with their numbers, as the main board draws them.
void DrawPosition(Surface& surface, const Position& position) {
    BoardPainter painter(surface, BoardGeometry::main());
    painter.emptyBoard(kWhite, kBoardColour);
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            if (const int stoneNo = position.board().at(x, y); position.board().hasStone(x, y))
                painter.numberedStone(x, y, stoneNo, position.moves().colourOffset,
                                      StoneNumberLook{110, 110, {u"ＭＳ Ｐゴシック"_qs, 11, false}});
}

// What lies on each point of the picture: 'X' a black stone, 'O' a white one, '.' the board. The point
// is looked at a little above its centre, clear of the grid lines.
QString PointsOf(const QImage& image, double pixelsPerTwip) {
    const BoardGeometry g = BoardGeometry::main();
    return test::BoardPicture([&](int x, int y) {
        const QColor c = image.pixelColor(int(std::lround((g.px(x) + 120) * pixelsPerTwip)),
                                          int(std::lround((g.py(y) - 120) * pixelsPerTwip)));
        return c.lightness() < 60 ? u'X' : c.lightness() > 240 ? u'O' : u'.';
    });
}

TEST(Printer, TheScreenAndThePdfShowTheSameStones) {
    const Position game = CornerGame();
    PictureBox screen;
    screen.resize(573, 573); // the main board's 8595 twips
    DrawPosition(screen, game);
    const QString onScreen = PointsOf(screen.grab().toImage(), 1 / 15.0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.pdf"));
    QtPrinter printer;
    ASSERT_TRUE(printer
                    .print(
                        PageKind::A4Portrait, [&](Surface& page, QSizeF) { DrawPosition(page, game); },
                        PrintTarget::pdfFile(path))
                    .ok());
    const QString png = dir.filePath(QStringLiteral("board"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), path, png});
    const QImage paper(png + QStringLiteral(".png"));
    ASSERT_FALSE(paper.isNull());
    const QString onPaper = PointsOf(paper, 96 / 1440.0); // 96 pixels an inch

    EXPECT_EQ(onScreen, test::BoardToText(game.board(), 0)) << onScreen.toStdString();
    EXPECT_EQ(onPaper, onScreen) << onPaper.toStdString();
    // The numbers are text on paper: 7 at (16, 4) lies on its stone, centre (6997, 1597) twips;
    // the number's text " 7 " starts 110 twips left of the centre, its blank before the digit.
    const QString words = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    const QRegularExpressionMatch seven =
        QRegularExpression(QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" [^>]*>7</word>)x"))
            .match(words);
    ASSERT_TRUE(seven.hasMatch()) << words.toStdString();
    EXPECT_NEAR(seven.captured(1).toDouble() * 20, 6997 - 110, 100);
    EXPECT_NEAR(seven.captured(2).toDouble() * 20, 1597 - 110, 80);
    EXPECT_LT(seven.captured(1).toDouble() * 20, 6997) << "left of the centre";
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
