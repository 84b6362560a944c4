/*
 * Picks a name that clashes with no game of the opponent. Both public functions list the
 * opponent's games and put each candidate to `taken`; the import lists them once and tests every
 * number against that same list.
 */
#include "games/imported_game_name.h"

#include <QFileInfo>

#include "games/game_listing.h"
#include "games/record_names.h"
#include "store/cp932.h"
#include "store/record_file.h"

namespace rupora {

namespace {

// Moves each ASCII digit to the full-width digits starting at U+FF10, so 12 becomes "１２". `n` must
// not be negative, since a minus sign would be shifted too.
QString fullWidthNumber(int n) {
    QString digits = QString::number(n);
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return digits;
}

bool taken(const QStringList& games, const QString& recordsFolder, const QString& opponent,
           const QString& game) {
    // The listing matches the extension in any case; the test of the path also finds an entry that
    // the listing leaves out.
    return games.contains(game) || QFileInfo::exists(recordPath(recordsFolder, opponent, game));
}

} // namespace

bool GameExists(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return taken(ListGameNames(recordsFolder, opponent), recordsFolder, opponent, game);
}

QString ImportedGameName(const QString& recordsFolder, const QString& opponent, const QString& fileBaseName) {
    const QStringList games = ListGameNames(recordsFolder, opponent);
    const QString wished = normaliseForCp932(fileBaseName);
    if (!CheckRecordName(wished, NameKind::Game) && !taken(games, recordsFolder, opponent, wished))
        return wished;
    // Ends at the first gap: with 第１局 and 第３局 present the result is 第２局.
    for (int n = 1;; ++n) {
        const QString numbered = QStringLiteral("第%1局").arg(fullWidthNumber(n));
        if (!taken(games, recordsFolder, opponent, numbered)) return numbered;
    }
}

} // namespace rupora
