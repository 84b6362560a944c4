/*
 * Pins down how FieldReader cuts text into values, how it reports line ends, and how numbers pass
 * between text and integers. allValues drains a reader through next() until it gives nullopt, so
 * that whole lists can be compared. The later reader tests step by hand, since they look at the
 * reader between two reads or at the outcome of a single read.
 */
#include "store/field_reader.h"
#include "support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace rupora;

namespace {
QStringList allValues(const QString& text) {
    FieldReader r(text);
    QStringList out;
    while (auto v = r.next())
        out << *v;
    return out;
}
} // namespace

TEST(FieldReader, ReadsValuesAcrossCommasAndEveryKindOfLineEnd) {
    struct Case {
        QString text;
        QStringList values;
    };
    // A comma at the very end still opens one more value, so "a," gives two, while a last line of
    // blanks opens none. Blanks are trimmed outside quotes and kept inside them.
    const Case cases[] = {
        {u"a,b\r\nc\nd\re"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}},
        {u"  lead,trail   \r\n"_qs, {u"lead"_qs, u"trail"_qs}},
        {u"a,,b"_qs, {u"a"_qs, u""_qs, u"b"_qs}},
        {u"a\r\n\r\nb"_qs, {u"a"_qs, u""_qs, u"b"_qs}},
        {u"a,"_qs, {u"a"_qs, u""_qs}},
        {u"\"x, y\" ignored,next"_qs, {u"x, y"_qs, u"next"_qs}},
        {u"  \"  padded  \"\r\nz"_qs, {u"  padded  "_qs, u"z"_qs}},
        {u"\"open to the end"_qs, {u"open to the end"_qs}},
        {u"inner \"quote\" kept"_qs, {u"inner \"quote\" kept"_qs}},
        {u"\t tab\t"_qs, {u"tab"_qs}},
        {u""_qs, {}},
        {u"a\r\n   \r\n"_qs, {u"a"_qs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allValues(c.text), c.values) << c.text.toStdString();
}

TEST(FieldReader, TellsWhetherAValueEndedItsLine) {
    FieldReader r(u"a,b\r\nc"_qs);
    r.next();
    EXPECT_FALSE(r.lastEndedLine());
    r.next();
    EXPECT_TRUE(r.lastEndedLine());
    r.next();
    // "c" has no line end behind it, yet the end of the text counts as one.
    EXPECT_TRUE(r.lastEndedLine());
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.next(), std::nullopt);
}

TEST(FieldReader, ReadsNumbersThatFitAndRejectsTheRest) {
    // A rejected field is used up too: after 32768 gives nullopt the next call reads "abc", so
    // eight calls match the eight fields.
    FieldReader r(u" 20 ,-5 , 32767 , 32768 ,abc, ,+7,1e3"_qs);
    EXPECT_EQ(r.nextNumber<qint16>(), 20);
    EXPECT_EQ(r.nextNumber<qint16>(), -5);
    EXPECT_EQ(r.nextNumber<qint16>(), 32767);
    EXPECT_EQ(r.nextNumber<qint16>(), std::nullopt) << "too large for 16 bits";
    EXPECT_EQ(r.nextNumber<qint16>(), std::nullopt);
    EXPECT_EQ(r.nextNumber<qint16>(), std::nullopt) << "empty";
    EXPECT_EQ(r.nextNumber<qint16>(), 7);
    EXPECT_EQ(r.nextNumber<qint16>(), std::nullopt);
    EXPECT_EQ(parseNumber(u"99999999999999999999"), std::nullopt);
}

TEST(NumberText, SpaceOrMinusDigitsSpace) {
    EXPECT_EQ(numberText(20), u" 20 "_qs);
    EXPECT_EQ(numberText(-5), u"-5 "_qs);
    EXPECT_EQ(numberText(0), u" 0 "_qs);
    EXPECT_EQ(numberText(16777215), u" 16777215 "_qs);
}
