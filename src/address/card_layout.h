#pragma once
// Where the address side prints: the seven postal-code boxes and the nine address fields, each with its
// left and top on the card (twips from the card's top left corner) and its font size in points; one such
// layout per kind of card, in "TextPos0.dat" … "TextPos5.dat". The last kind, "縦書き", writes the fields
// top to bottom: a field's place is then its column's left edge and its first character's top.
//
// A layout file holds 16 lines, the seven boxes first, then the nine fields (each at the line the table of
// address/address_fields.h gives it); each line "left,top,size"
// in the number print form (" 2495 , 680 , 18 "). A line that cannot be read keeps the place the screen
// shows; a place more than a card's size off the card is brought to the card's edge.
#include <QString>
#include <QStringList>
#include <array>

#include "address/address_fields.h"
#include "store/text_file.h"

namespace rupora {

// The card: 100 × 148 mm.
constexpr int kCardWidth = 5670;
constexpr int kCardHeight = 8390;

// Font sizes a layout may hold, in points.
constexpr double kSmallestPoints = 1;
constexpr double kLargestPoints = 144;

// Boxes 0 to 6, then fields 0 to 8.
using CardLayout = std::array<FieldPlace, kPlaceCount>;

// The layout used until a layout file has been read.
const CardLayout& DefaultCardLayout();
// The window sizes of the default layout's boxes and fields.
const std::array<FieldSize, kPlaceCount>& DefaultFieldSizes();

// The layout a vertical card ("縦書き") starts with: the postal-code boxes as on the others, the address in
// columns at the right below the boxes, the name large down the middle, the sender's lines at the lower
// left.
const CardLayout& DefaultVerticalLayout();

// The six kinds of card, in the order of the card-kind list: five written across, then "縦書き".
const QStringList& CardKinds();
constexpr int kVerticalCardKind = 5;
// "TextPos0.dat" … "TextPos5.dat"; a kind outside 0 … 5 (nothing chosen) is kind 0.
QString CardLayoutFileName(int kind);

// The file's 16 lines, each ended by CR LF.
QString CardLayoutText(const CardLayout& layout);
// `current` with every line of `text` that can be read put in its place. A line is read when it holds
// three numbers (blanks around them allowed); sizes outside kSmallestPoints … kLargestPoints are brought
// to the nearest end.
CardLayout ParseCardLayout(const QString& text, const CardLayout& current);

struct CardLayoutFile {
    enum class Status {
        Missing,    // no file: the places stay as they are
        Read,       // the lines that could be read are in place
        Unreadable, // the file is there but cannot be read: not to be replaced without the user's word
    };
    CardLayout layout;
    Status status = Status::Missing;
};
CardLayoutFile ReadCardLayout(const QString& path, const CardLayout& current);
SaveResult SaveCardLayout(const QString& path, const CardLayout& layout);

// " 14.25 ", "-10 ": a number in the number print form, fractions kept.
QString DecimalText(double value);

} // namespace rupora
