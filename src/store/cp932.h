#pragma once
// Stored text is code page 932 (Windows Shift-JIS) with CRLF line ends. This module is the only place
// that converts: everything in memory is QString.
#include <QByteArray>
#include <QString>
#include <optional>

namespace rupora {

// Replaces the characters that Linux input methods type for what code page 932 holds under another
// code point (〜 → ～, − → －, ¥ → ￥, …). Everything else is left as it is.
QString normaliseForCp932(QStringView text);

// The first character (a whole code point, as text) that code page 932 cannot hold, after
// normalisation; nothing when every character can be stored.
std::optional<QString> firstUnencodable(QStringView text);

// The Japanese message for a character that cannot be stored, naming it.
QString unencodableMessage(const QString& character);

// Encodes normalised text. Returns nothing when a character cannot be encoded; `bad` then names it.
std::optional<QByteArray> encodeCp932(QStringView text, QString* bad = nullptr);

// Decodes bytes the way Windows does; a byte sequence that is not code page 932 becomes U+FFFD.
QString decodeCp932(const QByteArray& bytes);

// Whether bytes are code page 932 text that decodeCp932 gives back whole: no byte sequence it cannot
// decode, no NUL byte and no byte-order mark (a file saved as UTF-16 or UTF-8 by another editor).
bool isCp932Text(const QByteArray& bytes);

// Whether bytes are valid UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF), as Qt's decoder
// tells it, read on the bytes without making a string: a file name the lists can show.
bool isUtf8(QByteArrayView bytes);

// Whether decodeCp932 gives every character of the bytes from its table of code page 932 (a lead byte
// with its trail byte, or a byte that stands alone), without a look at iconv: then the text holds no
// U+FFFD it did not hold. False also for what only iconv could tell, so false does not mean unreadable.
bool decodesByTable(QByteArrayView bytes);

// Joins lines with CRLF (every line ends with CRLF, the last one too) after normalising CR, LF and CRLF
// inside the text.
QString withCrlf(QStringView text);

} // namespace rupora
