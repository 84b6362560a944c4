/*
 * Puts numbered stones on a board and compares the texts that describe one of them: its relations
 * to stones nearby, then the name of its point. Both coordinates run from 1, x to the right and y
 * downwards, as (1, 1) being left of (2, 1) shows. DescribeMove reads the neighbours from the
 * board, so they have to be set before the call.
 */
#include "reply/describe_move.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace rupora;

namespace {

struct Stone {
    int x, y, number;
};

QStringList describe(std::initializer_list<Stone> others, Stone move) {
    BoardArray board;
    for (const Stone& s : others)
        board.set(s.x, s.y, qint16(s.number));
    board.set(move.x, move.y, qint16(move.number));
    return DescribeMove(board, move.x, move.y);
}

} // namespace

TEST(DescribeMove, Relations) {
    struct Case {
        const char* what;
        std::vector<Stone> others;
        Stone move;
        QStringList expected;
    };
    // The results follow the order of the offsets tried, not the order of the stones: 8 comes
    // before 7 although 7 is placed first. The limit of four applies to relations alone, so 天元
    // still follows four of them while stone 5 at (11, 11) is dropped. Numbers 0 and -1 both read
    // as 置石.
    const Case cases[] = {
        {"first line: offsets off the board are skipped", {{2, 1, 5}}, {1, 1, 6}, {u"5の左"_qs}},
        {"only four relations, in table order",
         {{11, 10, 1}, {10, 11, 2}, {9, 10, 3}, {10, 9, 4}, {11, 11, 5}},
         {10, 10, 6},
         {u"1の左"_qs, u"2の上"_qs, u"3の右"_qs, u"4の下"_qs, u"天元"_qs}},
        {"handicap stone", {{9, 4, 0}}, {10, 4, 1}, {u"置石の右"_qs, u"上辺星"_qs}},
        {"handicap stone knight's move", {{6, 6, -1}}, {4, 5, 2}, {u"置石の左上ケイマ"_qs, u"左上隅高目"_qs}},
        {"nothing near and no named point", {{1, 19, 3}}, {8, 2, 4}, {}},
        {"5-5 point has no position text", {}, {5, 5, 1}, {}},
        {"jump then corner", {{16, 14, 20}}, {16, 16, 21}, {u"20の下一間"_qs, u"右下隅星"_qs}},
        {"large knight and three-space jump",
         {{12, 4, 7}, {16, 8, 8}},
         {16, 4, 9},
         {u"8の上三間"_qs, u"7の右三間"_qs, u"右上隅星"_qs}},
        {"three-digit numbers", {{4, 14, 123}}, {5, 17, 124}, {u"123の右下大ケイマ"_qs, u"左下隅目ﾊｽﾞｼ"_qs}},
    };
    for (const Case& c : cases) {
        BoardArray board;
        for (const Stone& s : c.others)
            board.set(s.x, s.y, qint16(s.number));
        board.set(c.move.x, c.move.y, qint16(c.move.number));
        EXPECT_EQ(DescribeMove(board, c.move.x, c.move.y), c.expected) << c.what;
    }
}

TEST(DescribeMove, PositionTexts) {
    struct Case {
        int x, y;
        QString text;
    };
    // Corner names go by the distance from the nearer edges, 20 - x on the right: (15, 4) is 5 and
    // 4 away, hence 高目.
    const Case cases[] = {
        {16, 10, u"右辺星"_qs},     {17, 9, u"右辺星の右上"_qs}, {10, 10, u"天元"_qs},
        {9, 11, u"天元の左下"_qs},  {10, 4, u"上辺星"_qs},       {11, 3, u"上辺星の右上"_qs},
        {3, 10, u"左辺星の左"_qs},  {10, 17, u"下辺星の下"_qs},  {17, 3, u"右上隅三々"_qs},
        {16, 3, u"右上隅小目"_qs},  {4, 16, u"左下隅星"_qs},     {3, 5, u"左上隅目ﾊｽﾞｼ"_qs},
        {15, 4, u"右上隅高目"_qs},  {5, 5, QString()},           {15, 15, QString()},
        {17, 17, u"右下隅三々"_qs}, {1, 1, QString()},           {12, 12, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionText(c.x, c.y), c.text) << c.x << "," << c.y;
}

TEST(DescribeMove, AStoneCountsOnlyWhileItsPointHoldsIt) {
    BoardArray board;
    board.set(7, 2, 3);
    board.set(7, 2, kEmptyPoint); // taken off
    board.set(8, 2, 4);
    // The point to the left was emptied, so no 3の右 may come out; the next check proves that a
    // stone there would give it.
    EXPECT_EQ(DescribeMove(board, 8, 2), QStringList());
    EXPECT_EQ(describe({{7, 2, 3}}, {8, 2, 4}), QStringList{u"3の右"_qs});
}
