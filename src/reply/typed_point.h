#pragma once
// A point of the board typed as postcards write it: the column in digits, then the row in kanji or digits
// ("16四", "１６・四", "16-4", "16 4", "１６－４"). The reply card writes points in the same notation
// (ColumnLabel, "・", RowLabel).
#include <QString>
#include <variant>

namespace rupora {

struct TypedPoint {
    int column = 0; // 1 (left) … 19
    int row = 0;    // 1 (top) … 19
    bool operator==(const TypedPoint&) const = default;
};

// Why a text is not a point, as the message tells it.
struct TypedPointRefusal {
    QString message;
};

// The point a text names, or why it names none: text that is no point, or a column or row outside 1…19.
// Full-width digits and blanks read as their ASCII forms, and every dash an input method types (ー, －, ‐,
// −, ―) as "-"; a column and a row both in digits need something between them.
std::variant<TypedPoint, TypedPointRefusal> ReadTypedPoint(const QString& text);

} // namespace rupora
