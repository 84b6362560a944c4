// The fonts that stand in for the faces the program names, chosen from the families that can write
// Japanese: the IPA font of the same metrics first, then Noto CJK JP of the face's style, then what
// fontconfig gives for that style; and the card windows' font list.
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "platform/font_table.h"
#include "printing/print_fonts.h"
#include "support/fakes.h"

using namespace rupora;

namespace {

const FontFace& Face(const char16_t* name) {
    for (const FontFace& face : kFontFaces)
        if (QString::fromUtf16(face.face) == QString::fromUtf16(name)) return face;
    throw std::logic_error("no such face");
}

struct Case {
    const char16_t* face;
    QStringList japaneseFonts;
    QString fontconfigGives;
    QStringList standIns;
    const char* askedStyle; // the style fontconfig was asked for, nullptr when it was not asked
};

const QString kIpaP = u"IPAPGothic"_qs, kIpaG = u"IPAGothic"_qs, kIpaPM = u"IPAPMincho"_qs,
              kIpaM = u"IPAMincho"_qs, kSans = u"Noto Sans CJK JP"_qs, kSerif = u"Noto Serif CJK JP"_qs,
              kMono = u"Noto Sans Mono CJK JP"_qs;
const QStringList kBoth{kIpaP, kIpaG, kIpaPM, kIpaM, kSans, kSerif, kMono, u"Noto Sans CJK SC"_qs};
const QStringList kNoto{kSans, kSerif, kMono, u"Noto Sans CJK SC"_qs, u"Noto Serif CJK SC"_qs};

const Case kCases[] = {
    {u"ＭＳ Ｐゴシック", kBoth, {}, {kIpaP, kSans}, nullptr},
    {u"ＭＳ ゴシック", kBoth, {}, {kIpaG, kMono}, nullptr},
    {u"ＭＳ Ｐ明朝", kBoth, {}, {kIpaPM, kSerif}, nullptr},
    {u"ＭＳ 明朝", kBoth, {}, {kIpaM, kSerif}, nullptr},
    // A Japanese GNOME desktop: Mincho stays Mincho.
    {u"ＭＳ 明朝", kNoto, {}, {kSerif}, nullptr},
    {u"ＭＳ Ｐ明朝", kNoto, {}, {kSerif}, nullptr},
    {u"ＭＳ ゴシック", kNoto, {}, {kMono}, nullptr},
    {u"ＭＳ Ｐゴシック", kNoto, {}, {kSans}, nullptr},
    // Names as fontconfig spells them in another case.
    {u"ＭＳ 明朝", {u"ipamincho"_qs}, {}, {kIpaM}, nullptr},
    // Neither: fontconfig's Japanese font for the style.
    {u"ＭＳ 明朝",
     {u"VL Gothic"_qs, u"Sazanami Mincho"_qs},
     u"Sazanami Mincho"_qs,
     {u"Sazanami Mincho"_qs},
     "serif:lang=ja"},
    {u"ＭＳ ゴシック", {u"VL Gothic"_qs}, u"VL Gothic"_qs, {u"VL Gothic"_qs}, "monospace:lang=ja"},
    {u"ＭＳ Ｐゴシック", {u"VL PGothic"_qs}, u"VL PGothic"_qs, {u"VL PGothic"_qs}, "sans-serif:lang=ja"},
    // fontconfig's choice that cannot write Japanese is not taken.
    {u"ＭＳ Ｐ明朝", {u"Noto Sans CJK SC"_qs}, u"DejaVu Serif"_qs, {}, "serif:lang=ja"},
    // No Japanese font at all: fontconfig is not asked.
    {u"ＭＳ Ｐゴシック", {}, u"DejaVu Sans"_qs, {}, nullptr},
};

} // namespace

TEST(FontTable, StandInsInTheTablesOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(QString::fromUtf16(c.face).toStdString() + " among " +
                     c.japaneseFonts.join(u", ").toStdString());
        QStringList asked;
        const QStringList standIns = StandInsFor(Face(c.face), c.japaneseFonts, [&](const char* style) {
            asked << QString::fromLatin1(style);
            return c.fontconfigGives;
        });
        EXPECT_EQ(standIns, c.standIns);
        EXPECT_EQ(asked, c.askedStyle ? QStringList{QString::fromLatin1(c.askedStyle)} : QStringList{});
    }
}

// The card windows offer the fonts that can write Japanese: the faces the program names (through their
// stand-ins) and the system's Japanese fonts, not the Latin ones or the vertical-writing names.
TEST(FontTable, CardFontsWriteJapanese) {
    FakePrinter printer;
    printer.fonts = {u"C059"_qs,       u"DejaVu Sans"_qs, u"IPAMincho"_qs,
                     u"@IPAMincho"_qs, u"ＭＳ 明朝"_qs,   u"IPAPGothic"_qs};
    EXPECT_EQ(CardFontNames(printer), (QStringList{u"IPAMincho"_qs, u"ＭＳ 明朝"_qs, u"IPAPGothic"_qs}));
}

// A family that comes in the forms of several countries is offered in its Japanese forms only; a font of
// one form alone stays, whatever its name.
TEST(FontTable, CardFontsInJapaneseFormsOnly) {
    const QStringList fonts{u"Noto Sans CJK HK"_qs,  u"Noto Sans CJK JP"_qs, u"Noto Sans CJK KR"_qs,
                            u"Noto Sans CJK SC"_qs,  u"Noto Sans CJK TC"_qs, u"Noto Serif CJK SC"_qs,
                            u"Noto Serif CJK JP"_qs, u"UnBatang KR"_qs,      u"IPAPMincho"_qs};
    EXPECT_EQ(WithoutOtherCountriesForms(fonts), (QStringList{u"Noto Sans CJK JP"_qs, u"Noto Serif CJK JP"_qs,
                                                              u"UnBatang KR"_qs, u"IPAPMincho"_qs}));
}
