/*
 * Words a game's name for messages; OpponentsGameText relies on GameWithKyoku for the ending.
 */
#include "games/game_words.h"

namespace rupora {

QString GameWithKyoku(const QString& game, KyokuSpacing spacing) {
    // Only the test ignores outer blanks; the name itself goes back untrimmed.
    if (game.trimmed().endsWith(u'局')) return game;
    return game + (spacing == KyokuSpacing::Spaced ? QStringLiteral(" 局") : QStringLiteral("局"));
}

QString OpponentsGameText(const QString& opponent, const QString& game) {
    return opponent + QStringLiteral(" さんの ") + GameWithKyoku(game, KyokuSpacing::Spaced);
}

} // namespace rupora
