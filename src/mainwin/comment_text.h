#pragma once
// The comment of a move: what the comment box may hold and how its text goes into the move's
// 30-character field.
#include <QString>
#include <optional>

#include "store/move_table.h"

namespace rupora {

constexpr int kCommentBoxLength = 64;                      // characters the comment box takes
inline const QString kTermSeparator = QStringLiteral("､"); // half-width ideographic comma
inline const QString kCommaPrompt = QStringLiteral("コメントにカンマ「，」は使用できません。");
inline const QString kCommaTitle = QStringLiteral("カンマは使用できない文字です。");

// Whether the text holds a comma, "," or the full-width "，".
bool HasComma(QStringView text);

// Whether the box's text fits the comment field whole. The field keeps 30 characters (every character
// code page 932 has is one UTF-16 unit, so the length counts them); the box takes no text that the
// field would cut, so that nothing typed or pasted is dropped without a word.
bool FitsCommentField(QStringView boxText);
inline const QString kCommentLengthTitle = QStringLiteral("コメントの文字数");
// Told when a change would make the comment longer than the field; `keptLength` is the length of the
// comment the box keeps.
QString CommentTooLongPrompt(int keptLength);

// The move's comment field for the box's text: cut or filled to 30 characters. A comma is kept as the
// full-width "，" and a line end as a space, so the record line keeps its five fields.
QString CommentField(QStringView boxText);

// The box's text after a term is chosen from the terms list: joined with "､", or the term alone.
QString WithTerm(QStringView boxText, QStringView term);

// The first comment among rows `from` … `to` that holds a character code page 932 lacks.
struct UnstorableComment {
    int row = 0;
    QString character;
};
[[nodiscard]] std::optional<UnstorableComment> FindUnstorableComment(const MoveTable& table, int from,
                                                                     int to);

} // namespace rupora
