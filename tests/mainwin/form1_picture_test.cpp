// The board picture after a real game is read and shown: what a person sees, checked pixel by pixel.
// The picture is also written to rupora_board.png in the temporary folder (or $RUPORA_PICTURE_DIR) to be
// looked at.
#include <QDir>
#include <QImage>
#include <cmath>

#include "form1_fixture.h"

using namespace rupora;
using rupora::test::FixtureText;
using rupora::test::Form1Test;

namespace {

const QColor kBoard(230, 180, 90);

class Picture : public Form1Test {
protected:
    QImage image;

    void SetUp() override {
        // Stone numbers on, board colour RGB(230, 180, 90).
        home.writeBytes(
            u"NetoraSet.dat"_qs,
            " 0 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 230 , 180 , 90 \r\n 5944550 \r\n 20 \r\n 20 \r\n");
        writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        image = form->Picture1->pixmap().toImage();
        const QString folder = qEnvironmentVariable("RUPORA_PICTURE_DIR", QDir::tempPath());
        image.save(folder + u"/rupora_board.png"_qs);
    }
    // The picture position of point (x, y) in pixels, unrounded.
    static QPointF centre(int x, int y) {
        return {((x - 10) * 450 + 4297) / 15.0, ((y - 10) * 450 + 4297) / 15.0};
    }
    // The pixel that covers picture position p.
    QColor at(QPointF p) const { return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y()))); }
    static bool dark(QColor c) { return c.lightness() < 100; }
    static bool light(QColor c) { return c.lightness() > 155; }
    bool isWhiteStone(int s) const { return s > 0 && (s + form->board().moves().colourOffset) % 2 == 0; }
};

TEST_F(Picture, StonesAreCentredOnTheirPoints) {
    int stones = 0;
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            const qint16 s = form->board().board().at(x, y);
            if (s == kEmptyPoint) continue;
            ++stones;
            const QColor fill = isWhiteStone(s) ? QColor(Qt::white) : QColor(Qt::black);
            const QPointF c = centre(x, y);
            SCOPED_TRACE(testing::Message() << "stone " << s << " at " << x << "," << y);
            // Inside the disc, clear of the number (which a three-digit number spreads to ±12 across).
            for (QPointF d : {QPointF(10, -8), QPointF(-10, -8), QPointF(0, -12), QPointF(0, 12)})
                EXPECT_EQ(at(c + d), fill) << d.x() << "," << d.y();
            // Outside the disc, between the lines: the board.
            for (QPointF d : {QPointF(13, 13), QPointF(-13, 13), QPointF(13, -13), QPointF(-13, -13)})
                EXPECT_EQ(at(c + d), kBoard) << d.x() << "," << d.y();
        }
    EXPECT_GT(stones, 100);
}

TEST_F(Picture, NumbersAreCentredOnTheirStones) {
    int numbered = 0;
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            const qint16 s = form->board().board().at(x, y);
            if (s == kEmptyPoint || s < 1) continue;
            const bool white = isWhiteStone(s);
            const QPointF c = centre(x, y);
            // The pixels of the number: dark on a white stone, light on a black one, inside the disc.
            QRectF box;
            for (int dx = -12; dx <= 12; ++dx)
                for (int dy = -12; dy <= 12; ++dy) {
                    if (dx * dx + dy * dy > 12 * 12) continue;
                    const QPointF p = c + QPointF(dx, dy);
                    const QColor colour = at(p);
                    if (white ? dark(colour) : light(colour))
                        box |= QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1);
                }
            SCOPED_TRACE(testing::Message() << "stone " << s << " at " << x << "," << y);
            ASSERT_FALSE(box.isEmpty());
            // The text starts at a fixed distance left of the centre, by the number of digits; the
            // font's own widths (its leading space among them) leave it up to 3 pixels off.
            EXPECT_NEAR(box.center().x(), c.x(), 3.0);
            EXPECT_NEAR(box.center().y(), c.y(), 3.0);
            ++numbered;
        }
    EXPECT_GT(numbered, 100);
}

TEST_F(Picture, PointsOfStonesTakenOffShowTheBoardAgain) {
    // The handicap stone on the star point (4, 4) and white 48 and black 96 on (5, 5) were taken off.
    ASSERT_EQ(form->board().board().at(4, 4), kEmptyPoint);
    ASSERT_EQ(form->board().board().at(5, 5), kEmptyPoint);
    const QPointF star = centre(4, 4);
    EXPECT_TRUE(dark(at(star))) << "the star point";
    EXPECT_TRUE(dark(at(star + QPointF(1, 1))));
    for (QPointF c : {star, centre(5, 5)}) {
        for (QPointF d : {QPointF(10, 0), QPointF(-10, 0), QPointF(0, 10), QPointF(0, -10)})
            EXPECT_TRUE(dark(at(c + d))) << "grid line " << d.x() << "," << d.y();
        for (QPointF d : {QPointF(6, 6), QPointF(-6, 6), QPointF(6, -6), QPointF(-6, -6), QPointF(12, 8)})
            EXPECT_EQ(at(c + d), kBoard) << d.x() << "," << d.y();
    }
    const QPointF plain = centre(5, 5);
    EXPECT_EQ(at(plain + QPointF(3, 3)), kBoard) << "no star point where there is none";
}

TEST_F(Picture, LastMoveCarriesTheRedMarkAndOnlyIt) {
    const QPointF last = centre(12, 5); // black 126
    EXPECT_EQ(at(last + QPointF(0, 8)), QColor(255, 0, 0));
    EXPECT_EQ(at(last + QPointF(-6, 9)), QColor(255, 0, 0));
    int red = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            red += image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_LE(red, 16 * 5) << "one mark";
    EXPECT_GE(red, 12 * 3);
}

} // namespace
