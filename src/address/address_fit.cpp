#include "address/address_fit.h"

#include <cmath>

namespace rupora {
namespace {

constexpr double kSmallestFitted = 6;
constexpr double kStep = 0.25; // points
constexpr int kMoveStep = 10;  // twips, as the postal-code buttons move

// Whole steps of kMoveStep that cover `twips`.
int Covering(double twips) {
    return int(std::ceil(twips / kMoveStep - 1e-6)) * kMoveStep;
}

PagePart FieldPart(const AddressSide& side, int i) {
    return {QStringLiteral("%1「%2」").arg(AddressFieldName(i), side.addressFields[i]),
            [side, i](Surface& page, QSizeF) { DrawAddressField(page, side, i); }};
}

// Where field i's ink reaches past `area`; nothing while it is inside.
std::optional<PartPast> FieldPast(const AddressSide& side, int i, const Printer& printer, PageKind kind,
                                  const QRectF& area) {
    const std::vector<PartPast> past = PartsPast(printer, kind, area, {FieldPart(side, i)});
    if (past.empty()) return std::nullopt;
    return past.front();
}

} // namespace

QString AddressFieldName(int field) {
    if (field < 3) return QStringLiteral("住所 %1 行目").arg(field + 1);
    if (field < 5) return QStringLiteral("宛名 %1 行目").arg(field - 2);
    return QStringLiteral("差出人 %1 行目").arg(field - 4);
}

std::vector<PagePart> AddressParts(const AddressSide& side) {
    std::vector<PagePart> parts;
    for (int i = 0; i < kPostalBoxCount; ++i) {
        if (side.postalBoxes[i].isEmpty()) continue;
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
    for (int i = 0; i < kAddressFieldCount; ++i)
        if (!side.addressFields[i].trimmed().isEmpty()) parts.push_back(FieldPart(side, i));
    return parts;
}

std::optional<AddressSide> FittedAddressSide(const AddressSide& side, const Printer& printer, PageKind kind,
                                             const QRectF& area) {
    AddressSide fitted = side;
    for (int i = 0; i < kAddressFieldCount; ++i) {
        if (side.addressFields[i].trimmed().isEmpty()) continue;
        FieldPlace& place = fitted.layout[kPostalBoxCount + i];
        std::optional<PartPast> past = FieldPast(fitted, i, printer, kind, area);
        if (!past) continue;
        // In from the edge it crosses where moving it there takes nothing from its length.
        place.left += Covering(past->left);
        place.top += Covering(past->top);
        if (side.vertical)
            place.left -= Covering(past->right);
        else
            place.top -= Covering(past->bottom);
        // Too long: smaller, a quarter point at a time.
        while ((past = FieldPast(fitted, i, printer, kind, area)) &&
               place.points - kStep >= kSmallestFitted && (side.vertical ? past->bottom : past->right) > 0)
            place.points -= kStep;
    }
    if (!PartsPast(printer, kind, area, AddressParts(fitted)).empty()) return std::nullopt;
    return fitted;
}

QString AddressFitChanges(const AddressSide& from, const AddressSide& to) {
    QStringList changes;
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const FieldPlace &a = from.layout[kPostalBoxCount + i], &b = to.layout[kPostalBoxCount + i];
        QStringList what;
        if (a.points != b.points)
            what << QStringLiteral("文字サイズを %1 から %2 にし").arg(a.points).arg(b.points);
        const auto moved = [&](int by, const char16_t* less, const char16_t* more) {
            if (by != 0)
                what << QStringLiteral("%1 ミリ%2へ動かし")
                            .arg(MmText(std::abs(by)), QString::fromUtf16(by < 0 ? less : more));
        };
        moved(b.left - a.left, u"左", u"右");
        moved(b.top - a.top, u"上", u"下");
        if (what.isEmpty()) continue;
        const bool resized = a.points != b.points;
        changes << AddressFieldName(i) + (resized ? QStringLiteral("の") : QStringLiteral("を ")) +
                       what.join(QStringLiteral("、"));
    }
    if (changes.isEmpty()) return {};
    return changes.join(QStringLiteral("、")) + QStringLiteral("て");
}

} // namespace rupora
