#include "mainwin/start_move.h"

#include <algorithm>

namespace rupora {

int StartMoveNumber(const QString& fieldText) {
    bool ok = false;
    const int n = fieldText.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int HighestStartMove(const MoveTable& table) {
    for (int r = std::min<int>(table.lastSavedRow, kLastRow); r >= 1; --r)
        if (table[r].isPlacement()) return table[r].stoneNo;
    return 0;
}

} // namespace rupora
