/*
 * Collects the stones taken off up to a given move row and words them for the list and for print.
 * FillCaptureList copies number and point out of the move table, so the text functions need just
 * the entry, and for print the colour offset.
 */
#include "review_print/capture_list.h"

#include <algorithm>

namespace rupora {
namespace {

const QString kHandicapStone = QStringLiteral("置石");

// " 4･16": a blank, the column, "･", the row.
QString PointText(const CaptureEntry& entry) {
    return QStringLiteral(" %1･%2").arg(entry.x).arg(entry.y); // ･ is the half-width U+FF65
}

} // namespace

std::vector<CaptureEntry> FillCaptureList(const MoveTable& moves, int currentRow) {
    std::vector<CaptureEntry> list;
    // Row 0 is left out; a current row of 0 or less gives an empty list, and one beyond kLastRow
    // stops there.
    for (int r = 1; r <= std::min(currentRow, kLastRow); ++r) {
        const MoveRow& row = moves[r];
        if (row.isTakingOff()) list.push_back({row.stoneNo, row.x, row.y});
    }
    return list;
}

QString CaptureListText(const CaptureEntry& entry) {
    // Padding to three digits makes stone 7 at 4, 16 read "007: 4･16".
    const QString number = entry.stoneNo <= 0
                               ? kHandicapStone
                               : QStringLiteral("%1").arg(entry.stoneNo, 3, 10, QLatin1Char('0'));
    return number + u':' + PointText(entry);
}

QString CapturePrintText(const CaptureEntry& entry, int colourOffset) {
    const bool black = colourOf(entry.stoneNo, colourOffset) == u'B';
    const QString number = entry.stoneNo <= 0 ? kHandicapStone : QString::number(entry.stoneNo);
    // PointText starts with a blank of its own, so two blanks follow the colon in print.
    return (black ? QStringLiteral("●") : QStringLiteral("○")) + number + QStringLiteral(": ") +
           PointText(entry);
}

} // namespace rupora
