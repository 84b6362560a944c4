#pragma once
// Small games for the SGF tests: records as text (tests/support/record_builder.h), read into move tables,
// and replayed onto a board.
#include <QString>
#include <vector>

#include "board/rules.h"
#include "store/field_reader.h"
#include "store/move_table.h"
#include "store/record_file.h"
#include "support/record_builder.h"

namespace rupora::test {

// A record: header with the handicap code (the offset follows from it), komi code and user colour.
inline QString recordText(int handicapCode, int komiCode, const QString& colour,
                          const std::vector<Entry>& entries) {
    const int offset = handicapCode >= 3 ? 1 - handicapCode : 0;
    return HeaderLine(offset, handicapCode, komiCode, colour) + EntryLines(entries);
}

inline MoveTable tableOf(const QString& record) {
    MoveTable table;
    ParseRecord(record, table, -1, true);
    return table;
}

// The position after every row of the table, as the board array holds it.
inline StoneGrid finalPosition(const MoveTable& table) {
    BoardArray board;
    for (int r = 1; r <= table.lastSavedRow; ++r) {
        const MoveRow& row = table[r];
        if (row.isPlacement()) board.set(row.x, row.y, row.stoneNo);
        if (row.isTakingOff() && board.at(row.x, row.y) == row.stoneNo) board.set(row.x, row.y, kEmptyPoint);
    }
    return GridOf(board, table.colourOffset);
}

// Even game, komi 6.5, the user black: two captures, one of two stones, and comments to escape.
inline QString evenGameWithCaptures() {
    return recordText(1, 33, QStringLiteral("黒"),
                      {{1, 16, 4, QStringLiteral("右上の星")},
                       {2, 1, 1},
                       {3, 2, 1, QStringLiteral("括弧] と \\ 記号")},
                       {4, 4, 4},
                       {5, 1, 2, QStringLiteral("アタリ，取り")},
                       {2, 1, 1},
                       {6, 1, 3},
                       {7, 2, 3},
                       {8, 1, 4},
                       {9, 2, 4},
                       {10, 4, 16},
                       {11, 1, 5, QStringLiteral("二子取り")},
                       {6, 1, 3},
                       {8, 1, 4},
                       {12, 16, 16}});
}

// Two-stone handicap, no komi, the user white: White's stone 1 and the handicap stone 0 are captured.
inline QString handicapGameWithCaptures() {
    return recordText(3, 20, QStringLiteral("白"),
                      {{-1, 16, 4},
                       {0, 4, 16},
                       {1, 1, 1},
                       {2, 2, 1},
                       {3, 3, 16},
                       {4, 1, 2},
                       {1, 1, 1},
                       {5, 5, 16},
                       {6, 17, 17},
                       {7, 4, 15},
                       {8, 16, 10},
                       {9, 4, 17, QStringLiteral("置石を取る")},
                       {0, 4, 16}});
}

// Even game, no captures, a comment of the full 30 characters.
inline QString quietGame() {
    return recordText(
        2, 31, QStringLiteral("黒"),
        {{1, 17, 4, QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十")},
         {2, 4, 16},
         {3, 16, 17},
         {4, 4, 3},
         {5, 10, 10}});
}

} // namespace rupora::test
