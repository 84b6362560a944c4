#pragma once
// Numbers as a Japanese user types them: with the input method on, digits arrive in full width
// ("１２３", "－２"), and they are the same as "123" and "-2".
#include <QString>
#include <optional>

namespace rupora {

// The text with every full-width digit (０…９) replaced by its ASCII digit and a full-width or
// typographic minus (－, −) by '-'; nothing else changes.
QString HalfWidthNumberText(QStringView text);

// The whole number a field holds (an optional minus, then digits), full-width forms counted, blanks
// around it ignored; nothing when the field holds anything else (an empty field included).
std::optional<int> TypedNumber(QStringView text);

// Whether the field's text may stand while a number is being typed: empty, a lone minus, or a number.
bool IsNumberBeingTyped(QStringView text);

} // namespace rupora
