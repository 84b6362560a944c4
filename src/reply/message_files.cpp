#include "reply/message_files.h"

#include <QDir>
#include <QFileInfo>

#include "reply/reply_text.h"
#include "store/cp932.h"
#include "store/private_folders.h"

namespace rupora {
namespace {

const QByteArray kCrlfBytes = QByteArrayLiteral("\r\n");

// The lines of a file as stored, without its empty lines at the end. Code page 932 has no CR or LF byte
// inside a double-byte character, so the bytes can be split as they are. A missing file has no line.
// A file that cannot be read, or whose bytes are not code page 932 text (UTF-16 from another editor, or
// bytes that do not decode), is not to be rewritten: the failure is returned instead.
SaveResult StoredLines(const QString& path, QList<QByteArray>& lines) {
    lines.clear();
    if (!QFileInfo::exists(path)) return {};
    std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) return SaveResult::fail(SaveResult::Status::IoError, path);
    if (!isCp932Text(*bytes)) return SaveResult::fail(SaveResult::Status::PartlyRead, path);
    bytes->replace(kCrlfBytes, "\n");
    bytes->replace('\r', '\n');
    lines = bytes->split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {};
}

QByteArray JoinLines(const QList<QByteArray>& lines, qsizetype count) {
    QByteArray out;
    for (qsizetype i = 0; i < std::min(count, lines.size()); ++i)
        out += lines[i] + kCrlfBytes;
    return out;
}

// The lines as code page 932, each ending with CR LF.
std::optional<QByteArray> Encoded(const QStringList& lines, QString* bad) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return encodeCp932(text, bad);
}

// The new lines, then `between`, then at most `older` stored lines of `path`, then `after`, saved whole.
SaveResult PutOnTop(const QString& path, const QStringList& newLines, const QByteArray& between,
                    qsizetype older, const QByteArray& after) {
    QString bad;
    const std::optional<QByteArray> top = Encoded(newLines, &bad);
    if (!top) return SaveResult::fail(SaveResult::Status::Unencodable, bad);
    QList<QByteArray> stored;
    if (SaveResult read = StoredLines(path, stored); !read.ok()) return read;
    return saveFileBytes(path, *top + between + JoinLines(stored, older) + after);
}

bool IsFreeText(const QString& line) {
    return !line.isEmpty() && !line.startsWith(u'●') && !line.startsWith(u'○') && !line.startsWith(u'N');
}

} // namespace

QString MessageFolder(const QString& appFolder) {
    return appFolder + u'/' + kMessageFolderName;
}
QString MessageHistoryPath(const QString& appFolder, const QString& opponent) {
    return MessageFolder(appFolder) + u'/' + opponent + QStringLiteral(".txt");
}
QString ReuseFilePath(const QString& appFolder) {
    return appFolder + u'/' + kReuseFileName;
}
QString SendLogPath(const QString& appFolder) {
    return appFolder + u'/' + kSendLogFileName;
}

QString SendLogLine(const QDate& date, const QString& opponent) {
    return date.toString(QStringLiteral("MM-dd-yyyy")) + u':' + opponent;
}

QStringList FiledLines(const QString& replyText) {
    QStringList lines = ReplyLines(replyText);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

SaveResult FileMessageHistory(const QString& appFolder, const QString& opponent, const QString& replyText) {
    const QString path = MessageHistoryPath(appFolder, opponent);
    if (!MakePrivateFolder(MessageFolder(appFolder)))
        return SaveResult::fail(SaveResult::Status::IoError, MessageFolder(appFolder));
    return PutOnTop(path, FiledLines(replyText), kCrlfBytes, std::numeric_limits<qsizetype>::max(), {});
}

SaveResult AddToReuseFile(const QString& appFolder, const QString& replyText) {
    const QStringList lines = FiledLines(replyText);
    // The last printed text, left in place for the user.
    if (SaveResult last = saveTextFile(appFolder + u'/' + kLastMessageFileName, lines.join(u'\n') + u'\n');
        !last.ok())
        return last;
    QStringList freeText;
    for (const QString& line : lines)
        if (IsFreeText(line)) freeText << line;
    return PutOnTop(ReuseFilePath(appFolder), freeText, kCrlfBytes, kReuseOlderLines, kCrlfBytes);
}

SaveResult AppendSendLog(const QString& appFolder, const QDate& date, const QString& opponent) {
    return PutOnTop(SendLogPath(appFolder), {SendLogLine(date, opponent)}, {}, kSendLogLines - 1, {});
}

} // namespace rupora
