/*
 * Finds a game's result in the log and turns it into SGF's RE value. ResultsLog::read splits the
 * log into lines; resultOf picks a line by opponent and game and passes its bracket text to
 * SgfResultOfLogged, whose empty answer sends the search on to an older line.
 */
#include "sgf/logged_result.h"

#include <QRegularExpression>

#include "games/game_words.h"
#include "store/text_file.h"

namespace rupora {

QString SgfResultOfLogged(const QString& logged) {
    const QString text = logged.trimmed();
    if (!text.startsWith(u'黒') && !text.startsWith(u'白')) return {};
    const bool userBlack = text.front() == u'黒';
    const QString rest = text.mid(1);
    if (rest == u"持碁" || rest.endsWith(u"ジゴ")) return QStringLiteral("0");
    if (rest == u"打ち掛け") return QStringLiteral("Void");
    QString winner;
    if (rest.endsWith(u"勝ち"))
        winner = userBlack ? QStringLiteral("B") : QStringLiteral("W");
    else if (rest.endsWith(u"負け"))
        winner = userBlack ? QStringLiteral("W") : QStringLiteral("B");
    else
        return {};
    // Drops the two characters for won or lost, leaving the margin: "4目半負け" becomes "4目半".
    const QString margin = rest.chopped(2);
    if (margin == u"中押し") return winner + QStringLiteral("+R");
    if (margin == u"時間切れ") return winner + QStringLiteral("+T");
    if (margin == u"半目") return winner + QStringLiteral("+0.5");
    static const QRegularExpression points(QStringLiteral("^(\\d+)目(半?)$"));
    const QRegularExpressionMatch m = points.match(margin);
    // Zero points is no win, and toInt also gives 0 for a number too large for an int.
    if (!m.hasMatch() || m.captured(1).toInt() == 0) return {};
    return winner + u'+' + QString::number(m.captured(1).toInt()) +
           (m.captured(2).isEmpty() ? QString() : QStringLiteral(".5"));
}

ResultsLog ResultsLog::read(const QString& appFolder) {
    const std::optional<QString> text = readTextFile(appFolder + u'/' + kResultsLogFileName);
    if (!text) return {};
    return ResultsLog(text->split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts));
}

QString ResultsLog::resultOf(const QString& opponent, const QString& game) const {
    // "A 01局 互先(黒) コミ黒６目半 [黒3目半勝ち] 2002/07/13": the result is in the last brackets.
    const QString lead = opponent + u' ' + GameWithKyoku(game, KyokuSpacing::Joined) + u' ';
    // Searches backwards, so the latest readable entry wins.
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        const QString& line = lines_[i];
        if (!line.startsWith(lead)) continue;
        const qsizetype open = line.lastIndexOf(u'['), close = line.lastIndexOf(u']');
        // A missing bracket gives -1 and fails here too, as does one inside the names.
        if (open < lead.size() || close < open) continue;
        if (QString result = SgfResultOfLogged(line.mid(open + 1, close - open - 1)); !result.isEmpty())
            return result;
    }
    return {};
}

} // namespace rupora
