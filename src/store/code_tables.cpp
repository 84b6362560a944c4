/*
 * Turns header codes into Japanese names and plain numbers by arithmetic on the code, without a
 * lookup table.
 */
#include "store/code_tables.h"

#include <array>

namespace rupora {
namespace {

QString fullWidthNumber(int n) {
    QString s;
    // Shifts ASCII digits to their full-width forms, so n must not be negative: a minus sign would
    // become some other character.
    for (QChar c : QString::number(n))
        s += QChar(0xFF10 + (c.unicode() - u'0'));
    return s;
}

} // namespace

QString HandicapName(qint64 code) {
    if (code == 1) return QStringLiteral("互先");
    if (code == 2) return QStringLiteral("先番または白番");
    if (code >= 3 && code <= 14) return fullWidthNumber(int(code) - 1) + QStringLiteral("子");
    return {};
}

QString KomiName(qint64 code) {
    if (code < 1 || code > 39) return {};
    if (code == 20) return QStringLiteral("コミなし");
    // Half points from the no-komi code: 19 is White's half point, 21 Black's.
    const int halves = code > 20 ? int(code) - 20 : 20 - int(code);
    // Code 31 gives 11 halves, so whole is 5 with a half left: コミ黒５目半. Code 17 gives 3 halves on
    // White's side: コミ白１目半.
    const QString side = code > 20 ? QStringLiteral("黒") : QStringLiteral("白");
    const int whole = halves / 2;
    const bool half = halves % 2 == 1;
    QString name = QStringLiteral("コミ") + side;
    if (whole == 0) return name + QStringLiteral("半目");
    name += fullWidthNumber(whole) + QStringLiteral("目");
    if (half) name += QStringLiteral("半");
    return name;
}

int handicapStones(qint64 code) {
    return code >= 3 && code <= 14 ? int(code) - 1 : 0;
}

double komiPoints(qint64 code) {
    // Has no range check; codes below 20 come out negative, 17 as -1.5.
    return (double(code) - 20.0) / 2.0;
}

} // namespace rupora
