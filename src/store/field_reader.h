#pragma once
// The one way every text file of the program is read: value by value.
//
// Blanks before a value are skipped. A value that then begins with a double quotation mark is everything
// up to the next one (the marks dropped), and whatever follows it up to the next comma or line end is
// skipped. Otherwise the value is everything up to the next comma or line end (CR, LF or CRLF), blanks
// at its end removed. The comma or line end that ends a value is consumed, so an empty line or two
// commas in a row give an empty value.
#include <QString>
#include <limits>
#include <optional>

namespace rupora {

class FieldReader {
public:
    explicit FieldReader(QString text) : text_(std::move(text)) {}

    // True when no value is left: only blanks and line ends remain after a line end (or nothing at all).
    // After a comma one more (possibly empty) value always follows.
    bool atEnd() const;
    // Like atEnd(), but also true when only blanks and line ends remain after a comma.
    bool onlyBlankLeft() const;

    // The next value, or nothing when none is left.
    std::optional<QString> next();
    // The same, as a view into the reader's text: valid while the reader lives.
    std::optional<QStringView> nextView();
    // The next value read as a decimal number; nothing when no value is left or it is not a number
    // that fits in T. The value is consumed either way.
    template <typename T> std::optional<T> nextNumber();

    // Whether the value read last was ended by a line end or the end of the text (not by a comma).
    bool lastEndedLine() const { return lastEndedLine_; }

private:
    QString text_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
    bool lastEndedLine_ = true;
};

// A decimal number with an optional sign, blanks around it ignored; nothing when the text is anything
// else or the number does not fit in 64 bits.
std::optional<qint64> parseNumber(QStringView text);

// Number print form of the program's files: a space (or minus sign), the digits, one space.
QString numberText(qint64 value);

template <typename T> std::optional<T> FieldReader::nextNumber() {
    auto value = nextView();
    if (!value) return std::nullopt;
    auto n = parseNumber(*value);
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(*n);
}

} // namespace rupora
