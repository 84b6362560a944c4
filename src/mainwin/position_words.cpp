/*
 * Turns rows of a MoveTable into Japanese sentences, keeping nothing between calls and only
 * reading the tables. EntriesInWords picks the table and the range for the direction of the
 * change, RowsInWords turns that range into phrases, and the phrases are joined with "。".
 * RecordedInWords and PositionInWords instead search back from the given row, capped at kLastRow,
 * for the last placement with a number above zero.
 */
#include "mainwin/position_words.h"

#include <QStringList>
#include <algorithm>

#include "reply/reply_text.h"

namespace rupora {

namespace {

QString ColourName(QChar colour) {
    return colour == u'W' ? QStringLiteral("白") : QStringLiteral("黒");
}

// Begins with "。" because it is always added to a finished phrase.
QString NextMove(const MoveTable& table, int stoneNo) {
    return QStringLiteral("。次は %1 手目、%2の番")
        .arg(stoneNo)
        .arg(ColourName(colourOf(stoneNo, table.colourOffset)));
}

QString PointWords(const MoveRow& move) {
    return ColumnLabel(move.x) + u'・' + RowLabel(move.y);
}

QString PlacementWords(const MoveRow& move, int colourOffset) {
    return QStringLiteral("%1 手目 %2 %3")
        .arg(move.stoneNo)
        .arg(ColourName(colourOf(move.stoneNo, colourOffset)), PointWords(move));
}

// The rows (first, last] of `table`: placements one by one, the stones taken off by colour after them.
QStringList RowsInWords(const MoveTable& table, int first, int last, bool takenBack) {
    QStringList said;
    QStringList taken[2]; // black, white
    // Gathers taken stones until the next placement or the end of the range, so a move at row 8
    // with two white stones taken in rows 9 and 10 gives one phrase for the move, then one for
    // both stones.
    const auto flushTaken = [&] {
        for (int c = 0; c < 2; ++c) {
            if (taken[c].isEmpty()) continue;
            said += QStringLiteral("%1 %2 %3")
                        .arg(c == 0 ? QStringLiteral("黒") : QStringLiteral("白"), taken[c].join(u'、'),
                             takenBack ? QStringLiteral("を盤に戻しました") : QStringLiteral("を取りました"));
            taken[c].clear();
        }
    };
    for (int r = first + 1; r <= std::min(last, kLastRow); ++r) {
        const MoveRow& move = table[r];
        if (move.isTakingOff()) {
            taken[colourOf(move.stoneNo, table.colourOffset) == u'W' ? 1 : 0] += PointWords(move);
            continue;
        }
        if (!move.isPlacement()) continue;
        // Must run before this placement is added, or the stones taken by the previous move would
        // be said after this one.
        flushTaken();
        QString words = PlacementWords(move, table.colourOffset);
        if (takenBack)
            words += QStringLiteral(" を取り消しました");
        else if (const QString comment = move.text.trimmed(); !comment.isEmpty())
            words += u'、' + comment;
        said += words;
    }
    // No placement follows the last group, so it is added here.
    flushTaken();
    return said;
}

} // namespace

QString EntriesInWords(const MoveTable& before, int from, const MoveTable& after, int to) {
    // Going from row 12 to 10 reads rows 11 and 12 of `before`, in ascending order; equal rows
    // give an empty range and so an empty string.
    const QStringList said =
        to >= from ? RowsInWords(after, from, to, false) : RowsInWords(before, to, from, true);
    return said.join(u'。');
}

QString RecordedInWords(const MoveTable& table, int last) {
    // Taking-off rows at the end are passed over, so the number said is that of the move before
    // them.
    for (int r = std::min(last, kLastRow); r >= 1; --r)
        if (table[r].isPlacement() && table[r].stoneNo > 0)
            return QStringLiteral("%1 手目までを記録しました").arg(table[r].stoneNo);
    return QStringLiteral("記録しました");
}

QString PositionInWords(const MoveTable& table, int row) {
    for (int r = std::min(row, kLastRow); r >= 1; --r) {
        const MoveRow& move = table[r];
        if (!move.isPlacement() || move.stoneNo <= 0) continue;
        QString words = QStringLiteral("最後は %1 手目、%2 %3・%4")
                            .arg(move.stoneNo)
                            .arg(ColourName(move.colour), ColumnLabel(move.x), RowLabel(move.y));
        // Added after the arg() calls, so a "%1" typed in a comment stays as it is.
        if (const QString comment = move.text.trimmed(); !comment.isEmpty()) words += u'、' + comment;
        return words + NextMove(table, move.stoneNo + 1);
    }
    return QStringLiteral("まだ着手はありません") + NextMove(table, 1);
}

} // namespace rupora
