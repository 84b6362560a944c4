#include "store/line_merge.h"

#include <gtest/gtest.h>

using namespace rupora;

namespace {

QStringList Lines(const char* text) {
    return QString::fromUtf8(text).split(u'|');
}

} // namespace

// Lines are written "a|b|c". Each case: what both sides started from, the text being edited, the file as
// the other writer left it, and the merged text.
TEST(MergeAddedLines, KeepsEveryLineOfBothSides) {
    struct Case {
        const char* what;
        const char* base;
        const char* mine;
        const char* theirs;
        const char* merged;
        const char* added;
    };
    const Case cases[] = {
        {"a line appended, nothing edited", "a|b|", "a|b|", "a|b|N|", "a|b|N|", "N"},
        {"a line appended, a line edited", "a|b|", "A|b|", "a|b|N|", "A|b|N|", "N"},
        {"appended on both sides", "a|b|", "a|b|X|", "a|b|N|", "a|b|N|X|", "N"},
        {"put on top, the older lines cut off", "n|||a|b|c||", "n||x|a|b|c||", "N||n|||a|b||",
         "N||n||x|a|b|c||", "N|"},
        {"the line it followed removed here", "a|b|c|", "a|c|", "a|b|N|c|", "a|N|c|", "N"},
        {"every line it followed removed here", "a|b|", "X|", "a|b|N|", "N|X|", "N"},
        {"the other side removed a line", "a|b|c|", "a|b|c|X|", "a|c|", "a|b|c|X|", ""},
        {"the other side changed a line", "a|b|c|", "a|b|", "a|B|c|", "a|B|b|", "B"},
        {"the same line twice", "a||a|", "a||a|", "a||a||a|", "a||a||a|", "a|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MergedLines merged = MergeAddedLines(Lines(c.base), Lines(c.mine), Lines(c.theirs));
        EXPECT_EQ(merged.lines.join(u'|'), QString::fromUtf8(c.merged));
        EXPECT_EQ(merged.added.join(u'|'), QString::fromUtf8(c.added));
    }
}

// A long log with lines added at its end merges without comparing every pair of lines.
TEST(MergeAddedLines, LongFileWithLinesAddedAtTheEnd) {
    QStringList base;
    for (int i = 0; i < 20000; ++i)
        base << QString::number(i);
    QStringList mine = base;
    mine[5] = QStringLiteral("edited");
    mine[19000] = QStringLiteral("edited too");
    const QStringList theirs = base + QStringList{QStringLiteral("new")};
    const MergedLines merged = MergeAddedLines(base, mine, theirs);
    EXPECT_EQ(merged.lines, mine + QStringList{QStringLiteral("new")});
}
