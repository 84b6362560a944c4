#pragma once
// Where every printed reply is filed, in the program folder:
//   Message/<opponent>.txt  the messages sent to the opponent, newest first, each followed by an empty line
//   通信文流用.txt           the free-text lines of the messages, newest first, for copying into later ones;
//                           at most 1000 older lines are kept
//   発信記録.txt             one line per printed card, newest first, at most 500 lines: "07-13-2002:山田"
//   AddText.txt             the text of the last printed reply
// Each file is rewritten whole through the atomic writer: a crash leaves the old or the new file. Lines
// are filed exactly as typed (commas and blanks kept); the older part of a file is carried over byte for
// byte, line ends made CR LF and empty lines at its end dropped. A file that is not code page 932 text
// (saved as UTF-16 by another editor, or holding bytes that do not decode) is never rewritten: filing
// into it fails with SaveResult::Status::PartlyRead and the file stays as it is.
#include <QDate>
#include <QString>
#include <QStringList>

#include "store/text_file.h"

namespace rupora {

inline const QString kMessageFolderName = QStringLiteral("Message");
inline const QString kReuseFileName = QStringLiteral("通信文流用.txt");
inline const QString kSendLogFileName = QStringLiteral("発信記録.txt");
inline const QString kLastMessageFileName = QStringLiteral("AddText.txt");

constexpr int kReuseOlderLines = 1000;
constexpr int kSendLogLines = 500;

QString MessageFolder(const QString& appFolder);
QString MessageHistoryPath(const QString& appFolder, const QString& opponent);
QString ReuseFilePath(const QString& appFolder);
QString SendLogPath(const QString& appFolder);

// "07-13-2002:山田".
QString SendLogLine(const QDate& date, const QString& opponent);

// The lines a reply is filed as: its lines, without the empty lines at its end.
QStringList FiledLines(const QString& replyText);

// Puts the reply at the top of the opponent's message history, followed by one empty line and the
// history so far. Makes the folder "Message" when it is missing.
SaveResult FileMessageHistory(const QString& appFolder, const QString& opponent, const QString& replyText);

// Writes AddText.txt, then puts the reply's free-text lines (not empty, not beginning with "●", "○" or
// "N") at the top of the reuse file, then one empty line, at most 1000 lines of the file so far and one
// more empty line.
SaveResult AddToReuseFile(const QString& appFolder, const QString& replyText);

// Puts SendLogLine at the top of the send log, followed by at most 499 lines of the log so far.
SaveResult AppendSendLog(const QString& appFolder, const QDate& date, const QString& opponent);

} // namespace rupora
