/*
 * Sets text down a column by giving each character a setting and drawing it in its own em square.
 * DrawColumn asks ColumnSettingOf about one character at a time and turns the answer into an
 * offset and a quarter-turn flag for the page. ColumnLength measures with the same step, so the
 * two have to change together.
 */
#include "address/vertical_text.h"

namespace rupora {
namespace {

// How far the comma and full stop move right and up, and small kana, in ems.
constexpr double kPunctuationShift = 0.55;
constexpr double kSmallKanaShift = 0.1;

} // namespace

// A character found in none of the lists stands upright, Latin letters included.
ColumnSetting ColumnSettingOf(QChar c) {
    static const QString turned =
        QStringLiteral("ー－‐-―—～〜~…‥=＝「」『』（）()［］[]【】〈〉《》｛｝{}<>＜＞→←");
    static const QString upperRight = QStringLiteral("、。，．");
    static const QString smallKana = QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
    if (c.isSpace()) return ColumnSetting::Blank;
    if (turned.contains(c)) return ColumnSetting::Turned;
    if (upperRight.contains(c)) return ColumnSetting::UpperRight;
    if (smallKana.contains(c)) return ColumnSetting::SmallKana;
    return ColumnSetting::Upright;
}

double ColumnLength(const QString& text, double points) {
    // A point is 20 twips: three characters at 12 points take 3 × 12 × 20 = 720.
    return text.size() * points * 20;
}

void DrawColumn(Surface& page, double left, double top, const QString& text, const SurfaceFont& font,
                Colour colour) {
    const double em = font.points * 20;
    const double middle = left + em / 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double y = top + i * em;
        const QString ch(text[i]);
        switch (ColumnSettingOf(text[i])) {
        case ColumnSetting::Blank:
            break;
        case ColumnSetting::Upright:
            page.columnCharacter(middle, y, ch, font, colour, false);
            break;
        case ColumnSetting::Turned:
            page.columnCharacter(middle, y, ch, font, colour, true);
            break;
        case ColumnSetting::UpperRight:
            // y grows downwards, so subtracting raises the mark. At 12 points the em is 240 and
            // the shift 132 twips each way.
            page.columnCharacter(middle + kPunctuationShift * em, y - kPunctuationShift * em, ch, font,
                                 colour, false);
            break;
        case ColumnSetting::SmallKana:
            page.columnCharacter(middle + kSmallKanaShift * em, y - kSmallKanaShift * em, ch, font, colour,
                                 false);
            break;
        }
    }
}

} // namespace rupora
