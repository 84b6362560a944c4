#include "reply/typed_point.h"

#include <QRegularExpression>

#include "reply/reply_text.h"

namespace rupora {
namespace {

constexpr int kLines = 19;

const QString kExamples = QStringLiteral("（例：16四、１６・四、16-4、16 4）");

// The dashes and long marks an input method or a keyboard types for "-": Mozc and Anthy turn the key into
// ー in hiragana mode and ｰ in half-width katakana; desktops and word processors give ‐, the minus sign
// and the dashes. NFKC keeps them apart from "-" (of the hyphens it makes only － plain), so they are read
// as "-" first.
bool IsTypedHyphen(QChar c) {
    switch (c.unicode()) {
    case 0x2010: // ‐ hyphen
    case 0x2011: // ‑ non-breaking hyphen
    case 0x2012: // ‒ figure dash
    case 0x2013: // – en dash
    case 0x2014: // — em dash
    case 0x2015: // ― horizontal bar, the dash of code page 932
    case 0x2212: // − minus sign
    case 0x30FC: // ー long vowel mark
    case 0xFF70: // ｰ half-width long vowel mark
        return true;
    default:
        return false;
    }
}

// 1…19 for a row written in kanji as the reply card writes it, 0 for anything else.
int KanjiRow(const QString& text) {
    for (int y = 1; y <= kLines; ++y)
        if (RowLabel(y) == text) return y;
    return 0;
}

} // namespace

std::variant<TypedPoint, TypedPointRefusal> ReadTypedPoint(const QString& text) {
    QString hyphens = text;
    for (QChar& c : hyphens)
        if (IsTypedHyphen(c)) c = u'-';
    // NFKC makes full-width digits, blanks, －, ，and ． ASCII and keeps kanji and "・" as they are.
    const QString typed = hyphens.normalized(QString::NormalizationForm_KC).trimmed();
    static const QRegularExpression kDigitsThenKanji(
        QStringLiteral("^(\\d{1,2})\\s*[-・,、.]?\\s*([一二三四五六七八九十]{1,3})$"));
    static const QRegularExpression kDigitsThenDigits(
        QStringLiteral("^(\\d{1,2})\\s*(?:[-・,、.]|\\s)\\s*(\\d{1,2})$"));
    static const QRegularExpression kDigitsOnly(QStringLiteral("^\\d{2,4}$"));
    int column = 0, row = 0;
    if (const auto m = kDigitsThenKanji.match(typed); m.hasMatch()) {
        column = m.captured(1).toInt();
        row = KanjiRow(m.captured(2));
        if (row == 0)
            return TypedPointRefusal{QStringLiteral("「%1」は行の数として読めません。").arg(m.captured(2)) +
                                     kExamples};
    } else if (const auto d = kDigitsThenDigits.match(typed); d.hasMatch()) {
        column = d.captured(1).toInt();
        row = d.captured(2).toInt();
    } else if (kDigitsOnly.match(typed).hasMatch()) {
        // "4 3" typed with the input method on: its space converts the "４" being composed and is gone.
        // Digits run together are not guessed at ("111" is 1十一 or 11一).
        return TypedPointRefusal{QStringLiteral("「%1」は座標として読めません。横の数と縦の数の間を「-」か"
                                                "「・」で区切ってください（日本語入力がオンのときは、空白が"
                                                "変換に使われて消えることがあります）。")
                                     .arg(text.trimmed())};
    } else {
        return TypedPointRefusal{QStringLiteral("「%1」は座標として読めません。").arg(text.trimmed()) +
                                 kExamples};
    }
    if (column < 1 || column > kLines || row < 1 || row > kLines)
        return TypedPointRefusal{
            QStringLiteral("「%1」は盤の外です。縦横とも 1 から 19 までです。").arg(text.trimmed())};
    return TypedPoint{column, row};
}

} // namespace rupora
