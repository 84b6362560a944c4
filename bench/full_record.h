#pragma once
// A full record for the benchmarks: 440 entries, stones on scattered empty points, and after every fifth
// placement the oldest stone still on the board taken off.
#include <QString>
#include <deque>

#include "store/board_array.h"
#include "store/field_reader.h"
#include "store/move_table.h"

namespace rupora::bench {

inline QString fullRecord() {
    QString text = u"2002/07/13, 0 , 1 , 31 ,黒\r\n"_qs;
    auto line = [&](int no, int x, int y) {
        text += u"07-13-2002,"_qs + numberText(no) + u',' + numberText(x) + u',' + numberText(y) + u',' +
                fixedWidth(u"右上星からのカカリ", kTextWidth) + u"\r\n"_qs;
    };
    BoardArray board;
    std::deque<std::pair<int, int>> standing;
    int point = 0, lastNo = 0;
    bool justTookOff = false;
    for (int entries = 0; entries < kLastRow; ++entries) {
        if (lastNo > 0 && lastNo % 5 == 0 && !justTookOff) {
            auto [x, y] = standing.front();
            standing.pop_front();
            line(board.at(x, y), x, y);
            board.set(x, y, kEmptyPoint);
            justTookOff = true;
            continue;
        }
        justTookOff = false;
        do
            point = (point + 7) % (kBoardSize * kBoardSize);
        while (board.hasStone(point % kBoardSize + 1, point / kBoardSize + 1));
        const int x = point % kBoardSize + 1, y = point / kBoardSize + 1;
        board.set(x, y, qint16(++lastNo));
        line(lastNo, x, y);
        standing.emplace_back(x, y);
    }
    return text;
}

} // namespace rupora::bench
