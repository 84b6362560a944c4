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

// Ties the labels of the reply text to the reader: all 361 points must survive being written and
// read again.
TEST(TypedPoint, EveryPointAsTheReplyCardWritesItReadsBack) {
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
            EXPECT_EQ(Read(ColumnLabel(x) + QStringLiteral("・") + RowLabel(y)), (TypedPoint{x, y}))
                << x << "," << y;
}

// The refusals differ by how far reading gets. "四16" does not have the form of a point, "16十十" has
// a row that is no number, and "16-20" reads well but lies off the board. 二十 is refused as a row
// number, whereas 20 in digits is off the board.
TEST(TypedPoint, TextThatIsNoPointOrLiesOffTheBoard) {
    const struct {
        const char16_t* text;
        const char16_t* says;
    } cases[] = {
        {u"", u"座標として読めません"},
        {u"164", u"座標として読めません"},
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
