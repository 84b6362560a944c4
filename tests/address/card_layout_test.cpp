/*
 * Checks how a card layout of 16 places is turned into text, parsed back and kept in a file.
 * Parsing takes a base layout and changes a place only where its line can be read, so the tests
 * compare whole layouts to catch a change in a neighbouring place too. The bases are shifted
 * copies of the default table, which shows whether a value came from the text, the base or the
 * defaults. The file test needs its order: the path is read while nothing is there, then saved,
 * then read again.
 */
#include <gtest/gtest.h>

#include "address/card_layout.h"
#include "store/cp932.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

namespace rupora {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldPlace; a failed comparison then prints readable places.
inline void PrintTo(const FieldPlace& p, std::ostream* os) {
    *os << '{' << p.left << ", " << p.top << ", " << p.points << '}';
}
} // namespace rupora

namespace {

// Moves each place by the same amount and leaves the points alone: Shifted(7) starts with {2502,
// 687, 18} instead of {2495, 680, 18}.
CardLayout Shifted(int by) {
    CardLayout layout = DefaultCardLayout();
    for (FieldPlace& p : layout) {
        p.left += by;
        p.top += by;
    }
    return layout;
}

} // namespace

TEST(CardLayout, DefaultTableAndFileNames) {
    const CardLayout& d = DefaultCardLayout();
    // The index here is also the line index in the file: entry 7, {680, 2500, 13.5}, is written as
    // lines[7] in the next test.
    const std::array<FieldPlace, kPlaceCount> expected = {{
        {2495, 680, 18},
        {2892, 680, 18},
        {3289, 680, 18},
        {3742, 680, 18},
        {4111, 680, 18},
        {4479, 680, 18},
        {4848, 680, 18},
        {680, 2500, 13.5},
        {680, 2920, 13.5},
        {680, 3340, 13.5},
        {1425, 3960, 18},
        {1425, 4560, 18},
        {1425, 5700, 11.25},
        {1425, 6045, 11.25},
        {1425, 6390, 11.25},
        {1425, 6735, 11.25},
    }};
    EXPECT_EQ(d, expected);
    EXPECT_EQ(DefaultFieldSizes()[3].width, 330);
    EXPECT_EQ(DefaultFieldSizes()[10].height, 495);
    EXPECT_EQ(CardKinds(), (QStringList{u"エコー"_qs, u"官製"_qs, u"封筒"_qs, u"絵はがき"_qs, u"その他"_qs,
                                        u"縦書き"_qs}));
    // The six kinds have indexes 0 to 5, so -1 and 6 lie just outside on either side, and both
    // fall back to file 0.
    EXPECT_EQ(CardLayoutFileName(-1), u"TextPos0.dat"_qs) << "nothing chosen";
    EXPECT_EQ(CardLayoutFileName(1), u"TextPos1.dat"_qs);
    EXPECT_EQ(CardLayoutFileName(4), u"TextPos4.dat"_qs);
    EXPECT_EQ(CardLayoutFileName(6), u"TextPos0.dat"_qs) << "no such kind";
}

TEST(CardLayout, WrittenInTheNumberPrintForm) {
    const QString text = CardLayoutText(DefaultCardLayout());
    const QStringList lines = text.split(u"\r\n"_qs);
    ASSERT_EQ(lines.size(), 17) << "16 lines, each ended by CR LF";
    EXPECT_EQ(lines[0], u" 2495 , 680 , 18 "_qs);
    EXPECT_EQ(lines[7], u" 680 , 2500 , 13.5 "_qs);
    EXPECT_EQ(lines[15], u" 1425 , 6735 , 11.25 "_qs);
    EXPECT_EQ(lines[16], QString());
    CardLayout moved = DefaultCardLayout();
    // A minus sign takes the place of the leading blank, which negative values are needed to show.
    moved[8] = {-60, -1200, 9.25};
    EXPECT_EQ(CardLayoutText(moved).split(u"\r\n"_qs)[8], u"-60 ,-1200 , 9.25 "_qs);
    EXPECT_EQ(ParseCardLayout(CardLayoutText(moved), Shifted(7)), moved) << "reads back";
}

// Each case: the file's text, and what the layout holds after reading it over Shifted(7).
TEST(CardLayout, ReadingKeepsWhatCannotBeRead) {
    const CardLayout base = Shifted(7);
    struct Case {
        const char* name;
        QString text;
        std::vector<std::pair<int, FieldPlace>> changed; // the other places stay as in `base`
    };
    // A refused line still uses up its index: after "abc,2,9" the next line fills place 1, not 0.
    // Positions of -5670 and 16780 are kept, but one twip further the value jumps to the card's
    // edge, not to the limit: -5671 becomes 0 and 16781 becomes kCardHeight.
    const std::vector<Case> cases = {
        {"without blanks", u"100,200,12\r\n"_qs, {{0, {100, 200, 12}}}},
        {"with blanks and LF only",
         u"  100 ,  200 , 12.5 \n 1,2,3\n"_qs,
         {{0, {100, 200, 12.5}}, {1, {1, 2, 3}}}},
        {"fewer than 16 lines", u"1,2,9\r\n3,4,10\r\n"_qs, {{0, {1, 2, 9}}, {1, {3, 4, 10}}}},
        {"text in a number", u"abc,2,9\r\n3,4,10\r\n"_qs, {{1, {3, 4, 10}}}},
        {"two values only", u"1,2\r\n3,4,10\r\n"_qs, {{1, {3, 4, 10}}}},
        {"four values", u"1,2,3,4\r\n3,4,10\r\n"_qs, {{1, {3, 4, 10}}}},
        {"an empty line", u"\r\n3,4,10\r\n"_qs, {{1, {3, 4, 10}}}},
        {"far off the card",
         u"-99999,1000000000,18\r\n-5670,16780,18\r\n-5671,16781,18\r\n"_qs,
         {{0, {0, kCardHeight, 18}}, {1, {-5670, 16780, 18}}, {2, {0, kCardHeight, 18}}}},
        {"absurd sizes",
         u"1,2,1000000000\r\n1,2,-5\r\n1,2,0\r\n"_qs,
         {{0, {1, 2, kLargestPoints}}, {1, {1, 2, kSmallestPoints}}, {2, {1, 2, kSmallestPoints}}}},
        {"fractions of a twip", u"10.4,10.6,9\r\n"_qs, {{0, {10, 11, 9}}}},
        {"not a number at all", u"nan,inf,9\r\n"_qs, {}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardLayout expected = base;
        for (const auto& [i, place] : c.changed)
            expected[i] = place;
        EXPECT_EQ(ParseCardLayout(c.text, base), expected);
    }
    // A 17th line is not read.
    QString text = CardLayoutText(Shifted(1));
    text += u"1,1,1\r\n"_qs;
    EXPECT_EQ(ParseCardLayout(text, base), Shifted(1));
}

TEST(CardLayout, FilesMissingUnreadableAndRoundTrip) {
    test::TempHome home;
    const CardLayout base = Shifted(3);
    const QString path = home.file(u"TextPos2.dat"_qs);
    const CardLayoutFile missing = ReadCardLayout(path, base);
    EXPECT_EQ(missing.status, CardLayoutFile::Status::Missing);
    EXPECT_EQ(missing.layout, base);

    ASSERT_TRUE(SaveCardLayout(path, DefaultCardLayout()).ok());
    // Comparing bytes, not parsed layouts, also pins the encoding and the CR LF line ends.
    EXPECT_EQ(home.bytes(u"TextPos2.dat"_qs), encodeCp932(CardLayoutText(DefaultCardLayout())).value());
    const CardLayoutFile read = ReadCardLayout(path, base);
    EXPECT_EQ(read.status, CardLayoutFile::Status::Read);
    EXPECT_EQ(read.layout, DefaultCardLayout());

    // A folder in the file's place cannot be read.
    QDir(home.path()).mkdir(u"TextPos3.dat"_qs);
    // The path exists this time, so the status must differ from Missing, though the base comes
    // back in both cases.
    const CardLayoutFile unreadable = ReadCardLayout(home.file(u"TextPos3.dat"_qs), base);
    EXPECT_EQ(unreadable.status, CardLayoutFile::Status::Unreadable);
    EXPECT_EQ(unreadable.layout, base);
}
