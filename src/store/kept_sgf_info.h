#pragma once
// What an imported SGF file said of its game that the record cannot hold: the game's name, the players,
// the date, the event, the place, the result and the komi as written (GN, PB, PW, DT, EV, PC, RE, KM).
// Kept beside the record, which stays as it is, in "<records folder>/.rupora-sgf-info/<opponent>/<game>.txt",
// a hidden folder no list shows. The file is UTF-8 (the players of a Chinese or Korean server have names
// code page 932 lacks), its first line "rupora sgf info", then one line a property: its identifier, a
// tab and its value on one line. It is shown with the game, written back by the SGF export, and moves,
// and goes, with its game (archive/archive_operations.h), as the game's backup does (game_backup.h).
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "store/text_file.h"

namespace rupora {

inline const QString kKeptSgfInfoFolder = QStringLiteral(".rupora-sgf-info");

// The properties kept, in the order the file and the messages give them.
inline const QStringList kKeptSgfProperties = {
    QStringLiteral("GN"), QStringLiteral("PB"), QStringLiteral("PW"), QStringLiteral("DT"),
    QStringLiteral("EV"), QStringLiteral("PC"), QStringLiteral("RE"), QStringLiteral("KM")};

// How much of a value is kept: any real name, date or result is far shorter.
constexpr qsizetype kKeptSgfValueLength = 200;

struct KeptSgfInfo {
    std::vector<std::pair<QString, QString>> values; // identifier, value; in kKeptSgfProperties' order

    // The value of `id`; empty when the file gave none.
    QString value(QStringView id) const;
    // Sets `id` to `value` on one line, cut to kKeptSgfValueLength; an empty value removes it.
    void set(const QString& id, const QString& value);
    bool isEmpty() const { return values.empty(); }
};

QString KeptSgfInfoPath(const QString& recordsFolder, const QString& opponent, const QString& game);
QString OpponentKeptSgfInfoFolder(const QString& recordsFolder, const QString& opponent);

// Saves `info` at `path` (making its folders, private to the user).
SaveResult SaveKeptSgfInfo(const QString& path, const KeptSgfInfo& info);
// The bytes of the file that holds `info`.
QByteArray KeptSgfInfoBytes(const KeptSgfInfo& info);
// The information at `path`; nothing when there is none or it is not a file the program wrote.
std::optional<KeptSgfInfo> ReadKeptSgfInfo(const QString& path);
// The information of a game, as ReadKeptSgfInfo; empty when there is none.
KeptSgfInfo KeptSgfInfoOf(const QString& recordsFolder, const QString& opponent, const QString& game);

// The label of a kept property in the windows and messages: "黒（PB）".
QString KeptSgfLabel(QStringView id);

// The information as the windows show it, one line a property: "黒（PB）: 柯洁"; empty for none.
QStringList KeptSgfInfoLines(const KeptSgfInfo& info);

// Moves the information of a game with the game (its record renamed from one records folder to the
// other); a game without it has nothing to move. Whether it is where the game is now.
bool MoveKeptSgfInfo(const QString& from, const QString& to, const QString& opponent, const QString& game);
// Removes the information of a deleted game, and its opponent's folder of it once that is empty.
void RemoveKeptSgfInfo(const QString& recordsFolder, const QString& opponent, const QString& game);

} // namespace rupora
