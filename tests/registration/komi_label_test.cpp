/*
 * Checks ShortKomiName against a table: codes 1 to 39 give colour and amount, 20 gives コミなし, and 0
 * and 40 give an empty string.
 */
#include "registration/komi_label.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

TEST(ShortKomiName, WithoutTheLeadingKomiExceptNoKomi) {
    const std::pair<int, const char16_t*> cases[] = {
        {1, u"白９目半"},  {19, u"白半目"},   {20, u"コミなし"}, {21, u"黒半目"},
        {31, u"黒５目半"}, {39, u"黒９目半"}, {0, u""},          {40, u""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(ShortKomiName(code), QString::fromUtf16(name)) << code;
}
