/*
 * Builds the header labels as plain text from a record's field values, shortening the date and
 * deriving the opponent's colour from the user's.
 */
#include "store/game_header.h"

#include "store/code_tables.h"

#include <QDate>

namespace rupora {

QString shortHeaderDate(const QString& dateText) {
    const QString t = dateText.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    // MM and dd want two digits, so "2002/7/13" is read only by this second try.
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("yyyy/M/d"));
    if (!d.isValid()) return {};
    // Only the year is padded: 2002 % 100 is 2, shown as "02", giving "02/7/13".
    return QStringLiteral("%1/%2/%3").arg(d.year() % 100, 2, 10, QChar(u'0')).arg(d.month()).arg(d.day());
}

GameHeaderTexts ShowGameHeaderTexts(const QString& gameName, const QString& opponentName,
                                    const QString& userColour, const QString& dateText, qint64 handicapCode,
                                    qint64 komiCode) {
    GameHeaderTexts t;
    t.game = gameName + QStringLiteral(" (") + userColour + u')';
    if (!dateText.trimmed().isEmpty()) {
        const QString shortDate = shortHeaderDate(dateText);
        // A date that cannot be read is left out and the label ends after the colour.
        if (!shortDate.isEmpty()) t.game += u' ' + shortDate;
    }
    // Any text but 黒, even an empty one, makes the opponent 黒.
    const QString opponentColour =
        userColour == QStringLiteral("黒") ? QStringLiteral("白") : QStringLiteral("黒");
    t.opponent = u'(' + opponentColour + QStringLiteral(") ") + opponentName;
    t.terms = HandicapName(handicapCode) + QStringLiteral(" ［") + KomiName(komiCode) + QStringLiteral("］");
    return t;
}

GameHeaderTexts UnreadableHeaderTexts() {
    return {QStringLiteral("（見出しを読めません）"), QString(), QString()};
}

} // namespace rupora
