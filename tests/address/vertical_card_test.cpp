// The vertical card ("縦書き"): its own kind and layout file, each field a column down from its place with
// one character to an em square, punctuation set as vertical type sets it; the kinds written across keep
// their drawing.
#include <gtest/gtest.h>

#include "address/address_side.h"
#include "address/vertical_text.h"
#include "support/fakes.h"
#include "support/qt_print.h"

using namespace rupora;

namespace {

QString Column(double cx, double y, const QString& ch, double points, bool turned = false) {
    return QStringLiteral("column %1 %2 \"%3\" ＭＳ 明朝 %4 0,0,0%5")
        .arg(RecordingSurface::n(cx), RecordingSurface::n(y), ch, RecordingSurface::n(points),
             turned ? u" turned"_qs : QString());
}

} // namespace

TEST(VerticalCard, IsAKindOfItsOwnWithItsOwnLayoutFile) {
    ASSERT_EQ(CardKinds().size(), kVerticalCardKind + 1);
    EXPECT_EQ(CardKinds()[kVerticalCardKind], u"縦書き"_qs);
    EXPECT_EQ(CardLayoutFileName(kVerticalCardKind), u"TextPos5.dat"_qs);
    const CardLayout& v = DefaultVerticalLayout();
    const CardLayout& across = DefaultCardLayout();
    for (int i = 0; i < kPostalBoxCount; ++i)
        EXPECT_EQ(v[i], across[i]) << "the postal-code boxes as before: " << i;
    // The address at the right, the name down the middle, the sender at the lower left.
    for (int i : {0, 1, 2})
        EXPECT_GT(v[kPostalBoxCount + i].left, kCardWidth * 2 / 3) << i;
    const FieldPlace& name = v[kPostalBoxCount + 3];
    EXPECT_NEAR(name.left + name.points * 10, kCardWidth / 2.0, 20);
    EXPECT_GT(name.points, v[kPostalBoxCount].points);
    for (int i : {5, 6, 7, 8}) {
        EXPECT_LT(v[kPostalBoxCount + i].left + v[kPostalBoxCount + i].points * 20, kCardWidth / 3) << i;
        EXPECT_GT(v[kPostalBoxCount + i].top, kCardHeight / 2) << i;
    }
    // Its file reads back as the others do.
    EXPECT_EQ(ParseCardLayout(CardLayoutText(v), across), v);
}

TEST(VerticalCard, PunctuationIsSetAsVerticalTypeSetsIt) {
    const struct {
        char16_t c;
        ColumnSetting setting;
    } cases[] = {
        {u'山', ColumnSetting::Upright},    {u'１', ColumnSetting::Upright},
        {u'1', ColumnSetting::Upright},     {u'三', ColumnSetting::Upright},
        {u'ー', ColumnSetting::Turned},     {u'－', ColumnSetting::Turned},
        {u'-', ColumnSetting::Turned},      {u'～', ColumnSetting::Turned},
        {u'「', ColumnSetting::Turned},     {u'」', ColumnSetting::Turned},
        {u'（', ColumnSetting::Turned},     {u'、', ColumnSetting::UpperRight},
        {u'。', ColumnSetting::UpperRight}, {u'っ', ColumnSetting::SmallKana},
        {u'　', ColumnSetting::Blank},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnSettingOf(QChar(c.c)), c.setting) << QString(QChar(c.c)).toStdString();
}

// One character to an em square down the column, centred across it; the long vowel mark turned, the full
// stop at the square's upper right, a blank leaving its square.
TEST(VerticalCard, AFieldIsAColumnDownFromItsPlace) {
    AddressSide side;
    side.fontName = u"ＭＳ 明朝"_qs;
    side.layout = DefaultVerticalLayout();
    side.vertical = true;
    side.postalBoxes = {u"1"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs};
    side.addressFields[0] = u"ルー　ム。"_qs;
    side.addressFields[3] = u"山田様"_qs;
    RecordingSurface page;
    DrawAddressSide(page, side);
    const double em0 = 14.25 * 20, cx0 = 4875 + em0 / 2;
    const double em3 = 24 * 20, cx3 = 2595 + em3 / 2;
    const QStringList expected = {
        u"textInBox 2574.18 742.77 198.45 328.86 \"1\" ＭＳ 明朝 18 0,0,0"_qs, // in its box, as on every card
        Column(cx0, 1420, u"ル"_qs, 14.25),
        Column(cx0, 1420 + em0, u"ー"_qs, 14.25, true),
        Column(cx0, 1420 + 3 * em0, u"ム"_qs, 14.25),
        Column(cx0 + 0.55 * em0, 1420 + 4 * em0 - 0.55 * em0, u"。"_qs, 14.25),
        Column(cx3, 1900, u"山"_qs, 24),
        Column(cx3, 1900 + em3, u"田"_qs, 24),
        Column(cx3, 1900 + 2 * em3, u"様"_qs, 24),
    };
    EXPECT_EQ(page.calls, expected);
    EXPECT_EQ(ColumnLength(side.addressFields[3], 24), 3 * em3);

    side.vertical = false;
    RecordingSurface across;
    DrawAddressSide(across, side);
    EXPECT_EQ(across.calls[1], u"text 4875 1420 \"ルー　ム。\" ＭＳ 明朝 14.25 0,0,0"_qs)
        << "the same places written across";
}
