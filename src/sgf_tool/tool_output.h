#pragma once
// Lines written by rupora-sgf: UTF-8, one message a line.
#include <QString>
#include <cstdio>

namespace rupora {

// Writes `text` and a line end.
inline void PrintLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// A message box's text on one line: its line ends become blanks, blank lines go.
inline QString OneLine(const QString& text) {
    return text.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

// An error of rupora-sgf itself, on standard error.
inline void PrintError(std::FILE* err, const QString& text) {
    PrintLine(err, QStringLiteral("rupora-sgf: ") + text);
}

} // namespace rupora
