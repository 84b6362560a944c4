/*
 * Works out where the postal-code boxes stand and draws the address side on a surface.
 * PostalBoxLeft gives the standard position, PostalBoxRect shifts it by the layout, and
 * PostalDigitRoom shrinks the result to the space for the digit. Frames and digits both start from
 * PostalBoxRect, so they move together when the layout changes.
 */
#include "address/address_side.h"

#include "address/vertical_text.h"

namespace rupora {
namespace {

// Each box's left edge from the right end, box 6 first.
constexpr double kGapAfter[kPostalBoxCount - 1] = {1.3 * 56.7, 1.3 * 56.7, 1.9 * 56.7,
                                                   1.1 * 56.7, 1.1 * 56.7, 1.1 * 56.7};

void Frame(Surface& page, double left, double top, int pen) {
    const double right = left + kPostalBoxWidth, bottom = top + kPostalBoxHeight;
    page.line(left, top, right, top, kVermilion, pen);
    page.line(right, top, right, bottom, kVermilion, pen);
    page.line(right, bottom, left, bottom, kVermilion, pen);
    page.line(left, bottom, left, top, kVermilion, pen);
}

} // namespace

double PostalBoxLeft(int i) {
    // Starts at box 6 and steps left over a gap and a box at a time. Box 5 takes one step: 5.7 +
    // 1.1 + 5.7 puts its left edge 12.5 mm from the right end of the row.
    double left = kPostalBoxesRight - kPostalBoxWidth;
    for (int j = kPostalBoxCount - 2; j >= i; --j)
        left -= kGapAfter[j] + kPostalBoxWidth;
    return left;
}

QRectF PostalBoxRect(const CardLayout& layout, int i) {
    const CardLayout& standard = DefaultCardLayout();
    // Only the difference from the default layout counts: a character moved 60 twips right moves
    // its box 60 twips right, and the default layout leaves the boxes at their standard place.
    return QRectF(PostalBoxLeft(i) + layout[i].left - standard[i].left,
                  kPostalBoxTop + layout[i].top - standard[i].top, kPostalBoxWidth, kPostalBoxHeight);
}

QRectF PostalDigitRoom(const CardLayout& layout, int i) {
    // The box is measured between the middles of its lines, so half a line's width is added to the
    // clearance. The first three boxes lose 0.3 + 0.8 = 1.1 mm on each side, leaving 3.5 × 5.8 mm.
    const double in = (i < 3 ? kPostalLineWidest : kPostalFineLineWidest) / 2 + kPostalDigitClearance;
    return PostalBoxRect(layout, i).adjusted(in, in, -in, -in);
}

void DrawAddressField(Surface& page, const AddressSide& side, AddressField field) {
    const FieldPlace& place = side.layout[size_t(PlaceOf(field))];
    const QString& text = side.addressFields[size_t(Index(field))];
    if (text.isEmpty()) return;
    const SurfaceFont font{side.fontName, place.points, false};
    // The same place is read as the top left of the column or of the line, depending on the card.
    if (side.vertical)
        DrawColumn(page, place.left, place.top, text, font, kBlack);
    else
        page.text(place.left, place.top, text, font, kBlack);
}

void DrawAddressSide(Surface& page, const AddressSide& side) {
    for (int i = 0; i < kPostalBoxCount; ++i) {
        const QRectF box = PostalBoxRect(side.layout, i);
        if (!side.postalBoxes[i].isEmpty()) {
            const QRectF room = PostalDigitRoom(side.layout, i);
            page.textInBox(room.left(), room.top(), room.width(), room.height(), side.postalBoxes[i],
                           {side.fontName, side.layout[i].points, false}, kBlack);
        }
        if (!side.postalFrames) continue;
        Frame(page, box.left(), box.top(), i < 3 ? kPostalPenBold : kPostalPenFine);
        // The hyphen spans from box 2's right edge to box 3's left edge, so it follows both if the
        // layout moves them; its height is taken from box 3.
        if (i == 3) {
            const double previousRight = PostalBoxRect(side.layout, 2).right();
            page.line(previousRight, box.top() + kHyphenDrop, box.left(), box.top() + kHyphenDrop, kVermilion,
                      kPostalPenBold);
        }
    }
    for (const AddressFieldRow& row : kAddressFields)
        DrawAddressField(page, side, row.field);
}

} // namespace rupora
