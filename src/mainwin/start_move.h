#pragma once
// The move number typed into the start field of the review and print panels ("手から").
#include <QString>

#include "store/move_table.h"

namespace rupora {

// The value of the field: its number, 0 when it holds none.
int StartMoveNumber(const QString& fieldText);

// The highest number the field may hold: the stone number of the last saved placement (0 when the game
// has none). A larger number is replaced by it, so that the field always names a move of the game, in a
// handicap game and after captures too.
int HighestStartMove(const MoveTable& table);

// The number of the move the board shows at `row`: the stone number of the last placement at or before
// it; 0 before the first move (handicap stones carry no move number).
int ShownMoveNumber(const MoveTable& table, int row);

// The review panel's line while stepping: "12 手目 / 80", the move shown and the game's last move.
QString ShownMoveText(const MoveTable& table, int row);

} // namespace rupora
