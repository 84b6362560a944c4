/*
 * Reads and writes the address book's text files and maps them to and from the address window's
 * fields. Reading goes through ReadBookFile, which pairs a status with the text, and then through
 * WholeLines, which cuts the text into at most the lines the file kind holds. Writing builds the
 * whole text first and hands it to saveTextFile. Which field sits on which line comes from
 * kAddressFields.
 */
#include "address/address_book.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rupora {
namespace {

const QString kCrlf = QStringLiteral("\r\n");

// The text of a file of the book and how it was found.
std::pair<BookFileStatus, QString> ReadBookFile(const QString& path) {
    // Existence is tested before reading, so that a file that is there but can't be read is told
    // apart from a missing one. Both come back with empty text.
    if (!QFileInfo::exists(path)) return {BookFileStatus::Missing, {}};
    const std::optional<QString> text = readTextFile(path);
    if (!text) return {BookFileStatus::Unreadable, {}};
    return {BookFileStatus::Read, *text};
}

} // namespace

QStringList WholeLines(const QString& text, int count) {
    // CR LF stands first in the pattern, so the pair counts as one line end and not as two with an
    // empty line between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // Splitting "a\r\n" gives "a" and an empty piece, which is dropped; "a\r\n\r\n" keeps one
    // empty line. Empty text ends up as no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() > count) lines.resize(count);
    return lines;
}

AddressFile ReadAddressFile(const QString& path) {
    const auto [status, text] = ReadBookFile(path);
    return {status, WholeLines(text, 1 + kAddressLineCount)};
}

QString AddressFileText(const AddressEntry& entry) {
    QString text = entry.postalCode + kCrlf;
    for (const QString& line : entry.lines)
        text += line + kCrlf;
    return text;
}

SaveResult SaveAddressFile(const QString& path, const AddressEntry& entry) {
    return saveTextFile(path, AddressFileText(entry));
}

AddressEntry AddressEntryOf(const QString& postalCode, const FieldTexts& fields) {
    AddressEntry entry{postalCode, {}};
    for (const AddressFieldRow& row : kAddressFields)
        if (row.file == BookFile::Address)
            entry.lines[size_t(row.fileLine - 1)] = fields[size_t(Index(row.field))];
    return entry;
}

std::array<QString, kSenderLineCount> SenderLinesOf(const FieldTexts& fields) {
    std::array<QString, kSenderLineCount> lines;
    for (const AddressFieldRow& row : kAddressFields)
        if (row.file == BookFile::Sender) lines[size_t(row.fileLine)] = fields[size_t(Index(row.field))];
    return lines;
}

QString PostalBoxText(const QString& postalCode, int box) {
    return box >= 0 && box < postalCode.size() ? QString(postalCode[box]) : QString();
}

SenderFile ReadSenderFile(const QString& path) {
    const auto [status, text] = ReadBookFile(path);
    return {status, WholeLines(text, kSenderLineCount)};
}

QString SenderFileText(const std::array<QString, kSenderLineCount>& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + kCrlf;
    return text;
}

SaveResult SaveSenderFile(const QString& path, const std::array<QString, kSenderLineCount>& lines) {
    return saveTextFile(path, SenderFileText(lines));
}

AddressSettings ParseAddressSettings(const QString& text) {
    const QStringList lines = WholeLines(text, 1);
    if (lines.isEmpty()) return {};
    const QString& line = lines.first();
    const qsizetype comma = line.indexOf(u',');
    // Without a comma the whole line is the font name. With several, the later ones stay in the
    // card kind: "A,B,C" gives "A" and "B,C".
    if (comma < 0) return {line.trimmed(), {}};
    return {line.left(comma).trimmed(), line.mid(comma + 1).trimmed()};
}

AddressSettingsFile ReadAddressSettings(const QString& path) {
    const auto [status, text] = ReadBookFile(path);
    return {status, ParseAddressSettings(text)};
}

QString AddressSettingsText(const AddressSettings& settings) {
    return settings.fontName + u',' + settings.cardKind + kCrlf;
}

SaveResult SaveAddressSettings(const QString& path, const AddressSettings& settings) {
    return saveTextFile(path, AddressSettingsText(settings));
}

} // namespace rupora
