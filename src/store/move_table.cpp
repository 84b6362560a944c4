#include "store/move_table.h"

namespace rupora {

QString fixedWidth(QStringView value, int width) {
    QString s = value.left(width).toString();
    if (s.size() < width) s += QString(width - s.size(), u' ');
    return s;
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
