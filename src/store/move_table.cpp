#include "store/move_table.h"

namespace rupora {

QString fixedWidth(QStringView value, int width) {
    const QStringView kept = value.left(width);
    QString s;
    s.reserve(width);
    s.append(kept.data(), kept.size());
    s.resize(width, u' ');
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
    rows.fill(MoveRow{});
    lastSavedRow = 0;
    colourOffset = 0;
    numberFlags.clear();
    readWhole = true;
    readStopped = false;
}

} // namespace rupora
