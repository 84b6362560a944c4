#pragma once
// Phrases that say where a move lies: beside a stone already on the board ("12の右一間") or on a named
// point ("右上隅小目"). The main window offers them in its phrase list and takes the first as the move's
// comment.
#include <QStringList>

#include "store/board_array.h"

namespace rupora {

constexpr int kMaxRelations = 4;

// The phrases for a move at (x, y), the new stone already in `board`: up to four relations to stones
// within the 36 neighbour offsets, in table order, then the position text when there is one.
QStringList DescribeMove(const BoardArray& board, int x, int y);

// The named point the move lies on or next to ("天元の左下", "右上隅三々"); empty when none.
QString PositionText(int x, int y);

} // namespace rupora
