/*
 * Measures the parts of an address side against the printable area and derives a side that fits.
 * Each part is a label with a function that draws that part alone, which PartsPast uses to find
 * what reaches outside. FittedAddressSide works on a copy, moving and then shrinking one field
 * after another, and checks the whole side at the end. AddressFitChanges compares the layouts
 * before and after to word the result.
 */
#include "address/address_fit.h"

#include <cmath>

namespace rupora {
namespace {

constexpr double kSmallestFitted = 6;
constexpr double kStep = 0.25; // points
constexpr int kMoveStep = 10;  // twips, as the postal-code buttons move

// Whole steps of kMoveStep that cover `twips`.
int Covering(double twips) {
    // Rounds up, so the move is never too short: 23 twips give 30. The small subtraction keeps
    // rounding noise just above 20 from becoming 30, and zero stays zero.
    return int(std::ceil(twips / kMoveStep - 1e-6)) * kMoveStep;
}

const QString& FieldText(const AddressSide& side, AddressField field) {
    return side.addressFields[size_t(Index(field))];
}

PagePart FieldPart(const AddressSide& side, AddressField field) {
    // The side is captured by value, so the part keeps drawing what it was made from even if the
    // caller's side changes or goes away.
    return {QStringLiteral("%1「%2」").arg(AddressFieldName(field), FieldText(side, field)),
            [side, field](Surface& page, QSizeF) { DrawAddressField(page, side, field); }};
}

// Where the field's ink reaches past `area`; nothing while it is inside.
std::optional<PartPast> FieldPast(const AddressSide& side, AddressField field, const Printer& printer,
                                  PageKind kind, const QRectF& area) {
    const std::vector<PartPast> past = PartsPast(printer, kind, area, {FieldPart(side, field)});
    if (past.empty()) return std::nullopt;
    return past.front();
}

} // namespace

std::vector<PagePart> AddressParts(const AddressSide& side) {
    std::vector<PagePart> parts;
    for (int i = 0; i < kPostalBoxCount; ++i) {
        if (side.postalBoxes[i].isEmpty()) continue;
        // A side holding just this digit, with no frames or fields, so that the ink measured is
        // the digit's own. The layout is copied whole because the box's place and the font size
        // come from it.
        AddressSide digit;
        digit.fontName = side.fontName;
        digit.layout = side.layout;
        digit.postalBoxes[i] = side.postalBoxes[i];
        parts.push_back({QStringLiteral("郵便番号の %1 桁目「%2」").arg(i + 1).arg(side.postalBoxes[i]),
                         [digit](Surface& page, QSizeF) { DrawAddressSide(page, digit); }});
    }
    if (side.postalFrames) {
        AddressSide frames;
        frames.layout = side.layout;
        frames.postalFrames = true;
        parts.push_back({QStringLiteral("郵便番号の枠"),
                         [frames](Surface& page, QSizeF) { DrawAddressSide(page, frames); }});
    }
    // Fields of blanks alone are left out; they leave no ink to measure.
    for (const AddressFieldRow& row : kAddressFields)
        if (!FieldText(side, row.field).trimmed().isEmpty()) parts.push_back(FieldPart(side, row.field));
    return parts;
}

std::optional<AddressSide> FittedAddressSide(const AddressSide& side, const Printer& printer, PageKind kind,
                                             const QRectF& area) {
    AddressSide fitted = side;
    for (const AddressFieldRow& row : kAddressFields) {
        if (FieldText(side, row.field).trimmed().isEmpty()) continue;
        // A reference into the copy, so the next FieldPast call measures the changed place.
        FieldPlace& place = fitted.layout[size_t(PlaceOf(row.field))];
        std::optional<PartPast> past = FieldPast(fitted, row.field, printer, kind, area);
        if (!past) continue;
        // In from the edge it crosses where moving it there takes nothing from its length.
        place.left += Covering(past->left);
        place.top += Covering(past->top);
        // The edge where the line ends is left out of the moves, as moving back from it would
        // shift the start of the line: the right edge for a line written across, the bottom for a
        // column.
        if (side.vertical)
            place.left -= Covering(past->right);
        else
            place.top -= Covering(past->bottom);
        // Too long: smaller, a quarter point at a time.
        while ((past = FieldPast(fitted, row.field, printer, kind, area)) &&
               place.points - kStep >= kSmallestFitted && (side.vertical ? past->bottom : past->right) > 0)
            place.points -= kStep;
    }
    // This covers the postal digits and frames too, which were not moved, as well as fields still
    // outside after the loop. One part outside is enough to return nothing.
    if (!PartsPast(printer, kind, area, AddressParts(fitted)).empty()) return std::nullopt;
    return fitted;
}

QString AddressFitChanges(const AddressSide& from, const AddressSide& to) {
    QStringList changes;
    for (const AddressFieldRow& row : kAddressFields) {
        const size_t place = size_t(PlaceOf(row.field));
        const FieldPlace &a = from.layout[place], &b = to.layout[place];
        QStringList what;
        if (a.points != b.points)
            what << QStringLiteral("文字サイズを %1 から %2 にし").arg(a.points).arg(b.points);
        // Adds a phrase for a move that isn't zero; a negative distance takes the first word, left
        // or up.
        const auto moved = [&](int by, const char16_t* less, const char16_t* more) {
            if (by != 0)
                what << QStringLiteral("%1 ミリ%2へ動かし")
                            .arg(MmText(std::abs(by)), QString::fromUtf16(by < 0 ? less : more));
        };
        moved(b.left - a.left, u"左", u"右");
        moved(b.top - a.top, u"上", u"下");
        if (what.isEmpty()) continue;
        // The size phrase comes first and brings its own object, so the field name is joined to it
        // with "の"; with moves alone the name itself is the object and takes "を".
        const bool resized = a.points != b.points;
        changes << AddressFieldName(row.field) + (resized ? QStringLiteral("の") : QStringLiteral("を ")) +
                       what.join(QStringLiteral("、"));
    }
    if (changes.isEmpty()) return {};
    // The phrases end in a verb stem, and this last "て" joins the final one to the sentence that
    // follows.
    return changes.join(QStringLiteral("、")) + QStringLiteral("て");
}

} // namespace rupora
