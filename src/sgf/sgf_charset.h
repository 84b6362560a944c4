#pragma once
// The character set of an SGF file and its text: the file is decoded before it is parsed, so that a
// second byte 0x5C or 0x5D of a double-byte character can neither escape nor end a value.
#include <QByteArray>
#include <QString>
#include <optional>

namespace rupora {

// A file's text, decoded leniently: a byte sequence the character set does not hold becomes U+FFFD,
// so that bad bytes in a value the import never uses (a player's name cut mid-character) cost nothing.
struct SgfText {
    QString text;
    QString charset;   // as the messages name it: "CA[GB2312]", or the name of the one guessed
    bool clean = true; // no byte sequence became U+FFFD
    QString note;      // Japanese, for the import message: how a file without CA was read, when that is
                       // worth checking; empty otherwise
    // Read as UTF-8 although a few of its byte sequences are broken (a name cut in the middle of a
    // character): each broken one is U+FFFD, every other character as written.
    bool mostlyUtf8 = false;
};

// The text of an SGF file. A byte-order mark decides first (UTF-8, UTF-16); then CA[] with its common
// names (UTF-8; Shift_JIS, SJIS, CP932, MS932, Windows-31J; GB2312, GBK, GB18030; Big5; EUC-KR;
// EUC-JP; ISO-8859-1); without CA the first that reads the bytes cleanly of UTF-8, code page 932 and
// GB18030, UTF-8 before the others also when the bytes are UTF-8 but for a few broken sequences
// (`mostlyUtf8`), else ISO-8859-1 (what FF[4] takes), said in `note`. Nothing, with `error` saying so in
// Japanese, when CA names a character set this program does not know.
std::optional<SgfText> DecodeSgfText(const QByteArray& bytes, QString* error);

// DecodeSgfText that also refuses, with `error`, a file whose bytes are not all in the character set.
std::optional<QString> DecodeSgf(const QByteArray& bytes, QString* error);

} // namespace rupora
