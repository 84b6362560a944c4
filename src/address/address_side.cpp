#include "address/address_side.h"

namespace rupora {

void DrawAddressSide(Surface& page, const AddressSide& side, double shift) {
    for (int i = 0; i < kPostalBoxCount; ++i) {
        const FieldPlace& place = side.layout[i];
        const double x = place.left - shift, y = place.top - shift;
        if (!side.postalBoxes[i].isEmpty())
            page.text(x, y, side.postalBoxes[i], {side.fontName, place.points, false}, kBlack);
        if (!side.postalFrames) continue;
        // The frame stands 5 twips per point up and left of the character.
        const double left = x - 5 * place.points, top = y - 5 * place.points;
        const double right = left + kPostalFrameWidth, bottom = top + kPostalFrameHeight;
        page.line(left, top, right, top, kRed, kPostalPen);
        page.line(right, top, right, bottom, kRed, kPostalPen);
        page.line(right, bottom, left, bottom, kRed, kPostalPen);
        page.line(left, bottom, left, top, kRed, kPostalPen);
        if (i == 3)
            page.line(left, top + kHyphenDrop, left - kHyphenLength, top + kHyphenDrop, kRed, kPostalPen);
    }
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const FieldPlace& place = side.layout[kPostalBoxCount + i];
        if (side.addressFields[i].isEmpty()) continue;
        page.text(place.left - shift, place.top - shift, side.addressFields[i],
                  {side.fontName, place.points, false}, kBlack);
    }
}

} // namespace rupora
