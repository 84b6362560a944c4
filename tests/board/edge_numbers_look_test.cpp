// The left number strip drawn on the screen in the fonts the program uses: every kanji lies inside the
// strip, and the two kanji of rows 11 to 19 ("十" above a digit) keep a blank pixel row between them.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "board/fake_board_host.h"
#include "board/main_board.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"
#include "support/fakes.h"

using namespace rupora;

namespace {

const QSize kStripPixels(Px(255), Px(8595)); // Picture2

// Draws each text alone on a navy strip of its own, as the screen would, so that the ink of one kanji
// can be told from that of the next.
class EachTextAlone : public Surface {
public:
    struct Drawn {
        QString text;
        QRectF metricsBox; // pixels: where the font says its ink lies
        QImage image;
    };
    std::vector<Drawn> drawn;

    void clear(Colour) override {}
    void fillRect(double, double, double, double, Colour) override {}
    void line(double, double, double, double, Colour, int) override {}
    void circle(double, double, double, Colour, std::optional<Colour>) override {}
    double textHeight(const SurfaceFont& font) const override {
        const QImage device(1, 1, QImage::Format_RGB32);
        return PainterSurface::screenTextHeight(font, &device);
    }
    void text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) override {
        QImage image(kStripPixels, QImage::Format_RGB32);
        image.fill(ToQColor(kNavy));
        {
            QPainter painter(&image);
            PainterSurface(painter, PainterSurface::Kind::Screen).text(x, y, text, font, colour);
        }
        const QFontMetricsF metrics(ToQFont(font), &image);
        const QRectF box = metrics.tightBoundingRect(text).translated(x / kTwipsPerPixel,
                                                                      y / kTwipsPerPixel + metrics.ascent());
        drawn.push_back({text, box, image});
    }
};

// The rows of `image` that hold ink: pixels clearly lighter than the navy ground.
std::vector<int> InkRows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 80) {
                rows.push_back(y);
                break;
            }
    return rows;
}

} // namespace

TEST(LeftStripLook, EveryKanjiLiesInsideTheStripAndTheTwoOfARowDoNotTouch) {
    SettingsValues settings;
    settings.ShowBoardNumbers = 1;
    RecordingSurface picture1, picture6;
    EachTextAlone picture2;
    test::FakeBoardHost host;
    MainBoard board(host, settings, picture1, picture6, picture2);
    host.board = &board;
    board.VerticalFigureDraw();

    ASSERT_EQ(picture2.drawn.size(), 28u);
    const QRectF strip(QPointF(0, 0), QSizeF(kStripPixels));
    for (const auto& d : picture2.drawn) {
        SCOPED_TRACE(d.text.toStdString());
        EXPECT_TRUE(strip.contains(d.metricsBox)) << "nothing of it is cut off by the strip";
        EXPECT_FALSE(InkRows(d.image).empty()) << "it shows";
    }
    for (int row = 11; row <= 19; ++row) {
        const auto& ten = picture2.drawn[size_t(10 + 2 * (row - 11))];
        const auto& digit = picture2.drawn[size_t(11 + 2 * (row - 11))];
        SCOPED_TRACE(row);
        ASSERT_EQ(ten.text, u"十"_qs);
        const std::vector<int> tenRows = InkRows(ten.image), digitRows = InkRows(digit.image);
        ASSERT_FALSE(tenRows.empty());
        ASSERT_FALSE(digitRows.empty());
        EXPECT_GE(digitRows.front() - tenRows.back(), 2) << "a blank pixel row between the two kanji";
        EXPECT_LT(ten.metricsBox.bottom(), digit.metricsBox.top()) << "by the font's measure too";
    }
}
