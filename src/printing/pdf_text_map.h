#pragma once
// The text a PDF gives back. Qt's PDF writer maps each glyph back to the lowest character its font draws
// with it; fonts that draw a kanji and its Kangxi radical with one glyph (Noto CJK does, the IPA fonts do
// not) so give back ⼿ (U+2F3F) for 手 and ‧ (U+2027) for ・, and copying or searching the PDF fails.
#include <QByteArray>

namespace rupora {

// The character a Japanese text draws where a PDF's text map gives `c`: a Kangxi or supplementary radical
// with a compatibility form becomes its kanji, the hyphenation point the katakana middle dot; any other
// character stays.
char16_t DrawnCharacter(char16_t c);

// `pdf` with the targets of its text maps (ToUnicode CMaps, which Qt writes uncompressed) put through
// DrawnCharacter. Each replacement has the length of what it replaces, so the file's offsets hold.
QByteArray MendPdfTextMaps(QByteArray pdf);

} // namespace rupora
