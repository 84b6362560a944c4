/*
 * Finds move numbers by walking the move table backwards to the nearest placement, skipping other
 * entries: with stone 12 placed in one row and a taking-off in the next, both rows show 12.
 */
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

int ShownMoveNumber(const MoveTable& table, int row) {
    for (int r = std::min(row, kLastRow); r >= 1; --r)
        if (table[r].isPlacement()) return std::max<int>(table[r].stoneNo, 0);
    return 0;
}

QString ShownMoveText(const MoveTable& table, int row) {
    return QStringLiteral("%1 手目 / %2")
        .arg(ShownMoveNumber(table, row))
        .arg(std::max(HighestStartMove(table), 0));
}

} // namespace rupora
