/*
 * Turns the stored layout values into a ReplyValues and back. ReadReplyValues passes the file's
 * text to ParseReplyValues, which takes the fields by position, so ReplyValuesText must write them
 * in the same order. A missing or unreadable file gives defaults, told apart by the status.
 */
#include "reply/reply_values.h"

#include <QFileInfo>

#include "reply/reply_text.h"
#include "store/field_reader.h"

namespace rupora {
namespace {

// `value` must hold its default beforehand, as a missing or non-numeric field leaves it untouched.
// Clamping happens in 64 bits before the cast, so a font size of 5000000000 becomes 18 and does
// not wrap.
void ReadNumber(FieldReader& reader, int& value, const ValueRange& range) {
    const std::optional<QString> field = reader.next();
    if (!field) return;
    if (const std::optional<qint64> n = parseNumber(*field))
        value = int(std::clamp<qint64>(*n, range.minimum, range.maximum));
}

} // namespace

ReplyValues ParseReplyValues(const QString& text) {
    ReplyValues v;
    FieldReader reader(text);
    // A rejected field has still been consumed, so the fields after it keep their places.
    if (const std::optional<QString> font = reader.next(); font && !font->contains(QChar(0xFFFD)))
        v.fontName = *font;
    ReadNumber(reader, v.fontSize, kFontSizeRange);
    if (const std::optional<QString> choice = reader.next();
        choice && (*choice == kSendToday || *choice == kSendTomorrow))
        v.sendDate = *choice;
    ReadNumber(reader, v.leftMargin, kMarginRange);
    ReadNumber(reader, v.topMargin, kMarginRange);
    ReadNumber(reader, v.lineSpacing, kLineSpacingRange);
    return v;
}

ReplyValuesFile ReadReplyValues(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    const std::optional<QString> text = readTextFile(path);
    if (!text) return {ReplyValues(), ReplyValuesFile::Status::Unreadable};
    return {ParseReplyValues(*text), ReplyValuesFile::Status::Read};
}

QString ReplyValuesText(const ReplyValues& v) {
    const QString crlf = QStringLiteral("\r\n");
    return v.fontName + crlf + numberText(v.fontSize) + crlf + v.sendDate + crlf + numberText(v.leftMargin) +
           crlf + numberText(v.topMargin) + crlf + numberText(v.lineSpacing) + crlf;
}

SaveResult SaveReplyValues(const QString& path, const ReplyValues& values) {
    return saveTextFile(path, ReplyValuesText(values));
}

QString LineSpacingText(int lineSpacing) {
    // Dividing by 10.0 keeps the fraction: 15 gives "1.5", 10 gives "1".
    return QString::number(lineSpacing / 10.0);
}

} // namespace rupora
