#pragma once
// Positions written as ASCII art: one string per row from the top, 'X' black, 'O' white, '.' empty.
// Rows and columns not given are empty, so a corner can be drawn alone.
#include <QString>
#include <QStringList>

#include "board/rules.h"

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
    QString art;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const StoneColour c = grid.at(x, y);
            art += c == StoneColour::Black ? u'X' : c == StoneColour::White ? u'O' : u'.';
        }
        art += u'\n';
    }
    return art;
}

} // namespace rupora::test
