#pragma once
// The position in words, for assistive technology: the last move as the program describes it, and whose
// turn it is.
#include <QString>

#include "store/move_table.h"

namespace rupora {

// The board at `row` of `table`: "最後は 12 手目、黒 １６・四、右上隅小目。次は 13 手目、白の番" (the last
// placement's number, colour, point and its comment when it has one), or "まだ着手はありません。次は 1 手目、
// 黒の番". Handicap stones are not moves; in a handicap game White makes move 1.
QString PositionInWords(const MoveTable& table, int row);

} // namespace rupora
