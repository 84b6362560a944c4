// The capture list of the print screen: which rows it takes, the list entry, and the printed line.
#include <gtest/gtest.h>

#include "review_print/capture_list.h"
#include "store/record_file.h"
#include "support/qt_print.h"

using namespace rupora;

namespace rupora {
inline void PrintTo(const CaptureEntry& e, std::ostream* os) {
    *os << '{' << e.stoneNo << ", " << e.x << ", " << e.y << '}';
}
} // namespace rupora

namespace {

// A handicap game (colour offset 1): handicap stones −1 and 0, then moves, some stones taken off.
const QString kRecord = u"2024/01/05,-2 , 2 , 33 ,黒\r\n"
                        "01-10-2024,-1 , 4 , 4 ,\r\n"
                        "01-10-2024, 0 , 16 , 16 ,\r\n"
                        "01-10-2024, 1 , 3 , 4 ,\r\n"
                        "01-10-2024, 2 , 5 , 4 ,\r\n"
                        "01-10-2024, 3 , 4 , 5 ,\r\n"
                        "01-10-2024, 4 , 4 , 3 ,\r\n"
                        "01-10-2024,-1 , 4 , 4 ,\r\n"
                        "01-10-2024, 5 , 3 , 3 ,\r\n"
                        "01-10-2024, 1 , 3 , 4 ,\r\n"_qs;

TEST(CaptureList, TakesTheTakingOffRowsUpToTheCurrentRowInOrder) {
    MoveTable moves;
    ASSERT_TRUE(ParseRecord(kRecord, moves, 0, false).whole);
    struct Case {
        int currentRow;
        std::vector<CaptureEntry> expected;
    };
    const Case cases[] = {
        {0, {}},
        {6, {}},
        {7, {{-1, 4, 4}}},
        {8, {{-1, 4, 4}}},
        {9, {{-1, 4, 4}, {1, 3, 4}}},
        {440, {{-1, 4, 4}, {1, 3, 4}}},
        {10000, {{-1, 4, 4}, {1, 3, 4}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillCaptureList(moves, c.currentRow), c.expected) << "current row " << c.currentRow;
}

TEST(CaptureList, EntryAndPrintedLine) {
    struct Case {
        CaptureEntry entry;
        int colourOffset;
        const char16_t* listText;
        const char16_t* printed;
    };
    const Case cases[] = {
        {{12, 4, 16}, 0, u"012: 4･16", u"○12:  4･16"},
        {{12, 4, 16}, 1, u"012: 4･16", u"●12:  4･16"},
        {{7, 3, 3}, 0, u"007: 3･3", u"●7:  3･3"},
        {{7, 3, 3}, 1, u"007: 3･3", u"○7:  3･3"},
        {{100, 19, 1}, 0, u"100: 19･1", u"○100:  19･1"},
        {{440, 1, 19}, 1, u"440: 1･19", u"●440:  1･19"},
        // A handicap stone has no move number: named, and black whatever the offset.
        {{0, 16, 16}, 1, u"置石: 16･16", u"●置石:  16･16"},
        {{-3, 4, 4}, 1, u"置石: 4･4", u"●置石:  4･4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureListText(c.entry), QString::fromUtf16(c.listText));
        EXPECT_EQ(CapturePrintText(c.entry, c.colourOffset), QString::fromUtf16(c.printed));
    }
}

} // namespace
