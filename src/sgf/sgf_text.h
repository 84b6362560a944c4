#pragma once
// The text of SGF property values: escaping on writing, unescaping on reading, and the two-letter
// point form ("pd" is column 16, row 4, both counted from the top left like the board array's x and y).
#include <QString>
#include <optional>

#include "board/rules.h"

namespace rupora {

// A value as written between brackets: '\' and ']' get a '\' before them.
QString EscapeSgfValue(QStringView value);

// A Text value as read (the part between the brackets, escapes still in it): "\" followed by a line end
// is a soft line break and goes; "\" before any other character keeps that character; line ends stay,
// other white space becomes a blank.
QString UnescapeSgfText(QStringView raw);

// A SimpleText value: as UnescapeSgfText, and line ends become blanks too.
QString UnescapeSgfSimpleText(QStringView raw);

// "pd" for (16, 4).
QString SgfPoint(BoardPoint p);

// The point of a two-letter value on a 19 × 19 board; nothing for anything else (a pass "" or "tt"
// included).
std::optional<BoardPoint> ParseSgfPoint(QStringView value);

} // namespace rupora
