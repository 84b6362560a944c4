#pragma once
// Vertical writing (縦書き) on the address side: a line of text set down a column, one character to an em
// square, top to bottom. Kanji, kana and digits (full-width or not) stand upright in the middle of the
// column; long vowel marks, dashes, waves and brackets are turned a quarter to the right, as vertical type
// has them; the comma and full stop (、。，．) move to the square's upper right; small kana move a little
// up and right. A blank leaves its square empty.
#include <QString>

#include "drawing/surface.h"

namespace rupora {

enum class ColumnSetting { Upright, Turned, UpperRight, SmallKana, Blank };

ColumnSetting ColumnSettingOf(QChar c);

// The length of `text` down its column in twips: one em (points × 20) per character.
double ColumnLength(const QString& text, double points);

// Draws `text` down the column whose left edge is `left` and whose first square's top is `top`; the
// column is one em wide.
void DrawColumn(Surface& page, double left, double top, const QString& text, const SurfaceFont& font,
                Colour colour);

} // namespace rupora
