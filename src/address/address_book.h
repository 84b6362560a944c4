#pragma once
// The address book: one address file per opponent ("Address/<相手>.txt": the postal code, three address
// lines, two name lines), the sender's four lines ("MyAddress.txt") and the address window's chosen font
// and card kind ("AddressSet.dat": "<font>,<kind>"). Code page 932, one value per line, CR LF.
//
// Address and sender lines are read whole, one line to a field: a comma or a blank at either end that the
// user typed comes back as typed.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "address/address_fields.h"
#include "store/text_file.h"

namespace rupora {

inline const QString kSenderFileName = QStringLiteral("MyAddress.txt");
inline const QString kAddressSettingsFileName = QStringLiteral("AddressSet.dat");

// The lines of an address file after the postal code (three address lines, two name lines), and of the
// sender's file, as address/address_fields.h places the fields in them.
constexpr int kAddressLineCount = FieldLineCount(BookFile::Address);
constexpr int kSenderLineCount = FieldLineCount(BookFile::Sender);

// How a file of the book was found when it was read.
enum class BookFileStatus {
    Missing,    // not there: what it would fill keeps what it held
    Read,       // read; lines it lacks keep what they held
    Unreadable, // there but not readable: not to be replaced without the user's word
};

// The lines of a text file, each whole, its line end (CR, LF or CR LF) removed; at most `count`. An empty
// last line after the final line end is no line.
QStringList WholeLines(const QString& text, int count);

struct AddressEntry {
    QString postalCode;                           // the seven boxes joined, empty boxes left out
    std::array<QString, kAddressLineCount> lines; // address lines 1 to 3, name lines 1 and 2
    bool operator==(const AddressEntry&) const = default;
};

struct AddressFile {
    BookFileStatus status = BookFileStatus::Missing;
    QStringList lines; // as many of the six lines as the file holds
};
AddressFile ReadAddressFile(const QString& path);
// The six lines, each ended by CR LF.
QString AddressFileText(const AddressEntry& entry);
SaveResult SaveAddressFile(const QString& path, const AddressEntry& entry);

// The nine fields' texts, in the order of kAddressFields.
using FieldTexts = std::array<QString, kAddressFieldCount>;
// What the address file stores: the postal code, then each address and name field at its line.
AddressEntry AddressEntryOf(const QString& postalCode, const FieldTexts& fields);
// What the sender's file stores: each sender's field at its line.
std::array<QString, kSenderLineCount> SenderLinesOf(const FieldTexts& fields);

// The character of postal-code box i (0 to 6): the character at position i + 1 of the stored code, or
// nothing when the code is shorter.
QString PostalBoxText(const QString& postalCode, int box);

struct SenderFile {
    BookFileStatus status = BookFileStatus::Missing;
    QStringList lines; // at most four
};
SenderFile ReadSenderFile(const QString& path);
QString SenderFileText(const std::array<QString, kSenderLineCount>& lines);
SaveResult SaveSenderFile(const QString& path, const std::array<QString, kSenderLineCount>& lines);

struct AddressSettings {
    QString fontName; // empty: nothing chosen
    QString cardKind; // empty: nothing chosen
    bool operator==(const AddressSettings&) const = default;
};
struct AddressSettingsFile {
    BookFileStatus status = BookFileStatus::Missing;
    AddressSettings settings;
};
// The first line: the font name up to the first comma, the card kind after it (blanks at their ends
// dropped).
AddressSettings ParseAddressSettings(const QString& text);
AddressSettingsFile ReadAddressSettings(const QString& path);
// "ＭＳ Ｐ明朝,官製" and CR LF.
QString AddressSettingsText(const AddressSettings& settings);
SaveResult SaveAddressSettings(const QString& path, const AddressSettings& settings);

} // namespace rupora
