#pragma once
// Positions written as ASCII art: one string per row from the top, 'X' black, 'O' white, '.' empty.
// Rows and columns not given are empty, so a corner can be drawn alone. The art of a whole grid is the
// picture of tests/support/board_picture.h.
#include <QString>
#include <QStringList>

#include "board/rules.h"
#include "support/board_picture.h"

namespace rupora::test {

inline StoneGrid gridFromArt(const QStringList& rows) {
    StoneGrid grid;
    for (int y = 1; y <= rows.size(); ++y)
        for (int x = 1; x <= rows[y - 1].size(); ++x) {
            const QChar c = rows[y - 1][x - 1];
            grid.set({x, y}, c == u'X'   ? StoneColour::Black
                             : c == u'O' ? StoneColour::White
                                         : StoneColour::None);
        }
    return grid;
}

inline QString artOf(const StoneGrid& grid) {
    return BoardPicture([&](int x, int y) {
        const StoneColour c = grid.at(x, y);
        return c == StoneColour::Black ? u'X' : c == StoneColour::White ? u'O' : u'.';
    });
}

} // namespace rupora::test
