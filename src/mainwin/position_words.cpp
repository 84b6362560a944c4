/*
 * Builds one sentence from the last numbered placement at or above a row and the turn that follows
 * it.
 */
#include "mainwin/position_words.h"

#include <algorithm>

#include "reply/reply_text.h"

namespace rupora {

namespace {

// Anything other than 'W' is named black.
QString ColourName(QChar colour) {
    return colour == u'W' ? QStringLiteral("白") : QStringLiteral("黒");
}

// The colour is computed from the stone number and the table's colour offset, not by swapping the
// last colour.
QString NextMove(const MoveTable& table, int stoneNo) {
    return QStringLiteral("。次は %1 手目、%2の番")
        .arg(stoneNo)
        .arg(ColourName(colourOf(stoneNo, table.colourOffset)));
}

} // namespace

// Walks upwards from the row, skipping rows that are not placements or have no positive stone
// number. A row of 0 or less skips the loop and reports no moves; one beyond the table starts at
// kLastRow.
QString PositionInWords(const MoveTable& table, int row) {
    for (int r = std::min(row, kLastRow); r >= 1; --r) {
        const MoveRow& move = table[r];
        if (!move.isPlacement() || move.stoneNo <= 0) continue;
        QString words = QStringLiteral("最後は %1 手目、%2 %3・%4")
                            .arg(move.stoneNo)
                            .arg(ColourName(move.colour), ColumnLabel(move.x), RowLabel(move.y));
        // Appended rather than passed through arg(), so a percent sign in the comment stays as
        // typed.
        if (const QString comment = move.text.trimmed(); !comment.isEmpty()) words += u'、' + comment;
        return words + NextMove(table, move.stoneNo + 1);
    }
    return QStringLiteral("まだ着手はありません") + NextMove(table, 1);
}

} // namespace rupora
