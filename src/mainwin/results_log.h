#pragma once
// The results log "対戦記録.txt" in the program folder: one line per logged result, code page 932 with
// CRLF, appended to and never rewritten.
#include <QDate>
#include <QString>
#include <QStringList>

#include "store/text_file.h"

namespace rupora {

inline const QString kResultsLogName = QStringLiteral("対戦記録.txt");

// The results a game ends with that no count shows, for the user to choose when "対戦記録" is pressed
// without a count: by resignation, on time, a draw, adjourned.
inline const QStringList kUncountedResults = {
    QStringLiteral("中押し勝ち"),   QStringLiteral("中押し負け"), QStringLiteral("時間切れ勝ち"),
    QStringLiteral("時間切れ負け"), QStringLiteral("持碁"),       QStringLiteral("打ち掛け"),
};

// A chosen result as the log's brackets hold it, the user's colour first as in a counted one ("黒3目半勝ち"):
// "黒中押し勝ち", "白持碁".
QString UncountedResultText(const QString& userColour, const QString& result);

// One logged result, for example "A 01局 互先(黒) コミ黒６目半 [黒3目半勝ち] 2002/07/13" (no line end):
// the opponent, the game ("第３局" gets no second 局), the handicap name, the user's colour, the komi name,
// the result shown or chosen and today's date in the short date form.
QString ResultLogLine(const QString& opponent, const QString& game, qint64 handicapCode,
                      const QString& userColour, qint64 komiCode, const QString& result, const QDate& today);

// Appends `line` and CRLF to the log at `path`, making it when missing. The bytes already in the log stay
// as they are, whatever they hold; the whole file is written anew through a temporary file, so a failed
// append leaves the log as it was. A character code page 932 lacks is refused before anything is
// written.
SaveResult AppendResultLine(const QString& path, const QString& line);

} // namespace rupora
