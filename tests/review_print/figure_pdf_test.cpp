// The game figure as it comes out of the PDF: its lines as thin as a Go book's (pen pixels of a 600-dpi
// printer), and every stone number inside its stone. Measured on the page rendered by pdftoppm and on
// the words pdftotext reads back.
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "printing/qt_printer.h"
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

// The ink of the number on a stone: the pixels of its colour (white on a black stone, black on a white
// one) inside the stone's outline, in twips from the page's corner.
QRectF NumberInk(const QImage& image, double originX, double originY, double cx, double cy, bool onBlack) {
    const double twipsPerPixel = 1440 / kDpi;
    const double inside = kFigureHalfPitch - 40; // clear of the outline and its smoothing
    QRectF ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double tx = originX + (x + 0.5) * twipsPerPixel, ty = originY + (y + 0.5) * twipsPerPixel;
            if (std::hypot(tx - cx, ty - cy) > inside) continue;
            const int grey = qGray(image.pixel(x, y));
            if (onBlack ? grey > 128 : grey < 128)
                ink |= QRectF(tx - twipsPerPixel / 2, ty - twipsPerPixel / 2, twipsPerPixel, twipsPerPixel);
        }
    return ink;
}

// Each number about the middle of its stone, across and down, measured by its ink on the rendered page,
// and inside the stone with room to spare, three-digit numbers too, whichever Japanese font stands in for
// the figure's: digits are wider in some than in others (DejaVu Sans is what a system without Japanese
// fonts falls back to). pdftotext still reads each number whole, one word to a stone.
class FigureNumbers : public testing::TestWithParam<const char*> {};

TEST_P(FigureNumbers, EveryNumberStaysInsideItsStoneAboutItsMiddle) {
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
    const auto px = [](double twips) { return int(std::lround(twips * kDpi / 1440)); };
    for (const NumberedStone& s : kNumbered) {
        SCOPED_TRACE(s.n);
        const double cx = PointX(s.x), cy = PointY(s.y), r = kFigureHalfPitch;
        std::vector<const PdfWord*> on;
        for (const PdfWord& w : pages[0].words)
            if (std::hypot((w.xMin + w.xMax) / 2 - cx / 20, (w.yMin + w.yMax) / 2 - cy / 20) < r / 20)
                on.push_back(&w);
        ASSERT_EQ(on.size(), 1u) << "one word on the stone, not run together with its neighbour's";
        EXPECT_EQ(on[0]->text, QString::number(s.n));

        QProcess pdftoppm;
        const QString out = dir.filePath(u"stone"_qs);
        const double originX = px(cx - r) * 1440 / kDpi, originY = px(cy - r) * 1440 / kDpi;
        pdftoppm.start(u"pdftoppm"_qs,
                       {u"-r"_qs, QString::number(kDpi), u"-gray"_qs, u"-png"_qs, u"-singlefile"_qs, u"-x"_qs,
                        QString::number(px(cx - r)), u"-y"_qs, QString::number(px(cy - r)), u"-W"_qs,
                        QString::number(px(2 * r)), u"-H"_qs, QString::number(px(2 * r)), pdf, out});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0);
        const QImage image(out + u".png"_qs);
        const bool black = colourOf(s.n, 0) == u'B';
        const QRectF ink = NumberInk(image, originX, originY, cx, cy, black);
        ASSERT_FALSE(ink.isEmpty());
        // 0.1 mm and a pixel of 1200 dpi.
        EXPECT_NEAR(ink.center().x(), cx, 5.7 + 1.2) << "across the middle";
        EXPECT_NEAR(ink.center().y(), cy, 5.7 + 1.2) << "down the middle";
        for (const QPointF& corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            EXPECT_LE(std::hypot(corner.x() - cx, corner.y() - cy), r - kFigureNumberMargin + 3)
                << "corner " << corner.x() << "," << corner.y();
        EXPECT_GT(ink.height(), 5 * 20) << "still readable: at least 5 points of ink high";
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FigureNumbers,
                         testing::Values("IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho",
                                         "DejaVu Sans"));

// A number too wide for its stone in the font in use (three digits of 20 points in a stone of radius 210
// twips) is narrowed and made smaller until its ink fits, about the stone's middle.
TEST(FigureNumber, TooWideForItsStoneItIsMadeToFit) {
    const SurfaceFont font{kFigureFont, 20, true};
    const double cx = 2880, cy = 2880;
    QtPrinter printer;
    const auto ink = printer.inkBoxes(PageKind::A4Portrait,
                                      {[&](Surface& s, QSizeF) { s.text(cx, cy, u" 118"_qs, font, kBlack); },
                                       [&](Surface& s, QSizeF) {
                                           s.textInCircle(cx - 280, cy - 126, u" 118"_qs, font, kBlack, cx,
                                                          cy, kFigureHalfPitch - kFigureNumberMargin);
                                       }});
    const QRectF specified = *ink[0], fitted = *ink[1];
    EXPECT_GT(specified.width(), 2 * kFigureHalfPitch) << "the specified size is too wide for the stone";
    for (const QPointF& corner :
         {fitted.topLeft(), fitted.topRight(), fitted.bottomLeft(), fitted.bottomRight()})
        EXPECT_LE(std::hypot(corner.x() - cx, corner.y() - cy), kFigureHalfPitch - kFigureNumberMargin + 0.5);
    EXPECT_NEAR(fitted.center().x(), cx, 0.5);
    EXPECT_NEAR(fitted.center().y(), cy, 0.5);
    const auto across = [](const QRectF& r) { return r.width() / r.height(); };
    EXPECT_LT(across(fitted), 0.9 * across(specified)) << "condensed before it is made smaller";
    EXPECT_GT(fitted.height(), 6 * 20 * 0.7) << "still readable";
}

} // namespace
