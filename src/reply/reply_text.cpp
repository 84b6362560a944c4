/*
 * Builds the reply's text from the game records and cuts text into printed lines. ComposeReplyText
 * writes the date line, then appends ComposeGameLines for each game, which reads the record into a
 * fresh MoveTable and hands the qualifying rows to AppendMoveLine. No state is kept between calls.
 * Composed lines end with CR LF, while ReplyLines and ReplaceDateLine also accept a lone CR or LF.
 */
#include "reply/reply_text.h"

#include <QRegularExpression>

#include "store/move_table.h"
#include "store/record_file.h"

namespace rupora {
namespace {

const QString kCrlf = QStringLiteral("\r\n");

const char16_t* const kColumnLabels[19] = {u"１",   u"２",   u"３",   u"４",   u"５",   u"６",   u"７",
                                           u"８",   u"９",   u"１０", u"１１", u"１２", u"１３", u"１４",
                                           u"１５", u"１６", u"１７", u"１８", u"１９"};
const char16_t* const kRowLabels[19] = {u"一",   u"二",   u"三",   u"四",   u"五",   u"六",   u"七",
                                        u"八",   u"九",   u"十",   u"十一", u"十二", u"十三", u"十四",
                                        u"十五", u"十六", u"十七", u"十八", u"十九"};

// The range check comes before the lookup: 0 or 20 gives an empty view, leaving a gap in the line
// instead of reading outside the table.
QStringView Label(const char16_t* const (&labels)[19], int n) {
    return n >= 1 && n <= 19 ? QStringView(labels[n - 1]) : QStringView();
}

// Qualifying entries are the placements of the last day; a number that does not exceed the greatest
// already taken (a renumbered correction, a stone taken off) is left out. The line is added to `out`.
void AppendMoveLine(QString& out, int number, int x, int y, QStringView comment, int handicapFlag) {
    // With flag 0, number 1 is odd and black. With flag 1, 1 + 1 is even, so move 1 is white.
    // Numbers below 1 are placed stones and stay black.
    const bool white = number >= 1 && (number + handicapFlag) % 2 == 0;
    out += white ? u'○' : u'●';
    if (number >= 1)
        out += QString::number(number);
    else
        out += u"置石";
    out += u':';
    out += Label(kColumnLabels, x);
    out += u"・";
    out += Label(kRowLabels, y);
    if (!comment.isEmpty()) {
        out += u'(';
        if (comment.contains(QChar(0xFFFD)))
            out += comment.toString().replace(QChar(0xFFFD), kUnknownCharacter);
        else
            out += comment;
        out += u')';
    }
    out += kCrlf;
}

} // namespace

QString ColumnLabel(int x) {
    return Label(kColumnLabels, x).toString();
}

QString RowLabel(int y) {
    return Label(kRowLabels, y).toString();
}

QDate SendDate(const QDate& today, const QString& sendDateChoice) {
    return sendDateChoice == kSendToday ? today : today.addDays(1);
}

QString SendDateLine(const QDate& sendDate) {
    return QStringLiteral("発信 ") + sendDate.toString(QStringLiteral("yyyy/MM/dd"));
}

QString ComposeGameLines(const QString& recordFile, const QString& gameName) {
    MoveTable table;
    const RecordReadResult read = ReadRecord(recordFile, table, 0, false);
    QString text = QStringLiteral("No.") + gameName;
    // A record that stopped at its first line is treated like a missing one; a later stop goes on
    // with the rows in the table.
    if (!read.found || (read.stopped && read.problemLine == 1))
        return text + kUnreadableRecord + kCrlf + kCrlf;
    if (!read.whole) text += kPartlyReadRecord;
    text += kCrlf;

    const int last = table.lastSavedRow;
    // The day is that of the last saved row, compared as trimmed text. The view points into the
    // table, which must not change while it is in use.
    const QStringView lastDate = QStringView(table[last].date).trimmed();
    // The header's number: minus the handicap stones, or 0; −1 counts as an even game.
    const int header = table[0].stoneNo == -1 ? 0 : table[0].stoneNo;
    const int handicapFlag = header < 0 ? 1 : 0;
    // Starting from the header lets the placed stones through: with −3, the numbers −2, −1, 0 and
    // 1 pass in turn, and a second 1 is skipped. With 0, numbering must start at 1 or higher.
    int greatest = header;
    for (int r = 1; r <= last; ++r) {
        const MoveRow& row = table[r];
        // The date is tested before `greatest` is raised, so a move 40 of another day does not
        // hide a move 12 of the last day.
        if (QStringView(row.date).trimmed() != lastDate || row.stoneNo <= greatest) continue;
        greatest = row.stoneNo;
        AppendMoveLine(text, row.stoneNo, row.x, row.y, QStringView(row.text).trimmed(), handicapFlag);
    }
    return text + kCrlf;
}

QString ComposeReplyText(const QString& recordsFolder, const QString& opponent, const QStringList& games,
                         const QDate& sendDate) {
    QString text = SendDateLine(sendDate) + kCrlf + kCrlf;
    for (const QString& game : games)
        text += ComposeGameLines(recordPath(recordsFolder, opponent, game), game);
    return text;
}

QString ReplaceDateLine(const QString& text, const QString& dateLine) {
    // CR LF must come first in the pattern. If CR matched alone, the LF would stay behind and put
    // an empty line under the new date.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QRegularExpressionMatch first = lineEnd.match(text);
    if (!first.hasMatch()) return dateLine + kCrlf;
    return dateLine + kCrlf + text.mid(first.capturedEnd());
}

// Just one trailing piece is dropped: "A\r\n\r\n" splits into "A", "" and "", and gives "A" and
// "", so a deliberate empty line keeps its place.
QStringList ReplyLines(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // The piece after a final line end is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString WithCrlfLineEnds(const QString& text) {
    QString out = text;
    // Everything is brought to LF before CR LF is put in; otherwise an existing "\r\n" would turn
    // into "\r\r\n".
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QStringLiteral("\n"), kCrlf);
    return out;
}

} // namespace rupora
