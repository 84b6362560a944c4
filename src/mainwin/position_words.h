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

// What a press on the board did, for a screen reader to say: with the current row moved from `from` to
// `to`, the rows after `from` of `after` as entered ("7 手目 黒 ４・五、4の…。白 ４・四 を取りました"), or,
// when `to` lies before `from`, the rows after `to` of `before` as taken back ("7 手目 黒 ４・五 を取り消し
// ました"). Empty when the row stayed.
QString EntriesInWords(const MoveTable& before, int from, const MoveTable& after, int to);

// A save of the rows up to `last`: "7 手目までを記録しました".
QString RecordedInWords(const MoveTable& table, int last);

} // namespace rupora
