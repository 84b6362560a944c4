#include "mainwin/start_move.h"

#include <algorithm>

#include "store/typed_digits.h"

namespace rupora {

int StartMoveNumber(const QString& fieldText) {
    return TypedNumber(fieldText).value_or(0);
}

int HighestStartMove(const MoveTable& table) {
    for (int r = std::min<int>(table.lastSavedRow, kLastRow); r >= 1; --r)
        if (table[r].isPlacement()) return table[r].stoneNo;
    return 0;
}

} // namespace rupora
