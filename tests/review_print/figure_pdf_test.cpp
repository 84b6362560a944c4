// The game figure as it comes out of the PDF: its lines as thin as a Go book's (pen pixels of a 600-dpi
// printer), and every stone number inside its stone. Measured on the page rendered by pdftoppm and on
// the words pdftotext reads back.
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/qt_printer.h"
#include "review_print/game_figure.h"
#include "support/pdf_text.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

constexpr double kDpi = 1200;

// A stone of each number size; 111 and 115 side by side, the pair that ran together.
struct NumberedStone {
    int x, y, n;
};
const NumberedStone kNumbered[] = {{3, 3, 109}, {4, 3, 110}, {5, 3, 111},  {6, 3, 115},  {7, 3, 118},
                                   {8, 3, 7},   {9, 3, 58},  {10, 3, 100}, {11, 3, 188}, {12, 3, 99}};

GameFigure Figure() {
    GameFigure f;
    f.gameName = u"第１局"_qs;
    f.lastStoneNo = 200;
    f.opponent = u"山田太郎"_qs;
    f.handicap = u"互先"_qs;
    for (const NumberedStone& s : kNumbered) {
        f.board.set(s.x, s.y, qint16(s.n));
        f.numberFlags.set(s.n, true);
    }
    f.board.set(15, 15, 2); // a white stone without its number
    return f;
}

double PointX(int x) {
    return kFigureMarginX + (x - 1) * kFigurePitch;
}
double PointY(int y) {
    return kFigureBoardTop + kFigureMarginY + (y - 1) * kFigurePitch;
}

class FigurePdf : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        QtPrinter printer;
        const GameFigure figure = Figure();
        const PrintResult done = printer.print(
            PageKind::A4Portrait, [&](Surface& page, QSizeF) { DrawGameFigure(page, figure); },
            PrintTarget::pdfFile(pdf()));
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString pdf() { return dir_->filePath(u"棋譜図.pdf"_qs); }

    // The square of the page around (x, y) twips, `half` twips each way, at 1200 dpi in grey.
    static QImage around(double x, double y, double half) {
        const auto px = [](double twips) { return int(std::lround(twips * kDpi / 1440)); };
        QProcess pdftoppm;
        const QString out = dir_->filePath(u"crop"_qs);
        pdftoppm.start(u"pdftoppm"_qs,
                       {u"-r"_qs, QString::number(kDpi), u"-gray"_qs, u"-png"_qs, u"-singlefile"_qs, u"-x"_qs,
                        QString::number(px(x - half)), u"-y"_qs, QString::number(px(y - half)), u"-W"_qs,
                        QString::number(px(2 * half)), u"-H"_qs, QString::number(px(2 * half)), pdf(), out});
        if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
        return QImage(out + u".png"_qs);
    }

    // Millimetres of dark along the line from the middle of `image` in the direction (dx, dy), sampled
    // every quarter pixel up to `reach` pixels; the longest dark run.
    static double darkRunMm(const QImage& image, double dx, double dy, double from, double reach) {
        const double len = std::hypot(dx, dy);
        dx /= len;
        dy /= len;
        const double cx = image.width() / 2.0, cy = image.height() / 2.0;
        int run = 0, longest = 0;
        for (double t = from; t < reach; t += 0.25) {
            const int x = int(std::floor(cx + t * dx)), y = int(std::floor(cy + t * dy));
            if (!image.valid(x, y)) continue;
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest * 0.25 * 25.4 / kDpi;
    }

    static QTemporaryDir* dir_;
};
QTemporaryDir* FigurePdf::dir_ = nullptr;

// Pen widths are pixels of a 600-dpi printer: 4 → 0.17 mm, 8 → 0.34 mm.
TEST_F(FigurePdf, LinesAreAsThinAsAGoBooks) {
    const double pen = 25.4 / 600;
    const double half = 300;
    {
        SCOPED_TRACE("an inner line: column 10 between rows 12 and 13, measured across");
        const QImage image = around(PointX(10), PointY(12) + kFigureHalfPitch, half);
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(darkRunMm(image, 1, 0, -image.width() / 2.0, image.width() / 2.0), kFigureLinePen * pen,
                    0.04);
    }
    {
        SCOPED_TRACE("the edge: column 1 between rows 12 and 13");
        const QImage image = around(PointX(1), PointY(12) + kFigureHalfPitch, half);
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(darkRunMm(image, 1, 0, -image.width() / 2.0, image.width() / 2.0), kFigureEdgePen * pen,
                    0.04);
    }
    {
        SCOPED_TRACE("the outline of the white stone at 15-15, measured outwards on its diagonal");
        const QImage image = around(PointX(15), PointY(15), half);
        ASSERT_FALSE(image.isNull());
        const double radiusPx = kFigureHalfPitch * kDpi / 1440;
        EXPECT_NEAR(darkRunMm(image, 1, -1, radiusPx / 2, radiusPx * 1.5), kFigureStonePen * pen, 0.04);
        if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
            around(PointX(8), PointY(3), 1500)
                .save(QString::fromLocal8Bit(where) + u"/figure_numbers.png"_qs);
    }
}

// Each number inside its stone's circle (the box pdftotext gives its characters, corners included) and
// about the stone's middle, three-digit numbers too, whichever Japanese font stands in for the figure's:
// digits are wider in some than in others (DejaVu Sans is what a system without Japanese fonts falls back
// to).
class FigureNumbers : public testing::TestWithParam<const char*> {};

TEST_P(FigureNumbers, EveryNumberStaysInsideItsStone) {
    const QStringList before = QFont::substitutes(kFigureFont);
    QFont::removeSubstitutions(kFigureFont);
    QFont::insertSubstitution(kFigureFont, QString::fromLatin1(GetParam()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"棋譜図.pdf"_qs);
    const GameFigure figure = Figure();
    const PrintResult done = QtPrinter().print(
        PageKind::A4Portrait, [&](Surface& page, QSizeF) { DrawGameFigure(page, figure); },
        PrintTarget::pdfFile(pdf));
    QFont::removeSubstitutions(kFigureFont);
    QFont::insertSubstitutions(kFigureFont, before);
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(where) + u"/figure_"_qs + QString::fromLatin1(GetParam()) +
                             u".pdf"_qs);
    ASSERT_TRUE(done.ok()) << done.message().toStdString();

    const std::vector<PdfPage> pages = ReadPdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const NumberedStone& s : kNumbered) {
        SCOPED_TRACE(s.n);
        const double cx = PointX(s.x) / 20, cy = PointY(s.y) / 20, r = kFigureHalfPitch / 20;
        std::vector<const PdfWord*> on;
        for (const PdfWord& w : pages[0].words)
            if (w.xMax > cx - r && w.xMin < cx + r && w.yMax > cy - r && w.yMin < cy + r) on.push_back(&w);
        ASSERT_EQ(on.size(), 1u) << "one word on the stone, not run together with its neighbour's";
        const PdfWord& word = *on[0];
        EXPECT_EQ(word.text, QString::number(s.n));
        for (const double x : {word.xMin, word.xMax})
            for (const double y : {word.yMin, word.yMax})
                EXPECT_LE(std::hypot(x - cx, y - cy), r - 0.5)
                    << "corner " << x << "," << y << " of the stone at " << cx << "," << cy;
        EXPECT_NEAR((word.xMin + word.xMax) / 2, cx, 3.0) << "about the middle";
        EXPECT_NEAR((word.yMin + word.yMax) / 2, cy, 3.0);
        EXPECT_GT(word.yMax - word.yMin, 6.0) << "still readable: at least 6 points high";
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FigureNumbers,
                         testing::Values("IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho",
                                         "DejaVu Sans"));

// A number too wide for its stone in the font in use (three digits of 20 points in a stone of radius 210
// twips) is narrowed and made smaller until it fits, centred where its specified place centres it.
TEST(FigureNumber, TooWideForItsStoneItIsMadeToFit) {
    QTemporaryDir dir;
    const SurfaceFont font{kFigureFont, 20, true};
    // The place of a three-digit number in the figure, its offsets scaled from 12 to 20 points.
    const double cx = 2880, cy = 2880, x = cx - 280 * 20 / 12.0, y = cy - 126 * 20 / 12.0;
    const auto page = [&](const QString& name, bool fitted) {
        const QString path = dir.filePath(name);
        const PrintResult done = QtPrinter().print(
            PageKind::A4Portrait,
            [&](Surface& s, QSizeF) {
                s.circleWithPen(cx, cy, kFigureHalfPitch, kBlack, std::nullopt, kFigureStonePen);
                if (fitted)
                    s.textInCircle(x, y, u" 118"_qs, font, kBlack, cx, cy,
                                   kFigureHalfPitch - kFigureNumberMargin);
                else
                    s.text(x, y, u" 118"_qs, font, kBlack);
            },
            PrintTarget::pdfFile(path));
        EXPECT_TRUE(done.ok());
        const std::vector<PdfPage> pages = ReadPdfWords(path);
        const PdfWord* w = pages.empty() ? nullptr : pages[0].find(u"118"_qs);
        return w ? *w : PdfWord{};
    };
    const PdfWord specified = page(u"specified.pdf"_qs, false), fitted = page(u"fitted.pdf"_qs, true);
    ASSERT_EQ(fitted.text, u"118"_qs);
    const double r = kFigureHalfPitch / 20;
    EXPECT_GT(specified.xMax - specified.xMin, 2 * r) << "the specified size is too wide for the stone";
    for (const double px : {fitted.xMin, fitted.xMax})
        for (const double py : {fitted.yMin, fitted.yMax})
            EXPECT_LE(std::hypot(px - cx / 20, py - cy / 20), r - 0.5) << "corner " << px << "," << py;
    EXPECT_NEAR((fitted.xMin + fitted.xMax) / 2, (specified.xMin + specified.xMax) / 2, 1.0);
    EXPECT_NEAR((fitted.yMin + fitted.yMax) / 2, (specified.yMin + specified.yMax) / 2, 1.0);
    const auto across = [](const PdfWord& w) { return (w.xMax - w.xMin) / (w.yMax - w.yMin); };
    EXPECT_LT(across(fitted), 0.9 * across(specified)) << "condensed before it is made smaller";
    EXPECT_GT(fitted.yMax - fitted.yMin, 6.0) << "still readable";
}

} // namespace
