#include "store/move_table.h"

#include <algorithm>

namespace rupora {

QString fixedWidth(QStringView value, int width) {
    const QStringView kept = value.left(width);
    // Most rows of a record have neither a date nor a comment: they share one blank text.
    if (std::all_of(kept.begin(), kept.end(), [](QChar c) { return c == u' '; })) {
        if (width == kDateWidth) return blankDate();
        if (width == kTextWidth) return blankText();
    }
    QString s(width, Qt::Uninitialized);
    QChar* out = s.data();
    std::fill(std::copy(kept.begin(), kept.end(), out), out + width, QChar(u' '));
    return s;
}

const QString& blankDate() {
    static const QString blank(kDateWidth, u' ');
    return blank;
}

const QString& blankText() {
    static const QString blank(kTextWidth, u' ');
    return blank;
}

QChar colourOf(int stoneNo, int colourOffset) {
    return stoneNo > 0 && (stoneNo + colourOffset) % 2 == 0 ? u'W' : u'B';
}

void MoveTable::clear() {
    // Only rows that differ from an empty one are reset: a table is cleared before every record read, and
    // assigning all 441 rows' strings anew cost more than reading a short record (the overview reads
    // thousands). An empty row's strings share the blank ones, so the test needs no comparison of text.
    const QString& date = blankDate();
    const QString& text = blankText();
    for (MoveRow& row : rows) {
        const bool empty = row.date.isSharedWith(date) && row.text.isSharedWith(text) && row.stoneNo == 0 &&
                           row.x == 0 && row.y == 0 && row.kind == u' ' && row.colour == u' ';
        if (!empty) row = MoveRow{};
    }
    lastSavedRow = 0;
    colourOffset = 0;
    numberFlags.clear();
    readWhole = true;
    readStopped = false;
}

} // namespace rupora
