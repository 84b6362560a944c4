/*
 * Draws on a PictureBox in twips, grabs the widget into an image and compares single pixels or
 * whole images with what the drawing should leave. One pixel is 15 twips here, so 300 twips is
 * pixel 20, and the expected pixels follow from dividing by 15. The samples sit just inside and
 * just outside an edge, which catches a shape one or a few pixels too large. The tests that draw
 * no shape check text height and the font that a Windows face name resolves to.
 */
#include "drawing/picture_box.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace rupora;

namespace {

const SurfaceFont kGothic{QStringLiteral("ＭＳ Ｐゴシック"), 20, false};

// A 100 × 100 pixel picture (1500 × 1500 twips) cleared to white.
struct Picture {
    // Cleared to white, so a later white pixel means that nothing was drawn there.
    PictureBox box;
    Picture() {
        box.resize(100, 100);
        box.clear(kWhite);
    }
    // What the widget shows: grabbing runs its paint event.
    QImage shown() { return box.grab().toImage(); }
};

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Leaves room for the blended rim pixels of circles and glyphs. Pure red (255, 0, 0) and navy (0,
// 0, 128) both fail it, so black ink can be told from those backgrounds.
bool IsDark(QColor c) {
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

} // namespace

TEST(PictureBox, ClearShowsTheColourAndDropsTheDrawing) {
    Picture p;
    // Black covers the whole picture first, so a pixel that clear missed would show as black.
    p.box.fillRect(0, 0, 1500, 1500, kBlack);
    p.box.clear(Colour{230, 180, 90});
    const QImage image = p.shown();
    EXPECT_EQ(image.size(), QSize(100, 100));
    for (QPoint at : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99)})
        EXPECT_EQ(At(image, at.x(), at.y()), QColor(230, 180, 90));
}

TEST(PictureBox, FilledCircleAroundItsCentre) {
    Picture p;
    p.box.circle(750, 750, 225, kBlack, kBlack); // radius 15 pixels, centred on pixel (50, 50)
    const QImage image = p.shown();
    EXPECT_EQ(At(image, 50, 50), QColor(Qt::black));
    EXPECT_EQ(At(image, 50 + 17, 50), QColor(Qt::white)) << "radius is 15 pixels, not more";
    EXPECT_EQ(At(image, 50, 50 - 17), QColor(Qt::white));
    // The point (12, 12) lies about 17 pixels from the centre, outside a radius of 15, though a
    // square of the same half-width would cover it.
    EXPECT_EQ(At(image, 50 + 12, 50 + 12), QColor(Qt::white)) << "round, not square";
    EXPECT_TRUE(IsDark(At(image, 50 + 14, 50))) << "filled out to the rim";
    EXPECT_TRUE(IsDark(At(image, 50 - 14, 50)));
    EXPECT_TRUE(IsDark(At(image, 50, 50 + 14)));
}

TEST(PictureBox, CircleWithoutFillIsOnlyItsOutline) {
    Picture p;
    p.box.fillRect(0, 0, 1500, 1500, kRed);
    // std::nullopt means no fill at all, unlike kWhite, which would paint over the red inside.
    p.box.circle(750, 750, 300, kBlack, std::nullopt); // radius 20 pixels
    const QImage image = p.shown();
    EXPECT_EQ(At(image, 50, 50), QColor(Qt::red)) << "inside stays as it was";
    EXPECT_TRUE(IsDark(At(image, 50 + 20, 50)));
    EXPECT_TRUE(IsDark(At(image, 50, 50 - 20)));
    EXPECT_EQ(At(image, 50 + 24, 50), QColor(Qt::red));
}

TEST(PictureBox, LineOnePixelWideOrWider) {
    Picture p;
    p.box.line(0, 300, 1500, 300, kRed);     // pixel row 20
    p.box.line(600, 0, 600, 1500, kNavy, 3); // around pixel column 40
    const QImage image = p.shown();
    // These columns keep clear of column 40, where the navy line is drawn later and covers the red
    // one.
    for (int x : {0, 10, 70, 99})
        EXPECT_EQ(At(image, x, 20), QColor(Qt::red)) << x;
    EXPECT_EQ(At(image, 10, 19), QColor(Qt::white));
    EXPECT_EQ(At(image, 10, 21), QColor(Qt::white));
    // Counts exact navy pixels on row 80, away from the red line. A blended edge pixel would not
    // be counted, and the test leaves open which columns near 40 are taken.
    int navyColumns = 0;
    for (int x = 35; x <= 45; ++x)
        navyColumns += At(image, x, 80) == QColor(0, 0, 128);
    EXPECT_EQ(navyColumns, 3);
}

TEST(PictureBox, FilledRectangleHoldsBothCorners) {
    Picture p;
    // Both end pixels belong to the rectangle, so 10 to 20 is 11 pixels each way and pixel 21 is
    // already outside.
    p.box.fillRect(300, 150, 150, 300, kNavy); // corners given in either order: pixels 10 to 20
    const QImage image = p.shown();
    EXPECT_EQ(At(image, 10, 10), QColor(0, 0, 128));
    EXPECT_EQ(At(image, 20, 20), QColor(0, 0, 128));
    EXPECT_EQ(At(image, 21, 15), QColor(Qt::white));
    EXPECT_EQ(At(image, 15, 21), QColor(Qt::white));
    EXPECT_EQ(At(image, 9, 9), QColor(Qt::white));
}

TEST(PictureBox, TextStartsAtItsTopLeftCornerWithoutBackground) {
    Picture p;
    p.box.fillRect(0, 0, 1500, 1500, kRed);
    p.box.text(300, 300, QStringLiteral("黒"), kGothic, kBlack); // from pixel (20, 20)
    const QImage image = p.shown();
    // textHeight answers in twips; divided by 15 it is in pixels, like the ink box below.
    const double height = p.box.textHeight(kGothic) / 15;
    int dark = 0;
    QRect inked;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (IsDark(At(image, x, y))) {
                ++dark;
                // Uniting with a null rectangle gives the other one, so the first dark pixel
                // starts the box. With no ink it would stay at 0 and fail the checks against 20.
                inked |= QRect(x, y, 1, 1);
            }
    EXPECT_GT(dark, 20) << "the glyph is drawn";
    EXPECT_GE(inked.left(), 20);
    EXPECT_GE(inked.top(), 20);
    EXPECT_LE(inked.bottom(), 20 + height);
    EXPECT_EQ(At(image, 25, 55), QColor(Qt::red)) << "no background box behind the text";
    EXPECT_EQ(At(image, 10, 10), QColor(Qt::red));
}

TEST(PictureBox, TextHeightFollowsTheFontSize) {
    PictureBox box;
    const double nine = box.textHeight({QStringLiteral("ＭＳ Ｐゴシック"), 9, false});
    const double eighteen = box.textHeight({QStringLiteral("ＭＳ Ｐゴシック"), 18, false});
    // A line of a 9 point font is a little more than 9 points (180 twips) high.
    EXPECT_GE(nine, 180);
    EXPECT_LE(nine, 300);
    // The tolerance is in twips and comes to less than three pixels.
    EXPECT_NEAR(eighteen, 2 * nine, 40);
}

TEST(PictureBox, KeepsItsDrawingWhenItGrows) {
    Picture p;
    p.box.fillRect(0, 0, 150, 150, kBlack);
    p.box.resize(200, 150);
    const QImage image = p.shown();
    EXPECT_EQ(image.size(), QSize(200, 150));
    EXPECT_EQ(At(image, 5, 5), QColor(Qt::black));
    // Pixel (150, 120) lies beyond the old 100 × 100 picture in both directions.
    EXPECT_EQ(At(image, 150, 120), QColor(Qt::white)) << "the new part shows the background";
}

TEST(PictureBox, SubstitutedWindowsFontIsAJapaneseGothic) {
    const QFont font = ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true});
    // QFontInfo tells the font really matched, while the QFont itself still carries the name that
    // was asked for. This needs the IPA fonts installed.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.25);
}

TEST(PictureBox, DrawingBeforeTheFirstShowUsesTheSizeItWasGiven) {
    // A hidden widget gets its resize event only when shown; drawing must not land in a pixmap of the
    // old size and be cut off.
    QWidget window;
    // The window is the parent and deletes the box. It is never shown, so the drawing below comes
    // before a resize event.
    auto* box = new PictureBox(kWhite, &window);
    box->setGeometry(0, 0, 300, 200);
    box->fillRect(4200, 2700, 4485, 2985, kBlack); // the bottom-right corner, pixels 280..299 × 180..199
    window.resize(300, 200);
    const QImage image = box->grab().toImage();
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_TRUE(IsDark(At(image, 290, 190)));
}

// A batch draws what the same calls draw one by one, a clear in it included, and the widget shows it
// once the batch ends.
TEST(PictureBox, ABatchDrawsWhatSingleCallsDraw) {
    // The same calls serve both pictures. The clear in the middle must wipe the red in a batch
    // too, and the later shapes overlap, so their order counts as well.
    auto draw = [](PictureBox& box) {
        box.fillRect(0, 0, 1500, 1500, kRed);
        box.clear(Colour{230, 180, 90});
        box.line(0, 300, 1500, 300, kNavy, 3);
        box.circle(750, 750, 225, kBlack, kWhite);
        box.circle(300, 1200, 150, kBlack, kBlack);
        box.text(100, 100, QStringLiteral("12"), kGothic, kBlack);
    };
    Picture single;
    draw(single.box);
    Picture batched;
    {
        // A batch lasts as long as its object. The inner one ends first, and the rectangle drawn
        // after it still belongs to the outer one.
        const SurfaceBatch outer(batched.box);
        {
            const SurfaceBatch inner(batched.box);
            draw(batched.box);
        }
        batched.box.fillRect(1200, 0, 1500, 300, kNavy);
    }
    single.box.fillRect(1200, 0, 1500, 300, kNavy);
    // Compares the whole images, so one differing pixel fails.
    EXPECT_EQ(batched.shown(), single.shown());
    // Inside the last rectangle, pixels 80 to 100 across and 0 to 20 down, which shows that
    // drawing after the inner batch is kept.
    EXPECT_EQ(At(batched.shown(), 95, 5), QColor(0, 0, 128));
}

// Lines across and down the picture cover the pixels a square-capped stroke of their width covers.
TEST(PictureBox, StraightLinesCoverThePixelsOfTheirStroke) {
    // Odd and even widths lie differently on the pixel grid, so both are tried.
    for (const int pen : {1, 2, 3, 4}) {
        Picture p;
        p.box.line(150, 300, 1200, 300, kNavy, pen); // pixels 10 to 80 on row 20
        p.box.line(900, 1350, 900, 600, kRed, pen);  // pixels 40 to 90 on column 60, drawn upwards
        QImage expected(100, 100, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            // An odd stroke is centred in a pixel, an even one on the edge between two. Width 1 at
            // 20.5 covers 20 to 21, which is row 20; width 2 at 20 covers 19 to 21, rows 19 and
            // 20. The square cap adds half the width at each end.
            const double shift = pen % 2 == 1 ? 0.5 : 0.0;
            painter.setPen(QPen(QColor(0, 0, 128), pen, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(10 + shift, 20 + shift), QPointF(80 + shift, 20 + shift));
            painter.setPen(QPen(QColor(Qt::red), pen, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(60 + shift, 90 + shift), QPointF(60 + shift, 40 + shift));
        }
        // Images of different formats never compare equal, so the grabbed one is converted first.
        EXPECT_EQ(p.shown().convertToFormat(QImage::Format_RGB32), expected) << pen;
    }
}
