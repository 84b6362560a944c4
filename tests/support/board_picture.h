#pragma once
// A board as a picture of 19 lines of 19 characters, x from the left and y from the top: 'X' a black
// stone, 'O' a white stone, '.' an empty point. Lines end with '\n'; blanks around a picture's lines are
// left out when it is read, so that a picture can be written indented in a raw string.
#include <QString>
#include <QStringList>

#include "store/board_array.h"
#include "store/move_table.h"

namespace rupora::test {

// The picture of what `point(x, y)` says lies on each point: 'X', 'O' or '.'. Every test that shows a
// board as text makes it here, from a board array, a grid of colours or a printed image.
template <typename PointCharacter> QString BoardPicture(const PointCharacter& point) {
    QString text;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x)
            text += QChar(point(x, y));
        text += u'\n';
    }
    return text;
}

// The picture of `board`, each stone in its colour by `colourOffset` (colourOf).
inline QString BoardToText(const BoardArray& board, int colourOffset) {
    return BoardPicture([&](int x, int y) {
        if (!board.hasStone(x, y)) return u'.';
        return colourOf(board.at(x, y), colourOffset) == u'W' ? u'O' : u'X';
    });
}

// A board holding the stones of `picture`, numbered in reading order so that each has its colour in an
// even game (black odd, white even). A picture that is not 19 lines of 19 of the three characters gives
// nothing.
inline std::optional<BoardArray> BoardFromText(const QString& picture) {
    QStringList lines;
    for (const QString& line : picture.split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    if (lines.size() != kBoardSize) return std::nullopt;
    BoardArray board;
    qint16 black = 1, white = 2;
    for (int y = 1; y <= kBoardSize; ++y) {
        const QString& line = lines[y - 1];
        if (line.size() != kBoardSize) return std::nullopt;
        for (int x = 1; x <= kBoardSize; ++x) {
            const QChar c = line[x - 1];
            if (c == u'X') {
                board.set(x, y, black);
                black += 2;
            } else if (c == u'O') {
                board.set(x, y, white);
                white += 2;
            } else if (c != u'.') {
                return std::nullopt;
            }
        }
    }
    return board;
}

} // namespace rupora::test
