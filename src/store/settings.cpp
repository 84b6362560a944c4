/*
 * Turns SettingsValues into text and back. ParseSettings and SettingsText each spell out the same
 * order of twelve numbers, and the file holds no names, so a change of order in one must be made
 * in the other. StartSettings picks the file or the first-start values, and SaveSettings writes
 * the text only when the bytes differ.
 */
#include "store/settings.h"

#include <QFileInfo>

#include "store/field_reader.h"

namespace rupora {
namespace {

const QString kCrlf = QStringLiteral("\r\n");

// A field that gives no number of type T leaves target at its earlier value, 0 in ParseSettings,
// and the fields after it are still asked for.
template <typename T> void readInto(FieldReader& reader, T& target) {
    if (reader.atEnd()) return;
    if (auto n = reader.nextNumber<T>()) target = *n;
}

} // namespace

SettingsValues ParseSettings(const QString& text) {
    SettingsValues v;
    FieldReader r(text);
    readInto(r, v.SettingSpare);
    readInto(r, v.ShowStoneNumbers);
    readInto(r, v.ShowBoardNumbers);
    readInto(r, v.AltTopPitch);
    readInto(r, v.ShowGuide);
    readInto(r, v.KeepTakenStones);
    for (auto& part : v.BoardColourParts)
        readInto(r, part);
    // Taken as stored, not worked out from the three parts, so the two can differ after a read.
    readInto(r, v.BoardColour);
    readInto(r, v.PrintOffsetLeft);
    readInto(r, v.PrintOffsetTop);
    return v;
}

SettingsValues ReadSettings(const QString& path) {
    auto text = readTextFile(path);
    return text ? ParseSettings(*text) : SettingsValues{};
}

SettingsValues FirstStartSettings() {
    SettingsValues v;
    v.BoardColourParts = kFirstBoardColourParts;
    const auto& [r, g, b] = kFirstBoardColourParts;
    // 220 + 256 × 179 + 65536 × 92 = 6075356.
    v.BoardColour = r + 256 * g + 65536 * b;
    v.PrintOffsetLeft = kFirstPrintOffsetLeft;
    v.PrintOffsetTop = kFirstPrintOffsetTop;
    return v;
}

SettingsValues StartSettings(const QString& path) {
    return QFileInfo::exists(path) ? ReadSettings(path) : FirstStartSettings();
}

QString SettingsText(const SettingsValues& v) {
    QString t;
    for (qint64 n : {v.SettingSpare, v.ShowStoneNumbers, v.ShowBoardNumbers, v.AltTopPitch, v.ShowGuide,
                     v.KeepTakenStones})
        t += numberText(n) + kCrlf;
    t += numberText(v.BoardColourParts[0]) + u',' + numberText(v.BoardColourParts[1]) + u',' +
         numberText(v.BoardColourParts[2]) + kCrlf;
    // The casts give the list one element type: qint32 and qint16 mixed in these braces would not
    // compile.
    for (qint64 n : {qint64(v.BoardColour), qint64(v.PrintOffsetLeft), qint64(v.PrintOffsetTop)})
        t += numberText(n) + kCrlf;
    t += QStringLiteral("\r\n\r\n\r\n\r\n\r\n");
    return t;
}

SaveResult SaveSettings(const QString& path, const SettingsValues& values) {
    // The main window sets its print offsets from the settings at start, which saves them again: a file
    // that holds these settings already is left alone.
    return saveChangedTextFile(path, SettingsText(values));
}

} // namespace rupora
