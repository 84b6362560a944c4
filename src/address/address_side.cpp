/*
 * Draws the card in two passes over one layout array, first the postal-code boxes, then the
 * address fields stored behind them. Without frames a character is printed at its layout place as
 * it stands. With frames the layout counts only as a shift from DefaultCardLayout(), added to the
 * place PostalBoxLeft works out. Empty texts are skipped, but an empty box still gets its frame.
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
    double left = kPostalBoxesRight - kPostalBoxWidth;
    // Walks left from box 6, taking off a gap and a box width each time. Box 6 starts at 5216.4 -
    // 323.19 = 4893.21 twips; box 5 lies 62.37 + 323.19 further left, at 4507.65.
    for (int j = kPostalBoxCount - 2; j >= i; --j)
        left -= kGapAfter[j] + kPostalBoxWidth;
    return left;
}

void DrawAddressSide(Surface& page, const AddressSide& side) {
    const CardLayout& standard = DefaultCardLayout();
    for (int i = 0; i < kPostalBoxCount; ++i) {
        const FieldPlace& place = side.layout[i];
        const SurfaceFont font{side.fontName, place.points, false};
        if (!side.postalFrames) {
            if (!side.postalBoxes[i].isEmpty())
                page.text(place.left, place.top, side.postalBoxes[i], font, kBlack);
            continue;
        }
        // A layout left of 2505 for box 0, whose default is 2495, moves frame and character
        // together 10 twips to the right.
        const double left = PostalBoxLeft(i) + place.left - standard[i].left;
        const double top = kPostalBoxTop + place.top - standard[i].top;
        // A digit is half an em wide and its line one em high in the fonts the program offers.
        const double em = place.points * 20;
        // At 18 points the em is 360 twips, so the digit starts (323.19 - 180) / 2 = 71.6 from the
        // box's left and (453.6 - 360) / 2 = 46.8 below its top.
        if (!side.postalBoxes[i].isEmpty())
            page.text(left + (kPostalBoxWidth - em / 2) / 2, top + (kPostalBoxHeight - em) / 2,
                      side.postalBoxes[i], font, kBlack);
        Frame(page, left, top, i < 3 ? kPostalPenBold : kPostalPenFine);
        // The hyphen is drawn with box 3 and starts at the right edge of box 2, shifted by that
        // box's own move, so it still spans the gap when the two have moved differently. Its
        // height follows box 3.
        if (i == 3) {
            const double previousRight =
                PostalBoxLeft(2) + kPostalBoxWidth + side.layout[2].left - standard[2].left;
            page.line(previousRight, top + kHyphenDrop, left, top + kHyphenDrop, kVermilion, kPostalPenBold);
        }
    }
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const FieldPlace& place = side.layout[kPostalBoxCount + i];
        if (side.addressFields[i].isEmpty()) continue;
        const SurfaceFont font{side.fontName, place.points, false};
        // Only the fields turn downwards; the postal-code characters above are written across on
        // every card.
        if (side.vertical)
            DrawColumn(page, place.left, place.top, side.addressFields[i], font, kBlack);
        else
            page.text(place.left, place.top, side.addressFields[i], font, kBlack);
    }
}

} // namespace rupora
