// The comment of a move: its field, the comma, the terms, characters that cannot be stored.
#include <gtest/gtest.h>

#include "mainwin/comment_text.h"

using namespace rupora;

namespace {

// The field is always 30 characters wide, counted in characters and not bytes: 右上星 gets 27 spaces,
// and 31 × あ loses its last. A line break becomes one space, so that the comment stays on its
// record line.
TEST(CommentField, CutOrFilledToThirtyWithCommasKeptFullWidth) {
    struct Case {
        QString box, field;
    };
    const Case cases[] = {
        {u"右上星"_qs, u"右上星"_qs + QString(27, u' ')},
        {u"12の右一間,アタリ"_qs, u"12の右一間，アタリ"_qs + QString(20, u' ')},
        {u"ツケ，ハネ"_qs, u"ツケ，ハネ"_qs + QString(25, u' ')},
        {QString(31, u'あ'), QString(30, u'あ')},
        {u"一行目\n二行目"_qs, u"一行目 二行目"_qs + QString(23, u' ')},
        {QString(), QString(30, u' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        const QString field = CommentField(c.box);
        EXPECT_EQ(field, c.field);
        EXPECT_FALSE(field.contains(u',')) << "a comma would split the record line";
    }
}

// The ideographic commas ､ and 、 do not count as commas, so the ､ that WithTerm puts between terms
// is not reported.
TEST(CommentText, CommasOfBothWidthsAreFound) {
    EXPECT_TRUE(HasComma(u"a,b"));
    EXPECT_TRUE(HasComma(u"ツケ，ハネ"));
    EXPECT_FALSE(HasComma(u"ツケ､ハネ、ノビ"));
    EXPECT_FALSE(HasComma(u""));
}

// The separator is added only when there is text before it; a first term stands alone.
TEST(CommentText, TermIsJoinedWithTheHalfWidthIdeographicComma) {
    EXPECT_EQ(WithTerm(u"右上星", u"取り"), u"右上星､取り"_qs);
    EXPECT_EQ(WithTerm(u"", u"取り"), u"取り"_qs);
    EXPECT_EQ(WithTerm(u"a､b", u"c"), u"a､b､c"_qs);
}

TEST(CommentText, FirstCommentThatCannotBeStoredInTheRowsLookedAt) {
    MoveTable table;
    table[2].setText(u"ツケ"_qs);
    table[3].setText(u"よい手😀"_qs);
    table[5].setText(u"é"_qs);
    // Both ends of the range are looked at, and the lowest bad row is reported: row 3 here,
    // although row 5 is bad too. The emoji takes two UTF-16 units and must come back whole.
    const auto bad = FindUnstorableComment(table, 1, 5);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->row, 3);
    EXPECT_EQ(bad->character, u"😀"_qs);
    EXPECT_FALSE(FindUnstorableComment(table, 4, 4));
    EXPECT_EQ(FindUnstorableComment(table, 4, 9)->row, 5);
    // A first row after the last is an empty range and finds nothing, even with bad comments
    // elsewhere in the table.
    EXPECT_FALSE(FindUnstorableComment(table, 6, 5)) << "nothing new";
    table[4].setText(u"〜"_qs); // what input methods type for the wave dash; it is stored as ～
    EXPECT_FALSE(FindUnstorableComment(table, 4, 4));
}

} // namespace
