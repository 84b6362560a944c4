/*
 * Builds the text of a logged result and adds it to the log file. The append encodes the new line
 * first, then reads the old bytes, and hands both to one save, so a failure in either earlier step
 * returns with the file untouched.
 */
#include "mainwin/results_log.h"

#include <QFileInfo>

#include "games/game_words.h"
#include "store/code_tables.h"
#include "store/cp932.h"

namespace rupora {

QString ResultLogLine(const QString& opponent, const QString& game, qint64 handicapCode,
                      const QString& userColour, qint64 komiCode, const QString& result, const QDate& today) {
    return opponent + u' ' + GameWithKyoku(game, KyokuSpacing::Joined) + u' ' + HandicapName(handicapCode) +
           u'(' + userColour.trimmed() + QStringLiteral(") ") + KomiName(komiCode) + u' ' + u'[' + result +
           QStringLiteral("] ") + today.toString(QStringLiteral("yyyy/MM/dd"));
}

QString UncountedResultText(const QString& userColour, const QString& result) {
    // Only the colour is trimmed: " 黒 " with "持碁" gives "黒持碁".
    return userColour.trimmed() + result;
}

SaveResult AppendResultLine(const QString& path, const QString& line) {
    QString bad;
    const std::optional<QByteArray> encoded =
        encodeCp932(normaliseForCp932(line) + QStringLiteral("\r\n"), &bad);
    if (!encoded) return SaveResult::fail(SaveResult::Status::Unencodable, bad);
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        std::optional<QByteArray> old = readFileBytes(path);
        // An existing log that cannot be read must stop here: going on with empty `bytes` would
        // save the new line alone over the earlier results.
        if (!old) return SaveResult::fail(SaveResult::Status::IoError, path);
        bytes = std::move(*old);
        // A log whose last line lacks its end (edited by hand) gets one, so the new line starts a line.
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += "\r\n";
    }
    return saveFileBytes(path, bytes + *encoded);
}

} // namespace rupora
