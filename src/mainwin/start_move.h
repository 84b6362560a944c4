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

} // namespace rupora
