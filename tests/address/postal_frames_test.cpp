// The postal-code frames the program draws, measured on the PDF page rendered at 1200 dpi: Japan Post's
// boxes, gaps, margins and line widths in vermilion, and each digit of the default layout inside its box.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "address/address_side.h"
#include "platform/qt_printer.h"
#include "support/pdf_text.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

constexpr double kDpi = 1200;
constexpr double kMmPerPixel = 25.4 / kDpi;

// A run of vermilion pixels along a scan line, in millimetres from the card's corner.
struct Stroke {
    double from, to;
    double middle() const { return (from + to) / 2; }
    double width() const { return to - from; }
};

bool Vermilion(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 160 && qBlue(p) < 100 && qRed(p) - qGreen(p) > 100;
}

// Runs along the row at `yMm` (across) or the column at `xMm` (down).
std::vector<Stroke> Strokes(const QImage& image, double atMm, bool across) {
    std::vector<Stroke> runs;
    const int fixed = int(atMm / kMmPerPixel);
    const int length = across ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool on = i < length && Vermilion(across ? image.pixel(i, fixed) : image.pixel(fixed, i));
        if (on && start < 0) start = i;
        if (!on && start >= 0) {
            runs.push_back({start * kMmPerPixel, i * kMmPerPixel});
            start = -1;
        }
    }
    return runs;
}

class PostalFrames : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        AddressSide side;
        side.fontName = u"ＭＳ Ｐ明朝"_qs;
        side.layout = DefaultCardLayout();
        side.postalBoxes = {u"1"_qs, u"0"_qs, u"0"_qs, u"8"_qs, u"9"_qs, u"0"_qs, u"5"_qs};
        side.addressFields[0] = u"東京都千代田区"_qs;
        side.postalFrames = true;
        QtPrinter printer;
        ASSERT_TRUE(printer
                        .print(
                            PageKind::Postcard, [&](Surface& page, QSizeF) { DrawAddressSide(page, side); },
                            PrintTarget::pdfFile(pdf()))
                        .ok());
        QProcess pdftoppm;
        pdftoppm.start(u"pdftoppm"_qs, {u"-r"_qs, QString::number(kDpi), u"-png"_qs, u"-singlefile"_qs,
                                        u"-x"_qs, u"0"_qs, u"-y"_qs, u"0"_qs, u"-W"_qs, u"4724"_qs, u"-H"_qs,
                                        u"1417"_qs, pdf(), dir_->filePath(u"top"_qs)});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0);
        image_ = new QImage(dir_->filePath(u"top.png"_qs)); // the card's top 30 mm
        if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
            image_->save(QString::fromLocal8Bit(where) + u"/postal_frames.png"_qs);
    }
    static void TearDownTestSuite() {
        delete image_;
        delete dir_;
    }
    static QString pdf() { return dir_->filePath(u"宛名.pdf"_qs); }
    static QTemporaryDir* dir_;
    static QImage* image_;
};
QTemporaryDir* PostalFrames::dir_ = nullptr;
QImage* PostalFrames::image_ = nullptr;

TEST_F(PostalFrames, BoxesGapsAndLinesAsJapanPostAsks) {
    ASSERT_FALSE(image_->isNull());
    // Across the boxes 2 mm below their top: a left and a right side for each of the seven.
    const std::vector<Stroke> sides = Strokes(*image_, 14.0, true);
    ASSERT_EQ(sides.size(), 14u);
    const double gaps[6] = {1.3, 1.3, 1.9, 1.1, 1.1, 1.1};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const Stroke &left = sides[2 * i], &right = sides[2 * i + 1];
        EXPECT_NEAR(right.middle() - left.middle(), 5.7, 0.15) << "box width";
        const double lowest = i < 3 ? 0.4 : 0.2, highest = i < 3 ? 0.6 : 0.4;
        for (const Stroke& r : {left, right}) {
            EXPECT_GE(r.width(), lowest) << "line width";
            EXPECT_LE(r.width(), highest);
        }
        if (i < 6) {
            EXPECT_NEAR(sides[2 * i + 2].middle() - right.middle(), gaps[i], 0.15) << "gap after";
        }
    }
    EXPECT_NEAR(100 - sides[13].middle(), 8.0, 0.3) << "from the card's right edge";
    EXPECT_NEAR(sides[0].middle(), 100 - 8.0 - 7 * 5.7 - 7.8, 0.3);

    // Down the middle of the first and the last box: top and bottom sides.
    for (const int i : {0, 6}) {
        SCOPED_TRACE(i);
        const std::vector<Stroke> rows =
            Strokes(*image_, (sides[2 * i].middle() + sides[2 * i + 1].middle()) / 2, false);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(rows[0].middle(), 12.0, 0.3) << "from the card's top";
        EXPECT_NEAR(rows[1].middle() - rows[0].middle(), 8.0, 0.15) << "box height";
    }
    // The hyphen in the gap between the third and the fourth box, 4.0 mm below their top.
    const std::vector<Stroke> hyphen = Strokes(*image_, (sides[5].middle() + sides[6].middle()) / 2, false);
    ASSERT_EQ(hyphen.size(), 1u);
    EXPECT_NEAR(hyphen[0].middle(), 12.0 + 4.0, 0.2);
    EXPECT_GE(hyphen[0].width(), 0.4);
    EXPECT_LE(hyphen[0].width(), 0.6);

    // Vermilion through and through: the middle of a fine line has no cyan or black in it.
    const QRgb middle = image_->pixel(int(sides[13].middle() / kMmPerPixel), int(14.0 / kMmPerPixel));
    EXPECT_EQ(qRed(middle), 255) << "no cyan, no black";
    EXPECT_LT(qBlue(middle), 30);
    EXPECT_GT(qGreen(middle), 40) << "vermilion, not pure red";
}

// Each digit of the default layout in its box, touching no line: its box from pdftotext lies inside the
// box's lines.
TEST_F(PostalFrames, EachDigitSitsInsideItsBox) {
    const std::vector<PdfPage> pages = ReadPdfWords(pdf());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<Stroke> sides = Strokes(*image_, 14.0, true);
    ASSERT_EQ(sides.size(), 14u);
    const std::vector<Stroke> rows = Strokes(*image_, (sides[0].middle() + sides[1].middle()) / 2, false);
    ASSERT_EQ(rows.size(), 2u);
    const double mmPerPoint = 25.4 / 72;
    std::vector<const PdfWord*> digits;
    for (const PdfWord& w : pages[0].words)
        if (w.yMin * mmPerPoint < 25) digits.push_back(&w);
    ASSERT_EQ(digits.size(), 7u) << "seven digits, each a word of its own";
    const QString code = u"1008905"_qs;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const PdfWord& w = *digits[i];
        EXPECT_EQ(w.text, code.mid(i, 1));
        EXPECT_GT(w.xMin * mmPerPoint, sides[2 * i].to);
        EXPECT_LT(w.xMax * mmPerPoint, sides[2 * i + 1].from);
        EXPECT_GT(w.yMin * mmPerPoint, rows[0].to);
        EXPECT_LT(w.yMax * mmPerPoint, rows[1].from);
        // About the middle of the box.
        EXPECT_NEAR((w.xMin + w.xMax) / 2 * mmPerPoint,
                    (sides[2 * i].middle() + sides[2 * i + 1].middle()) / 2, 0.5);
    }
}

} // namespace
