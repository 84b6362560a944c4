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
