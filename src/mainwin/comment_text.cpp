/*
 * Checks and converts text on its way from the comment box to a move's field. Length is tested
 * against kTextWidth, and CommentField produces the stored form. FindUnstorableComment instead
 * scans rows already in the table.
 */
#include "mainwin/comment_text.h"

#include <algorithm>

#include "store/cp932.h"

namespace rupora {

namespace {
constexpr QChar kFullWidthComma(0xFF0C);
}

bool HasComma(QStringView text) {
    return text.contains(u',') || text.contains(kFullWidthComma);
}

bool FitsCommentField(QStringView boxText) {
    return boxText.size() <= kTextWidth;
}

QString CommentTooLongPrompt(int keptLength) {
    // With 28 of 30 characters kept, the prompt offers 2 more.
    return QStringLiteral("コメントは%1文字までしか記録できません。\n"
                          "入力した文字は入れませんでした（いまのコメントは%2文字、あと%3文字入ります）。")
        .arg(kTextWidth)
        .arg(keptLength)
        .arg(std::max(kTextWidth - keptLength, 0));
}

QString CommentField(QStringView boxText) {
    QString text = boxText.toString();
    // Each replacement is one character for one, so text that fitted still fits.
    for (QChar& c : text) {
        if (c == u',')
            c = kFullWidthComma;
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return fixedWidth(text, kTextWidth);
}

QString WithTerm(QStringView boxText, QStringView term) {
    if (boxText.isEmpty()) return term.toString();
    return boxText.toString() + kTermSeparator + term.toString();
}

std::optional<UnstorableComment> FindUnstorableComment(const MoveTable& table, int from, int to) {
    // The range is clamped to the table; an empty one finds nothing.
    for (int r = std::max(from, 0); r <= std::min(to, kLastRow); ++r)
        if (auto bad = firstUnencodable(table[r].text)) return UnstorableComment{r, *bad};
    return std::nullopt;
}

} // namespace rupora
