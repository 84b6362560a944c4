/*
 * Finds a free name for an imported game. The folder overload makes a listing for one call and
 * passes it to the other, which tries the file's name before it counts.
 */
#include "games/imported_game_name.h"

#include "games/opponent_games.h"
#include "games/record_names.h"
#include "store/cp932.h"

namespace rupora {

namespace {

QString fullWidthNumber(int n) {
    QString digits = QString::number(n);
    // Shifts each ASCII digit into the block from U+FF10, so 12 becomes "１２"; a minus sign would
    // be shifted too, so n must not be negative.
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return digits;
}

} // namespace

bool GameExists(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return OpponentGames(recordsFolder, opponent).has(game);
}

QString ImportedGameName(const QString& recordsFolder, const QString& opponent, const QString& fileBaseName) {
    return ImportedGameName(OpponentGames(recordsFolder, opponent), fileBaseName);
}

QString ImportedGameName(const OpponentGames& games, const QString& fileBaseName) {
    const QString wished = normaliseForCp932(fileBaseName);
    // CheckRecordName gives a value when it refuses, hence the negation.
    if (!CheckRecordName(wished, NameKind::Game) && !games.has(wished)) return wished;
    // Gaps are filled: with "第１局" and "第３局" taken, the result is "第２局".
    for (int n = 1;; ++n) {
        const QString numbered = QStringLiteral("第%1局").arg(fullWidthNumber(n));
        if (!games.has(numbered)) return numbered;
    }
}

} // namespace rupora
