// The position in words that the board gives assistive technology.
#include <gtest/gtest.h>

#include "mainwin/position_words.h"

using namespace rupora;

namespace {

// A placement of `stoneNo` at (x, y) with its comment; handicap stones have numbers of 0 and below.
MoveRow Placement(int stoneNo, int x, int y, QChar colour, const QString& comment = {}) {
    MoveRow row;
    row.kind = u'U';
    row.stoneNo = qint16(stoneNo);
    row.x = qint16(x);
    row.y = qint16(y);
    row.colour = colour;
    row.setText(comment);
    return row;
}

MoveRow TakingOff(int stoneNo, int x, int y) {
    MoveRow row;
    row.kind = u'T';
    row.stoneNo = qint16(stoneNo);
    row.x = qint16(x);
    row.y = qint16(y);
    return row;
}

} // namespace

TEST(PositionInWords, TheLastMoveAndWhoseTurn) {
    struct Case {
        const char* what;
        std::vector<MoveRow> rows; // rows 1, 2, …
        int offset;                // the table's colour offset (1 in a handicap game)
        int row;                   // the row the board shows
        const char16_t* expected;
    };
    const Case cases[] = {
        {"no move yet", {}, 0, 0, u"まだ着手はありません。次は 1 手目、黒の番"},
        {"two handicap stones: White begins",
         {Placement(-1, 16, 4, u'B'), Placement(0, 4, 16, u'B')},
         1,
         2,
         u"まだ着手はありません。次は 1 手目、白の番"},
        {"a move with its description",
         {Placement(1, 16, 4, u'B', u"右上隅小目"_qs)},
         0,
         1,
         u"最後は 1 手目、黒 １６・四、右上隅小目。次は 2 手目、白の番"},
        {"a stone taken off after the last move: the move is still the last",
         {Placement(1, 1, 2, u'B'), Placement(2, 1, 1, u'W'), Placement(3, 2, 1, u'B'), TakingOff(2, 1, 1)},
         0,
         4,
         u"最後は 3 手目、黒 ２・一。次は 4 手目、白の番"},
        {"stepped back to move 1 of 3 (review)",
         {Placement(1, 16, 4, u'B', u"右上隅小目"_qs), Placement(2, 4, 16, u'W'), Placement(3, 17, 16, u'B')},
         0,
         1,
         u"最後は 1 手目、黒 １６・四、右上隅小目。次は 2 手目、白の番"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTable table;
        table.colourOffset = qint16(c.offset);
        for (size_t i = 0; i < c.rows.size(); ++i)
            table[int(i) + 1] = c.rows[i];
        EXPECT_EQ(PositionInWords(table, c.row), QString::fromUtf16(c.expected));
    }
}

// What a press on the board did, said as it happens: the stone placed with its description, the stones
// it took off by colour, an entry taken back (read from the table before the press), a save.
TEST(EntriesInWords, WhatAPressDid) {
    const std::vector<MoveRow> shown = {Placement(1, 3, 4, u'B'), Placement(2, 4, 4, u'W'),
                                        Placement(3, 5, 4, u'B'), Placement(4, 4, 6, u'W')};
    std::vector<MoveRow> capture = shown;
    capture.push_back(Placement(5, 4, 3, u'B'));
    std::vector<MoveRow> taking = shown;
    taking.push_back(Placement(5, 4, 5, u'B', u"2の下"_qs));
    taking.push_back(TakingOff(2, 4, 4));
    std::vector<MoveRow> two = shown;
    two.push_back(Placement(5, 4, 5, u'B'));
    two.push_back(TakingOff(2, 4, 4));
    two.push_back(TakingOff(4, 4, 6));
    struct Case {
        const char* what;
        std::vector<MoveRow> before, after;
        int from, to;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"nothing changed (a click refused)", shown, shown, 4, 4, u""},
        {"a stone placed", shown, capture, 4, 5, u"5 手目 黒 ４・三"},
        {"a stone that takes one off", shown, taking, 4, 6,
         u"5 手目 黒 ４・五、2の下。白 ４・四 を取りました"},
        {"two stones taken off", shown, two, 4, 7, u"5 手目 黒 ４・五。白 ４・四、４・六 を取りました"},
        {"the last stone taken back", capture, shown, 5, 4, u"5 手目 黒 ４・三 を取り消しました"},
        {"a capture taken back", taking, shown, 6, 4,
         u"5 手目 黒 ４・五 を取り消しました。白 ４・四 を盤に戻しました"},
    };
    const auto tableOf = [](const std::vector<MoveRow>& rows) {
        MoveTable table;
        for (size_t i = 0; i < rows.size(); ++i)
            table[int(i) + 1] = rows[i];
        return table;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EntriesInWords(tableOf(c.before), c.from, tableOf(c.after), c.to),
                  QString::fromUtf16(c.expected));
    }
    EXPECT_EQ(RecordedInWords(tableOf(taking), 6), u"5 手目までを記録しました"_qs);
    EXPECT_EQ(RecordedInWords(MoveTable(), 0), u"記録しました"_qs);
}
