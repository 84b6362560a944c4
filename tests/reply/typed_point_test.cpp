// Points typed as postcards write them, and the texts that are no point.
#include "reply/typed_point.h"

#include <gtest/gtest.h>

#include "reply/reply_text.h"

using namespace rupora;

namespace {

// ReadTypedPoint gives either a point or a refusal. This keeps the point and turns a refusal into
// nullopt, so the cases can compare with a plain TypedPoint.
std::optional<TypedPoint> Read(const QString& text) {
    const auto read = ReadTypedPoint(text);
    if (const auto* point = std::get_if<TypedPoint>(&read)) return *point;
    return std::nullopt;
}

// Gives an empty string when the text was read as a point, so looking for a message in it then
// fails.
QString Refusal(const QString& text) {
    const auto read = ReadTypedPoint(text);
    const auto* refusal = std::get_if<TypedPointRefusal>(&read);
    return refusal ? refusal->message : QString();
}

} // namespace

// The column comes first, in half-width or full-width digits; the row may be digits or kanji. A
// separator can be left out only before a kanji row, which itself shows where the column ends:
// "16四" is a point, "164" is refused below.
TEST(TypedPoint, NotationsOfTheCards) {
    const struct {
        const char16_t* text;
        TypedPoint point;
    } cases[] = {
        {u"16四", {16, 4}},     {u"１６・四", {16, 4}}, {u"16-4", {16, 4}},    {u"16 4", {16, 4}},
        {u"１６－４", {16, 4}}, {u"１６　４", {16, 4}}, {u" 3十七 ", {3, 17}}, {u"1一", {1, 1}},
        {u"19十九", {19, 19}},  {u"10・十", {10, 10}},  {u"４,１１", {4, 11}}, {u"4、十一", {4, 11}},
        {u"16.4", {16, 4}},     {u"１６･四", {16, 4}}, // the half-width middle dot
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromUtf16(c.text)), c.point) << QString::fromUtf16(c.text).toStdString();
}

// What an input method makes of a point typed with it on: "4-3" comes as "４ー３" (the long vowel mark), a
// blank as the full-width one, a hyphen as any of the dashes the desktops' input methods and keyboards give.
TEST(TypedPoint, WhatTheInputMethodsMakeOfATypedPoint) {
    const struct {
        const char16_t* text;
        TypedPoint point;
    } cases[] = {
        {u"４ー３", {4, 3}},        // ー U+30FC, Mozc and Anthy in hiragana mode
        {u"４－３", {4, 3}},        // － U+FF0D, full-width alphanumeric mode
        {u"４‐３", {4, 3}},         // ‐ U+2010
        {u"4‑3", {4, 3}},           // U+2011, the non-breaking hyphen
        {u"4ｰ3", {4, 3}},           // ｰ U+FF70, half-width katakana mode
        {u"16−4", {16, 4}},         // − U+2212, the minus sign
        {u"16–4", {16, 4}},         // – U+2013
        {u"１６―４", {16, 4}},      // ― U+2015
        {u"４　３", {4, 3}},        // a full-width blank
        {u"１６　　４", {16, 4}},   // two of them
        {u"　１６　四　", {16, 4}}, // around the point and between column and row
        {u"１６ー四", {16, 4}},     // ー before a kanji row
        {u"１６・十六", {16, 16}},  // a row of two kanji
        {u"１６，４", {16, 4}},     // the full-width comma
        {u"１６．４", {16, 4}},     // the full-width full stop
        {u"16\t4", {16, 4}},        // a tab pasted from a table
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromUtf16(c.text)), c.point) << QString::fromUtf16(c.text).toStdString();
}

// Ties the labels of the reply text to the reader: all 361 points must survive being written and
// read again.
TEST(TypedPoint, EveryPointAsTheReplyCardWritesItReadsBack) {
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
            EXPECT_EQ(Read(ColumnLabel(x) + QStringLiteral("・") + RowLabel(y)), (TypedPoint{x, y}))
                << x << "," << y;
}

// Every point in every form the help text names (16四, １６・四, 16-4, 16 4, １６－４), its digits half- or
// full-width, each separator as the keyboards and input methods give it.
TEST(TypedPoint, EveryPointInEveryWrittenForm) {
    const QStringList separators = {u"・"_qs, u"･"_qs, u"-"_qs, u"－"_qs,
                                    u"ー"_qs, u"‐"_qs, u" "_qs, u"　"_qs};
    QStringList misread;
    const auto expect = [&](const QString& text, TypedPoint point) {
        if (Read(text) != point) misread << text;
    };
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            const TypedPoint point{x, y};
            for (const QString& column : {QString::number(x), ColumnLabel(x)}) {
                expect(column + RowLabel(y), point);
                for (const QString& between : separators) {
                    expect(column + between + RowLabel(y), point);
                    expect(column + between + QString::number(y), point);
                    expect(column + between + ColumnLabel(y), point);
                }
            }
        }
    EXPECT_EQ(misread.size(), 0) << misread.mid(0, 40).join(u"  "_qs).toStdString();
}

TEST(TypedPoint, TextThatIsNoPointOrLiesOffTheBoard) {
    const struct {
        const char16_t* text;
        const char16_t* says;
    } cases[] = {
        {u"", u"座標として読めません"},
        {u"164", u"座標として読めません"},
        // "4 3" typed with the input method on, its space taken by the conversion
        {u"４３", u"間を「-」か「・」で区切ってください"},
        {u"1111", u"間を「-」か「・」で区切ってください"},
        {u"四16", u"座標として読めません"},
        {u"abc", u"座標として読めません"},
        {u"16", u"座標として読めません"},
        {u"16四五", u"行の数として読めません"},
        {u"16二十", u"行の数として読めません"},
        {u"16十十", u"行の数として読めません"},
        {u"20四", u"盤の外"},
        {u"0-4", u"盤の外"},
        {u"16-20", u"盤の外"},
        {u"１６－０", u"盤の外"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_FALSE(Read(text).has_value()) << text.toStdString();
        EXPECT_TRUE(Refusal(text).contains(QString::fromUtf16(c.says)))
            << text.toStdString() << ": " << Refusal(text).toStdString();
    }
}
