/*
 * Brings typed numbers to ASCII form first, then checks and converts them, so full-width and ASCII
 * input share one set of rules.
 */
#include "store/typed_digits.h"

namespace rupora {

QString HalfWidthNumberText(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c.unicode() == 0xFF0D || c.unicode() == 0x2212)
            c = u'-';
    }
    return out;
}

std::optional<int> TypedNumber(QStringView text) {
    const QString number = HalfWidthNumberText(text).trimmed();
    const qsizetype first = number.startsWith(u'-') ? 1 : 0;
    // A lone minus has no digits after first. Nine digits at most keep the value within int: "－１２"
    // becomes "-12", two digits, and gives -12.
    if (number.size() == first || number.size() - first > 9) return std::nullopt;
    for (qsizetype i = first; i < number.size(); ++i)
        if (number[i] < u'0' || number[i] > u'9') return std::nullopt;
    return number.toInt();
}

bool IsNumberBeingTyped(QStringView text) {
    const QString t = HalfWidthNumberText(text).trimmed();
    return t.isEmpty() || t == u"-" || TypedNumber(t).has_value();
}

} // namespace rupora
