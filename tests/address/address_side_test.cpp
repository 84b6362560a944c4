#include <gtest/gtest.h>

#include "address/address_side.h"
#include "platform/fakes.h"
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

// Every character and field at its place on the card in its size, on paper as in a PDF; empty ones print
// nothing.
TEST(AddressSide, TextsAtTheirPlacesOnTheCard) {
    {
        const double shift = 0;
        RecordingSurface page;
        DrawAddressSide(page, Side());
        const QString f = u"ＭＳ 明朝"_qs;
        const QStringList expected = {
            Text(2495 - shift, 680 - shift, u"1"_qs, f, 18),
            Text(2892 - shift, 680 - shift, u"0"_qs, f, 18),
            Text(3289 - shift, 680 - shift, u"2"_qs, f, 18),
            Text(4111 - shift, 680 - shift, u"0"_qs, f, 18),
            Text(4479 - shift, 680 - shift, u"0"_qs, f, 18),
            Text(4848 - shift, 680 - shift, u"4"_qs, f, 18),
            Text(1425 - shift, 2580 - shift, u"東京都千代田区"_qs, f, 14.25),
            Text(1425 - shift, 2880 - shift, u"丸の内1-1"_qs, f, 14.25),
            Text(1425 - shift, 3720 - shift, u"山田太郎様"_qs, f, 18),
            Text(2160 - shift, 5220 - shift, u"大阪市北区"_qs, f, 11.25),
            Text(2160 - shift, 6120 - shift, u"鈴木一郎"_qs, f, 11.25),
        };
        EXPECT_EQ(page.calls, expected);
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
