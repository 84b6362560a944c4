#pragma once
// The layout values of the reply postcard and their file "ReplyValue.dat": six lines, code page 932,
// CR LF. Line 1 the font name, 2 the font size, 3 the send-date choice, 4 the left margin, 5 the top
// margin, 6 the line spacing; the numbers in the number print form (" 13 ").
#include <QString>

#include "store/text_file.h"

namespace rupora {

inline const QString kReplyValuesFileName = QStringLiteral("ReplyValue.dat");

struct ValueRange {
    int minimum, maximum, initial;
    int clamp(int v) const { return v < minimum ? minimum : v > maximum ? maximum : v; }
};

constexpr ValueRange kFontSizeRange{8, 18, 13};     // points
constexpr ValueRange kLineSpacingRange{10, 30, 10}; // tenths of a line height
constexpr ValueRange kMarginRange{0, 50, 0};        // millimetres

struct ReplyValues {
    QString fontName; // empty: nothing chosen, the text box keeps "ＭＳ Ｐゴシック"
    int fontSize = kFontSizeRange.initial;
    QString sendDate; // "本日発信", "明日発信" or empty
    int leftMargin = kMarginRange.initial;
    int topMargin = kMarginRange.initial;
    int lineSpacing = kLineSpacingRange.initial;

    bool operator==(const ReplyValues&) const = default;
};

struct ReplyValuesFile {
    enum class Status {
        Missing,    // no file yet: the defaults, and the file is made by the first change
        Read,       // read; values that could not be read keep their defaults
        Unreadable, // the file is there but cannot be read: the defaults, and it must not be overwritten
                    // without the user's word
    };
    ReplyValues values;
    Status status = Status::Missing;
};

// The values of a file's text. A value that is not there or cannot be read keeps its default; a number
// outside its range is brought to the nearest end; a send-date choice other than the two is no choice;
// a font name holding a character that could not be decoded is no choice.
ReplyValues ParseReplyValues(const QString& text);
ReplyValuesFile ReadReplyValues(const QString& path);

// The file's six lines, each ending with CR LF.
QString ReplyValuesText(const ReplyValues& values);
SaveResult SaveReplyValues(const QString& path, const ReplyValues& values);

// "1", "1.5", "3": the line spacing as its value box shows it.
QString LineSpacingText(int lineSpacing);

} // namespace rupora
