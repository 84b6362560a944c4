#pragma once
// The text of a reply postcard: the send-date line, then for every game against the opponent "No." with
// the game's name and the moves saved on the game's last recording day, each with its colour mark, number,
// coordinates and comment. Lines are separated by CR LF; each line is one printed line.
#include <QDate>
#include <QString>
#include <QStringList>

namespace rupora {

// At most this many lines fit on the card.
constexpr int kReplyLineCount = 32;

inline const QString kSendToday = QStringLiteral("本日発信");
inline const QString kSendTomorrow = QStringLiteral("明日発信");

// "１" … "１９" for columns 1 to 19; empty outside.
QString ColumnLabel(int x);
// "一" … "十九" for rows 1 to 19; empty outside.
QString RowLabel(int y);

// The date the card carries: today when "本日発信" is chosen, otherwise (also with no choice) tomorrow.
QDate SendDate(const QDate& today, const QString& sendDateChoice);
// "発信 2002/07/13".
QString SendDateLine(const QDate& sendDate);

// What a game whose record could not be read in full says after its name.
inline const QString kUnreadableRecord = QStringLiteral(" (棋譜を読めません)");
inline const QString kPartlyReadRecord = QStringLiteral(" (棋譜の一部を読めません)");
// Stands for a character of a record that is not code page 932.
inline const QChar kUnknownCharacter = QChar(0x3013); // 〓

// The lines of one game: "No." and the name, one line per move of the last recording day, an empty line.
// A record that is missing or cannot be read gives the name followed by kUnreadableRecord; one read only
// in part gives kPartlyReadRecord and the moves that could be read.
QString ComposeGameLines(const QString& recordFile, const QString& gameName);

// The whole reply for `opponent`: the send-date line, an empty line, then each game of `games` in order,
// read from `recordsFolder`/`opponent`/<game>.txt.
QString ComposeReplyText(const QString& recordsFolder, const QString& opponent, const QStringList& games,
                         const QDate& sendDate);

// The text with its first line replaced by `dateLine`; every other line stays as it is. An empty text
// becomes the date line alone, followed by CR LF.
QString ReplaceDateLine(const QString& text, const QString& dateLine);

// The printed lines of a text: split at CR LF (or a lone CR or LF); a line end at the very end makes no
// extra line, and an empty text has no line.
QStringList ReplyLines(const QString& text);

// The text of a text box (LF line ends) with CR LF line ends.
QString WithCrlfLineEnds(const QString& text);

} // namespace rupora
