#pragma once
// The address side of a postcard drawn on a page: each postal-code character and each address field at
// its place on the card (twips from the card's top left corner, on paper and in a PDF alike), in the
// chosen font, across or (on a vertical card) down; with frames ("〒No.枠あり", for cards without printed
// boxes), the seven postal-code boxes and the hyphen in vermilion as Japan Post asks for them, each character
// in the middle of its box.
#include <QRectF>
#include <QString>
#include <array>

#include "address/card_layout.h"
#include "drawing/surface.h"

namespace rupora {

// Japan Post's postal-code boxes, in twips (56.7 to a millimetre), measured between the middles of their
// lines: 5.7 × 8.0 mm, 12.0 mm below the card's top, the last box ending 8.0 mm from its right edge; gaps of
// 1.3 mm between the first three, 1.9 mm before the fourth (the hyphen in it 4.0 mm below the top) and
// 1.1 mm between the last four.
constexpr double kPostalBoxWidth = 5.7 * 56.7;
constexpr double kPostalBoxHeight = 8.0 * 56.7;
constexpr double kPostalBoxTop = 12.0 * 56.7;
constexpr double kPostalBoxesRight = kCardWidth - 8.0 * 56.7;
constexpr double kHyphenDrop = 4.0 * 56.7;
// Line widths in pen pixels of a 600-dpi printer: 0.51 mm for the first three boxes and the hyphen,
// 0.30 mm for the last four.
constexpr int kPostalPenBold = 12;
constexpr int kPostalPenFine = 7;
// Vermilion with neither black nor cyan in it.
constexpr Colour kVermilion{255, 69, 0};

// The left edge of postal-code box `i` (0 … 6) by Japan Post's rule, before the layout moves it.
double PostalBoxLeft(int i);
// Box i where `layout` puts it: Japan Post's box (between the middles of its lines) moved as far as the
// layout has moved its character from the default layout's place. The digit prints in it, on a card whose
// boxes are printed and in the frames the program draws alike.
QRectF PostalBoxRect(const CardLayout& layout, int i);
// The part of box i a digit's ink may take: 0.8 mm clear of the inner side of every line, for the widest
// line Japan Post allows (0.6 mm for the first three boxes, 0.4 mm for the last four).
QRectF PostalDigitRoom(const CardLayout& layout, int i);
// Japan Post's widest lines, in twips.
constexpr double kPostalLineWidest = 0.6 * 56.7;
constexpr double kPostalFineLineWidest = 0.4 * 56.7;
// What a digit keeps clear of its box's lines.
constexpr double kPostalDigitClearance = 0.8 * 56.7;

struct AddressSide {
    QString fontName;
    CardLayout layout;                                     // boxes 0 to 6, then fields 0 to 8
    std::array<QString, kPostalBoxCount> postalBoxes;      // one character each, or empty
    std::array<QString, kAddressFieldCount> addressFields; // one line each, in the order of kAddressFields
    bool postalFrames = false;                             // Check1: the program draws the boxes
    bool vertical = false; // "縦書き": each field a column from its place down (address/vertical_text.h)
};

// Each postal-code character is centred by its ink in its box's room (PostalDigitRoom), in the layout's size
// while it fits there, made to fit otherwise, whatever the font's glyphs are like; with frames, the boxes are
// drawn around them.
void DrawAddressSide(Surface& page, const AddressSide& side);
// One address field alone, as DrawAddressSide draws it.
void DrawAddressField(Surface& page, const AddressSide& side, AddressField field);

} // namespace rupora
