#include <gtest/gtest.h>

#include "address/address_side.h"
#include "support/fakes.h"
#include "support/qt_print.h"

using namespace rupora;

namespace {

QString N(double v) {
    return RecordingSurface::n(v);
}
QString Text(double x, double y, const QString& t, const QString& font, double points) {
    return QStringLiteral("text %1 %2 \"%3\" %4 %5 0,0,0").arg(N(x), N(y), t, font, N(points));
}

AddressSide Side() {
    AddressSide side;
    side.fontName = u"ＭＳ 明朝"_qs;
    side.layout = DefaultCardLayout();
    side.postalBoxes = {u"1"_qs, u"0"_qs, u"2"_qs, u""_qs, u"0"_qs, u"0"_qs, u"4"_qs};
    side.addressFields = {u"東京都千代田区"_qs, u"丸の内1-1"_qs, u""_qs, u"山田太郎様"_qs, u""_qs,
                          u"大阪市北区"_qs,     u""_qs,          u""_qs, u"鈴木一郎"_qs};
    return side;
}

} // namespace

QString InBox(double leftMm, double topMm, double widthMm, double heightMm, const QString& t) {
    return QStringLiteral("textInBox %1 %2 %3 %4 \"%5\" ＭＳ 明朝 18 0,0,0")
        .arg(N(leftMm * 56.7), N(topMm * 56.7), N(widthMm * 56.7), N(heightMm * 56.7), t);
}

// Every field at its place on the card in its size, on paper as in a PDF; each postal-code digit in its
// box: Japan Post's boxes (the first 44.3 mm from the left edge and 12 mm from the top, 5.7 × 8.0 mm, gaps
// of 1.3, 1.3, 1.9 and 1.1 mm) less 0.8 mm inside their widest lines (0.6 mm, and 0.4 mm from the fourth
// on). Empty ones print nothing.
TEST(AddressSide, TextsAtTheirPlacesOnTheCard) {
    RecordingSurface page;
    DrawAddressSide(page, Side());
    const QString f = u"ＭＳ 明朝"_qs;
    const double in = 0.3 + 0.8, fineIn = 0.2 + 0.8;
    const QStringList expected = {
        InBox(44.3 + in, 12 + in, 5.7 - 2 * in, 8 - 2 * in, u"1"_qs),
        InBox(44.3 + 7.0 + in, 12 + in, 5.7 - 2 * in, 8 - 2 * in, u"0"_qs),
        InBox(44.3 + 14.0 + in, 12 + in, 5.7 - 2 * in, 8 - 2 * in, u"2"_qs),
        InBox(44.3 + 21.6 + 6.8 + fineIn, 12 + fineIn, 5.7 - 2 * fineIn, 8 - 2 * fineIn, u"0"_qs),
        InBox(44.3 + 21.6 + 13.6 + fineIn, 12 + fineIn, 5.7 - 2 * fineIn, 8 - 2 * fineIn, u"0"_qs),
        InBox(44.3 + 21.6 + 20.4 + fineIn, 12 + fineIn, 5.7 - 2 * fineIn, 8 - 2 * fineIn, u"4"_qs),
        Text(680, 2500, u"東京都千代田区"_qs, f, 13.5),
        Text(680, 2920, u"丸の内1-1"_qs, f, 13.5),
        Text(1425, 3960, u"山田太郎様"_qs, f, 18),
        Text(1425, 5700, u"大阪市北区"_qs, f, 11.25),
        Text(1425, 6735, u"鈴木一郎"_qs, f, 11.25),
    };
    ASSERT_EQ(page.calls.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].toStdString());
        const QStringList a = page.calls[i].split(u' '), b = expected[i].split(u' ');
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype w = 0; w < a.size(); ++w) {
            bool number = false;
            const double v = b[w].toDouble(&number);
            if (number)
                EXPECT_NEAR(a[w].toDouble(), v, 0.01);
            else
                EXPECT_EQ(a[w], b[w]);
        }
    }
}

// With frames, a box the layout moves takes its frame along, the character in the frame's middle; the
// places of the default layout's frames are measured on a rendered page (postal_frames_test).
TEST(AddressSide, AMovedBoxTakesItsFrameAlong) {
    AddressSide side = Side();
    side.postalFrames = true;
    RecordingSurface standard;
    DrawAddressSide(standard, side);
    side.layout[2].left += 100;
    side.layout[2].top -= 50;
    RecordingSurface moved;
    DrawAddressSide(moved, side);
    // Box 2: its character, then its four sides; the other boxes stay.
    ASSERT_EQ(moved.calls.size(), standard.calls.size());
    QStringList was, now;
    for (qsizetype i = 0; i < moved.calls.size(); ++i)
        if (moved.calls[i] != standard.calls[i]) {
            was << standard.calls[i];
            now << moved.calls[i];
        }
    ASSERT_EQ(now.size(), 1 + 4 + 1) << "the character, its four sides, and the hyphen's start";
    for (qsizetype i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(now[i].toStdString());
        const QStringList a = was[i].split(u' '), b = now[i].split(u' ');
        EXPECT_EQ(b[0], a[0]);
        EXPECT_NEAR(b[1].toDouble() - a[1].toDouble(), 100, 1e-6);
        // The hyphen stays at the height of the fourth box.
        EXPECT_NEAR(b[2].toDouble() - a[2].toDouble(), i < 5 ? -50 : 0, 1e-6);
    }
}
