/*
 * Builds the default card layouts and turns a layout into file text and back. In memory a place is
 * found by its index, boxes first and then fields by PlaceOf; in the file it is found by its line
 * number, and the layoutLine of kAddressFields links the two for both writing and parsing. Reading
 * starts from the layout the caller passes in and overwrites only the lines that parse, so the
 * result is complete even when the file is missing, short or damaged.
 */
#include "address/card_layout.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace rupora {
namespace {

// A number with blanks around it; nothing for anything else (text, an empty value, inf, nan).
std::optional<double> ReadDecimal(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A place more than a card's size off the card comes back to the card's edge; nearer places are kept, so
// that a field the user moved off the card stays where it was put.
int OnOrNearCard(double v, int cardSize) {
    // The limits are tested on the double, before the conversion, so a huge value such as 1e300
    // never reaches int. For a card size of 5670, -5670 and 11340 are kept, while -5671 gives 0
    // and 11341 gives 5670.
    if (v < -cardSize) return 0;
    if (v > 2.0 * cardSize) return cardSize;
    return int(std::lround(v));
}

// The seven postal-code boxes, the same on every kind of card, where the layout puts them until a file is
// read.
struct PostalBoxDefault {
    FieldPlace place;
    FieldSize size;
};
constexpr std::array<PostalBoxDefault, kPostalBoxCount> kPostalBoxDefaults = {{
    {{2495, 680, 18}, {360, 510}},
    {{2892, 680, 18}, {360, 510}},
    {{3289, 680, 18}, {360, 510}},
    {{3742, 680, 18}, {330, 510}},
    {{4111, 680, 18}, {330, 510}},
    {{4479, 680, 18}, {330, 510}},
    {{4848, 680, 18}, {330, 510}},
}};

// The boxes' default places, then each field's `place` from the table.
CardLayout DefaultLayout(FieldPlace AddressFieldRow::*place) {
    CardLayout layout;
    for (int i = 0; i < kPostalBoxCount; ++i)
        layout[size_t(i)] = kPostalBoxDefaults[size_t(i)].place;
    // The member pointer selects the across or down column of the table, so the two default
    // layouts differ in their fields only.
    for (const AddressFieldRow& row : kAddressFields)
        layout[size_t(PlaceOf(row.field))] = row.*place;
    return layout;
}

} // namespace

const CardLayout& DefaultCardLayout() {
    static const CardLayout layout = DefaultLayout(&AddressFieldRow::across);
    return layout;
}

const CardLayout& DefaultVerticalLayout() {
    static const CardLayout layout = DefaultLayout(&AddressFieldRow::down);
    return layout;
}

const std::array<FieldSize, kPlaceCount>& DefaultFieldSizes() {
    static const std::array<FieldSize, kPlaceCount> sizes = [] {
        std::array<FieldSize, kPlaceCount> all{};
        for (int i = 0; i < kPostalBoxCount; ++i)
            all[size_t(i)] = kPostalBoxDefaults[size_t(i)].size;
        for (const AddressFieldRow& row : kAddressFields)
            all[size_t(PlaceOf(row.field))] = row.size;
        return all;
    }();
    return sizes;
}

const QStringList& CardKinds() {
    // The position here is the kind's number: Form5 passes the list row to CardLayoutFileName and
    // compares it with kVerticalCardKind. Another order would pair existing layout files with the
    // wrong kinds.
    static const QStringList kinds = {QStringLiteral("エコー"), QStringLiteral("官製"),
                                      QStringLiteral("封筒"),   QStringLiteral("絵はがき"),
                                      QStringLiteral("その他"), QStringLiteral("縦書き")};
    return kinds;
}

QString CardLayoutFileName(int kind) {
    // Form5 passes -1 when no kind is selected.
    if (kind < 0 || kind >= CardKinds().size()) kind = 0;
    return QStringLiteral("TextPos%1.dat").arg(kind);
}

QString DecimalText(double value) {
    // The sign takes the first column and the digits come from the absolute value, so -10 gives
    // "-10 " and 14.25 gives " 14.25 ".
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(value), 'g', 15) + u' ';
}

QString CardLayoutText(const CardLayout& layout) {
    // Each slot must be filled before the loop below dereferences it, so the table's layoutLine
    // values have to be distinct and cover the lines after the boxes.
    std::array<const FieldPlace*, kPlaceCount> lines{};
    for (int i = 0; i < kPostalBoxCount; ++i)
        lines[size_t(i)] = &layout[size_t(i)];
    for (const AddressFieldRow& row : kAddressFields)
        lines[size_t(row.layoutLine)] = &layout[size_t(PlaceOf(row.field))];
    QString text;
    for (const FieldPlace* place : lines)
        text += DecimalText(place->left) + u',' + DecimalText(place->top) + u',' +
                DecimalText(place->points) + QStringLiteral("\r\n");
    return text;
}

CardLayout ParseCardLayout(const QString& text, const CardLayout& current) {
    CardLayout layout = current;
    // CR LF is tried first; otherwise it would count as two line ends, and the empty pieces
    // between would shift every later line number.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    std::array<int, kPlaceCount> lineOfPlace{};
    for (int i = 0; i < kPostalBoxCount; ++i)
        lineOfPlace[size_t(i)] = i;
    for (const AddressFieldRow& row : kAddressFields)
        lineOfPlace[size_t(PlaceOf(row.field))] = row.layoutLine;
    for (int i = 0; i < kPlaceCount; ++i) {
        const int line = lineOfPlace[size_t(i)];
        // A short file leaves the remaining places as they were in `current`.
        if (line >= lines.size()) continue;
        const QStringList values = lines[line].split(u',');
        if (values.size() != 3) continue;
        const std::optional<double> left = ReadDecimal(values[0]);
        const std::optional<double> top = ReadDecimal(values[1]);
        const std::optional<double> points = ReadDecimal(values[2]);
        // A line counts whole or not at all: " 100 , x , 18 " changes neither the left nor the
        // size.
        if (!left || !top || !points) continue;
        layout[i] = {OnOrNearCard(*left, kCardWidth), OnOrNearCard(*top, kCardHeight),
                     std::clamp(*points, kSmallestPoints, kLargestPoints)};
    }
    return layout;
}

CardLayoutFile ReadCardLayout(const QString& path, const CardLayout& current) {
    // Tested before reading, so that a missing file is told apart from one that fails to read;
    // Form5 asks the user before replacing only the latter.
    if (!QFileInfo::exists(path)) return {current, CardLayoutFile::Status::Missing};
    const std::optional<QString> text = readTextFile(path);
    if (!text) return {current, CardLayoutFile::Status::Unreadable};
    return {ParseCardLayout(*text, current), CardLayoutFile::Status::Read};
}

SaveResult SaveCardLayout(const QString& path, const CardLayout& layout) {
    return saveTextFile(path, CardLayoutText(layout));
}

} // namespace rupora
