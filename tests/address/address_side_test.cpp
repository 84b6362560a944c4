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
QString RedLine(double x1, double y1, double x2, double y2) {
    return QStringLiteral("line %1 %2 %3 %4 255,0,0 pen 3").arg(N(x1), N(y1), N(x2), N(y2));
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

// Every character and field at (left − shift, top − shift) in its size; empty ones print nothing.
TEST(AddressSide, TextsAtTheirPlacesMovedByTheShift) {
    for (double shift : {170.1, 0.0}) {
        SCOPED_TRACE(shift);
        RecordingSurface page;
        DrawAddressSide(page, Side(), shift);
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

// With boxes: a red frame of 340.2 × 481.95 whose corner stands 5 twips per point up and left of the
// character, around every box (empty ones too), and the hyphen 243.81 below the fourth frame's top, 85.05
// long to its left.
TEST(AddressSide, RedFramesAndTheHyphen) {
    AddressSide side = Side();
    side.postalFrames = true;
    side.layout[5].points = 10;
    side.layout[3].left = -20;
    RecordingSurface page;
    DrawAddressSide(page, side, 170.1);
    QStringList frames;
    for (const QString& call : page.calls)
        if (call.startsWith(u"line"_qs)) frames << call;
    ASSERT_EQ(frames.size(), 7 * 4 + 1);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const FieldPlace& p = side.layout[i];
        const double l = p.left - 170.1 - 5 * p.points, t = p.top - 170.1 - 5 * p.points;
        const double r = l + 340.2, b = t + 481.95;
        const int first = i * 4 + (i > 3 ? 1 : 0);
        EXPECT_EQ(frames.mid(first, 4), (QStringList{RedLine(l, t, r, t), RedLine(r, t, r, b),
                                                     RedLine(r, b, l, b), RedLine(l, b, l, t)}));
        if (i == 3) EXPECT_EQ(frames[first + 4], RedLine(l, t + 243.81, l - 85.05, t + 243.81));
    }
    // The numbers of box 3: left −20 − 170.1 − 90 = −280.1, top 680 − 170.1 − 90 = 419.9.
    EXPECT_EQ(frames[12], RedLine(-280.1, 419.9, 60.1, 419.9));
    // The frame is drawn after the character of its box.
    EXPECT_TRUE(page.calls[0].startsWith(u"text"_qs));
    EXPECT_TRUE(page.calls[1].startsWith(u"line"_qs));
}
