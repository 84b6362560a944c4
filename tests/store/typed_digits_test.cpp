/*
 * Checks a table of typed texts against two functions: one gives the number, the other tells
 * whether the text may still become one.
 */
#include <gtest/gtest.h>

#include "store/typed_digits.h"

using namespace rupora;

namespace {

// The two results differ for an empty text or a lone minus sign: there is no number yet, but
// typing may go on.
struct Typed {
    QString text;
    std::optional<int> number;
    bool beingTyped;
};

TEST(TypedNumber, FullWidthFormsAreTheSameNumbers) {
    const Typed cases[] = {
        {u"12"_qs, 12, true},
        {u"１２"_qs, 12, true},
        {u"１2"_qs, 12, true},
        {u" ３ "_qs, 3, true},
        {u"　７　"_qs, 7, true},
        {u"-2"_qs, -2, true},
        {u"－２"_qs, -2, true},
        {u"−2"_qs, -2, true},
        {u""_qs, std::nullopt, true},
        {u"-"_qs, std::nullopt, true},
        {u"－"_qs, std::nullopt, true},
        {u"二"_qs, std::nullopt, false},
        {u"ab"_qs, std::nullopt, false},
        {u"1a"_qs, std::nullopt, false},
        {u"1 2"_qs, std::nullopt, false},
        {u"--1"_qs, std::nullopt, false},
        {u"1-"_qs, std::nullopt, false},
        {u"+1"_qs, std::nullopt, false},
        {u"٣"_qs, std::nullopt, false}, // Arabic-Indic three
        {u"1234567890"_qs, std::nullopt, false},
    };
    // Ten digits are refused although 1234567890 would fit a 32-bit int.
    for (const Typed& c : cases) {
        EXPECT_EQ(TypedNumber(c.text), c.number) << c.text.toStdString();
        EXPECT_EQ(IsNumberBeingTyped(c.text), c.beingTyped) << c.text.toStdString();
    }
    EXPECT_EQ(HalfWidthNumberText(u"〒１００－０００１"_qs), u"〒100-0001"_qs);
}

} // namespace
