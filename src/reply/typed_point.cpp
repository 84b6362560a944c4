#include "reply/typed_point.h"

#include <QRegularExpression>

#include "reply/reply_text.h"

namespace rupora {
namespace {

constexpr int kLines = 19;

const QString kExamples = QStringLiteral("（例：16四、１６・四、16-4、16 4）");

// 1…19 for a row written in kanji as the reply card writes it, 0 for anything else.
int KanjiRow(const QString& text) {
    for (int y = 1; y <= kLines; ++y)
        if (RowLabel(y) == text) return y;
    return 0;
}

} // namespace

std::variant<TypedPoint, TypedPointRefusal> ReadTypedPoint(const QString& text) {
    // NFKC makes full-width digits, blanks and hyphens ASCII and keeps kanji and "・" as they are.
    const QString typed = text.normalized(QString::NormalizationForm_KC).trimmed();
    static const QRegularExpression kDigitsThenKanji(
        QStringLiteral("^(\\d{1,2})\\s*[-・,、.]?\\s*([一二三四五六七八九十]{1,3})$"));
    static const QRegularExpression kDigitsThenDigits(
        QStringLiteral("^(\\d{1,2})\\s*(?:[-・,、.]|\\s)\\s*(\\d{1,2})$"));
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
