#pragma once
// The address side of a postcard drawn on a page: each postal-code character and each address field at
// its place, moved up and left by `shift` twips, in the chosen font; with boxes, a red frame around every
// postal-code box and the hyphen before the fourth.
//
// On a printer the page begins at the top left of the printable area, taken to lie 3 mm (170.1 twips)
// inside the card's edges: shift 170.1. A PDF page of the card's size is printable to its edges: shift 0,
// the card's own coordinates.
#include <QString>
#include <array>

#include "address/card_layout.h"
#include "platform/surface.h"

namespace rupora {

constexpr double kPrintableInset = 170.1;     // 3 mm
constexpr double kPostalFrameWidth = 340.2;   // 6 mm
constexpr double kPostalFrameHeight = 481.95; // 8.5 mm
constexpr double kHyphenDrop = 243.81;        // 4.3 mm below the fourth frame's top
constexpr double kHyphenLength = 85.05;       // 1.5 mm to its left
constexpr int kPostalPen = 3;
constexpr int kAddressPen = 1;

struct AddressSide {
    QString fontName;
    CardLayout layout;                                     // boxes 0 to 6, then fields 0 to 8
    std::array<QString, kPostalBoxCount> postalBoxes;      // one character each, or empty
    std::array<QString, kAddressFieldCount> addressFields; // one line each
    bool postalFrames = false;                             // Check1: red frames around the boxes
};

void DrawAddressSide(Surface& page, const AddressSide& side, double shift);

} // namespace rupora
