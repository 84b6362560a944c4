// The postal-code frames the program draws, measured on the PDF page rendered at 1200 dpi: Japan Post's
// boxes, gaps, margins and line widths in vermilion, and each digit's ink inside its box, clear of its
// lines, in every font of the card's list.
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "address/address_side.h"
#include "printing/print_fonts.h"
#include "printing/qt_printer.h"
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

// The fonts the card's font list offers on this desktop: the IPA fonts, and Noto CJK where
// RUPORA_NOTO_CJK_FOLDER holds its files (a desktop without the IPA fonts has those).
QStringList CardFonts() {
    const QString noto = qEnvironmentVariable("RUPORA_NOTO_CJK_FOLDER");
    for (const QString& file : {u"NotoSansCJK-Regular.ttc"_qs, u"NotoSerifCJK-Regular.ttc"_qs})
        if (!noto.isEmpty()) QFontDatabase::addApplicationFont(noto + u'/' + file);
    return CardFontNames(QtPrinter());
}

// Each digit's ink in its box, 0.8 mm clear of every line, on a card whose boxes Japan Post printed (its
// lines up to 0.6 mm wide, 0.4 mm from the fourth box on) and in the frames the program draws, with the
// default layout of every card kind (the five kinds across share theirs; "縦書き" has its own), in every
// font the card's list offers: where a glyph sits in its em differs from font to font. Measured on the
// page rendered at 1200 dpi.
TEST(PostalDigits, EachDigitsInkLiesInItsBoxClearOfItsLines) {
    const QStringList fonts = CardFonts();
    ASSERT_GE(fonts.size(), 4) << "the IPA fonts";
    const QString code = u"1008905"_qs;
    QTemporaryDir dir;
    for (const QString& font : fonts)
        for (const bool vertical : {false, true})
            for (const bool frames : {false, true}) {
                SCOPED_TRACE((font + (vertical ? u" 縦書き"_qs : u" 横書き"_qs) +
                              (frames ? u" 枠あり"_qs : u" 枠なし"_qs))
                                 .toStdString());
                AddressSide side;
                side.fontName = font;
                side.layout = vertical ? DefaultVerticalLayout() : DefaultCardLayout();
                side.vertical = vertical;
                side.postalFrames = frames;
                for (int i = 0; i < 7; ++i)
                    side.postalBoxes[i] = code.mid(i, 1);
                const QString pdf = dir.filePath(u"card.pdf"_qs);
                ASSERT_TRUE(QtPrinter()
                                .print(
                                    PageKind::Postcard,
                                    [&](Surface& page, QSizeF) { DrawAddressSide(page, side); },
                                    PrintTarget::pdfFile(pdf))
                                .ok());
                QProcess pdftoppm;
                pdftoppm.start(u"pdftoppm"_qs,
                               {u"-r"_qs, QString::number(kDpi), u"-png"_qs, u"-singlefile"_qs, u"-W"_qs,
                                u"4724"_qs, u"-H"_qs, u"1417"_qs, pdf, dir.filePath(u"top"_qs)});
                ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0);
                const QImage image(dir.filePath(u"top.png"_qs));
                ASSERT_FALSE(image.isNull());
                for (int i = 0; i < 7; ++i) {
                    SCOPED_TRACE(i);
                    // Between the middles of the box's lines, in millimetres.
                    const double left = PostalBoxLeft(i) / 56.7, top = 12.0, right = left + 5.7,
                                 bottom = 20.0;
                    double inkLeft = 1e9, inkTop = 1e9, inkRight = -1, inkBottom = -1;
                    for (int y = int((top - 2) / kMmPerPixel); y < int((bottom + 2) / kMmPerPixel); ++y)
                        for (int x = int((left - 1) / kMmPerPixel); x < int((right + 1) / kMmPerPixel); ++x) {
                            const QRgb p = image.pixel(x, y);
                            if (Vermilion(p) || qGray(p) > 128) continue;
                            inkLeft = std::min(inkLeft, x * kMmPerPixel);
                            inkRight = std::max(inkRight, (x + 1) * kMmPerPixel);
                            inkTop = std::min(inkTop, y * kMmPerPixel);
                            inkBottom = std::max(inkBottom, (y + 1) * kMmPerPixel);
                        }
                    ASSERT_GE(inkRight, 0) << "the digit is there";
                    const double line = (i < 3 ? 0.6 : 0.4) / 2, clear = 0.8;
                    EXPECT_GE(inkLeft - (left + line), clear) << "from the left line";
                    EXPECT_GE((right - line) - inkRight, clear) << "from the right line";
                    EXPECT_GE(inkTop - (top + line), clear) << "from the top line";
                    EXPECT_GE((bottom - line) - inkBottom, clear) << "from the bottom line";
                    EXPECT_NEAR((inkLeft + inkRight) / 2, (left + right) / 2, 0.3) << "across the middle";
                    EXPECT_NEAR((inkTop + inkBottom) / 2, (top + bottom) / 2, 0.3) << "down the middle";
                    EXPECT_GT(inkBottom - inkTop, 3.5) << "a digit of the layout's 18 points";
                }
            }
}

} // namespace
