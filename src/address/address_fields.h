#pragma once
// The address side's nine fields, listed once: the name the card reads them by, the line of the address
// book that holds each one's text, the line of the layout files that holds its place, and where it stands
// until a layout file is read. The address book, the layouts, the drawing, the fitting to the printable
// area and the address window all walk this table.
#include <QString>
#include <array>

namespace rupora {

constexpr int kPostalBoxCount = 7;
constexpr int kAddressFieldCount = 9;
constexpr int kPlaceCount = kPostalBoxCount + kAddressFieldCount;

// A box's or field's place on the card: left and top in twips from the card's top left corner, and its
// font size in points.
struct FieldPlace {
    int left = 0;
    int top = 0;
    double points = 9;
    bool operator==(const FieldPlace&) const = default;
};

// A box's or field's size in the window (twips); it plays no part in printing.
struct FieldSize {
    int width, height;
};

// The fields in the order of the card, which is the order of the layout files and of the window's Tab.
enum class AddressField : int {
    Address1,
    Address2,
    Address3,
    Name1,
    Name2,
    Sender1,
    Sender2,
    Sender3,
    Sender4
};

// The files of the address book that hold the fields: the opponent's "Address/<相手>.txt" (its first line
// the postal code) and the sender's "MyAddress.txt".
enum class BookFile { Address, Sender };

struct AddressFieldRow {
    AddressField field;
    const char16_t* name; // as the card reads: in messages, and for assistive technology
    BookFile file;        // the book's file that holds its text
    int fileLine;         // its line there, from 0
    int layoutLine;       // its line of the layout files ("TextPos0.dat" …), from 0
    FieldPlace across;    // its default place on a card written across
    FieldPlace down;      // on the vertical card ("縦書き"), where the place is its column's left and top
    FieldSize size;       // its window size in the default layout
};

// clang-format off
inline constexpr std::array<AddressFieldRow, kAddressFieldCount> kAddressFields = {{
    // The address 12 mm from the left edge, where a line of 17 characters (a real address, 東京都千代田区
    // 丸の内一丁目九番二号) ends 12 mm before the right edge, inside every printer's margins. Down, the
    // first column 9 mm from the right edge, below the boxes (12 + 8 mm); the others one column and a half
    // to the left, a character lower.
    {AddressField::Address1, u"住所 1 行目", BookFile::Address, 1, 7,
     {680, 2500, 13.5}, {4875, 1420, 14.25}, {4050, 420}},
    {AddressField::Address2, u"住所 2 行目", BookFile::Address, 2, 8,
     {680, 2920, 13.5}, {4450, 1705, 14.25}, {4050, 420}},
    {AddressField::Address3, u"住所 3 行目", BookFile::Address, 3, 9,
     {680, 3340, 13.5}, {4025, 1705, 14.25}, {4050, 420}},
    // The name, and a second name, larger; down, 24 points down the card's middle and a second name beside.
    {AddressField::Name1, u"宛名 1 行目", BookFile::Address, 4, 10,
     {1425, 3960, 18}, {2595, 1900, 24}, {3450, 495}},
    {AddressField::Name2, u"宛名 2 行目", BookFile::Address, 5, 11,
     {1425, 4560, 18}, {1995, 1900, 24}, {3450, 495}},
    // The sender's four lines below, 17 characters of them ending 25 mm before the right edge. Down, four
    // columns at the lower left, below the stamp, from the card's middle down; a column of 17 characters
    // ends 11 mm above the bottom edge.
    {AddressField::Sender1, u"差出人 1 行目", BookFile::Sender, 0, 12,
     {1425, 5700, 11.25}, {1500, 4200, 10.5}, {3330, 330}},
    {AddressField::Sender2, u"差出人 2 行目", BookFile::Sender, 1, 13,
     {1425, 6045, 11.25}, {1230, 4200, 10.5}, {3330, 330}},
    {AddressField::Sender3, u"差出人 3 行目", BookFile::Sender, 2, 14,
     {1425, 6390, 11.25}, {960, 4200, 10.5}, {3330, 330}},
    {AddressField::Sender4, u"差出人 4 行目", BookFile::Sender, 3, 15,
     {1425, 6735, 11.25}, {690, 4200, 10.5}, {3330, 330}},
}};
// clang-format on

constexpr int Index(AddressField field) {
    return int(field);
}
constexpr bool InCardOrder() {
    for (int i = 0; i < kAddressFieldCount; ++i)
        if (Index(kAddressFields[size_t(i)].field) != i) return false;
    return true;
}
static_assert(InCardOrder(), "the table lists the fields in the order of the card");
constexpr const AddressFieldRow& RowOf(AddressField field) {
    return kAddressFields[size_t(Index(field))];
}
// The place of field `field` in a card layout (boxes 0 to 6, then the fields).
constexpr int PlaceOf(AddressField field) {
    return kPostalBoxCount + Index(field);
}

// How many fields `file` holds.
constexpr int FieldLineCount(BookFile file) {
    int count = 0;
    for (const AddressFieldRow& row : kAddressFields)
        if (row.file == file) ++count;
    return count;
}

// The field's name as the card reads: "住所 1 行目", "宛名 2 行目", "差出人 3 行目".
inline QString AddressFieldName(AddressField field) {
    return QString::fromUtf16(RowOf(field).name);
}

} // namespace rupora
