/*
 * Walks a text with one position: each read takes a value together with its separator and
 * remembers whether that was a comma or a line end. The other reading methods go through nextView,
 * so they share this position and can be mixed.
 */
#include "store/field_reader.h"

namespace rupora {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

bool FieldReader::onlyBlankLeft() const {
    for (qsizetype i = pos_; i < text_.size(); ++i)
        if (!isBlank(text_[i]) && !isLineEnd(text_[i])) return false;
    return true;
}

bool FieldReader::atEnd() const {
    // After "1," the text is used up, yet one empty value is still due; afterComma_ keeps the
    // reader from ending before it.
    return !afterComma_ && onlyBlankLeft();
}

std::optional<QString> FieldReader::next() {
    auto value = nextView();
    if (!value) return std::nullopt;
    return value->toString();
}

std::optional<QStringView> FieldReader::nextView() {
    if (atEnd()) return std::nullopt;
    const QStringView t = text_; // read only: indexing the string itself would check for sharing each time
    const qsizetype n = t.size();
    while (pos_ < n && isBlank(t[pos_]))
        ++pos_;

    QStringView value;
    if (pos_ < n && t[pos_] == u'"') {
        // Commas and line ends inside the marks belong to the value; without a closing mark it
        // runs to the end of the text.
        const qsizetype close = t.indexOf(u'"', pos_ + 1);
        const qsizetype end = close < 0 ? n : close;
        value = t.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        while (pos_ < n && t[pos_] != u',' && !isLineEnd(t[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && t[pos_] != u',' && !isLineEnd(t[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(t[end - 1]))
            --end;
        value = t.mid(start, end - start);
    }

    // Consume the separator.
    afterComma_ = false;
    lastEndedLine_ = true;
    if (pos_ < n) {
        if (t[pos_] == u',') {
            afterComma_ = true;
            lastEndedLine_ = false;
            ++pos_;
        } else if (t[pos_] == u'\r') {
            ++pos_;
            if (pos_ < n && t[pos_] == u'\n') ++pos_;
        } else {
            ++pos_; // LF
        }
    }
    return value;
}

std::optional<qint64> parseNumber(QStringView text) {
    QStringView t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negative = false;
    if (t.front() == u'+' || t.front() == u'-') {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    // Eighteen digits stay below 10^18, so the loop cannot overflow qint64. Leading zeros count
    // towards the limit.
    if (t.isEmpty() || t.size() > 18) return std::nullopt;
    qint64 value = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

QString numberText(qint64 value) {
    // Negating as unsigned also gives the right digits for the smallest qint64, whose positive
    // value does not fit. 5 becomes " 5 " and -5 becomes "-5 ".
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value)) +
           QStringLiteral(" ");
}

} // namespace rupora
