#pragma once
// The ten settings that live from one run to the next, and their file "NetoraSet.dat".
#include <QString>
#include <array>

#include "store/text_file.h"

namespace rupora {

struct SettingsValues {
    qint16 SettingSpare = 0;                  // kept as read, never used
    qint16 ShowStoneNumbers = 0;              // 1: the recording screen draws stone numbers
    qint16 ShowBoardNumbers = 0;              // 1: coordinate numbers along the board's edges
    qint16 AltTopPitch = 0;                   // 1: the other spacing of the top numbers (800 × 600 screens)
    qint16 ShowGuide = 0;                     // 1: the guide label explains the control under the mouse
    qint16 KeepTakenStones = 0;               // 1: the print screen keeps taken stones on the board
    std::array<qint32, 3> BoardColourParts{}; // red, green, blue of the board colour
    qint32 BoardColour = 0;                   // red + 256 × green + 65536 × blue
    qint16 PrintOffsetLeft = 0;               // print position, millimetres, 0 to 100
    qint16 PrintOffsetTop = 0;

    bool operator==(const SettingsValues&) const = default;
};

inline const QString kSettingsFileName = QStringLiteral("NetoraSet.dat");

// The board colour a new program folder starts with: light wood, RGB(220, 179, 92). With every value 0 the
// board, its grid and the black stones would all be black.
constexpr std::array<qint32, 3> kFirstBoardColourParts{220, 179, 92};

// The print position a new program folder starts with, in millimetres from the printer's printable area:
// the game figure with its capture list (173 × 169 mm of marks) in the middle of an A4 sheet, 18 mm and more
// inside its edges. At 0 and 0 the row numbers and the header would stand on the printable area's edge.
constexpr qint16 kFirstPrintOffsetLeft = 18;
constexpr qint16 kFirstPrintOffsetTop = 64;

// The settings of a program folder without a settings file: all 0 but the board colour and the print
// position.
SettingsValues FirstStartSettings();

// The settings read at start: those of the file when there is one (a file that cannot be read counts as
// there, and keeps its values 0, a black board too), else FirstStartSettings().
SettingsValues StartSettings(const QString& path);

// Reads the settings file. A missing or unreadable file, or a value that is not a number that fits,
// leaves that value 0; nothing after line 10 is looked at.
SettingsValues ReadSettings(const QString& path);
SettingsValues ParseSettings(const QString& text);

// The file's text: lines 1 to 10 in the number print form, then five empty lines, CRLF.
QString SettingsText(const SettingsValues& values);

// Writes the whole settings file atomically.
SaveResult SaveSettings(const QString& path, const SettingsValues& values);

} // namespace rupora
