#pragma once
// What registering a game writes: the opponent's folder, the game's record file with its header line,
// and the opponent's address file; and the change of a registered game's header line.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/notice.h"

namespace rupora {

inline const QString kBlackText = QStringLiteral("黒");
inline const QString kWhiteText = QStringLiteral("白");

// A game's conditions as the registration window sets them.
struct GameConditions {
    int handicapCode = 1;        // 1 to 14
    int komiCode = 31;           // 1 to 39
    QString colour = kBlackText; // the user's colour, "黒" or "白"
};

// Stone-number offset of the header: 0 for handicap codes 1 and 2, else 1 − code (minus the number of
// handicap stones).
int StoneOffsetOf(int handicapCode);

// The header line of a record, without its line end: "2002/07/13, 0 , 1 , 31 ,黒".
QString RegistrationHeaderLine(const QDate& today, const GameConditions& conditions);

// The address file written for a new opponent: four empty lines, "<opponent>様", an empty line (CRLF).
QString AddressTemplate(const QString& opponent);

// Where registration writes.
struct RegistrationFolders {
    QString records; // the records folder in use
    QString app;     // the program folder; the address files are in its "Address"
};

QString AddressFilePath(const QString& appFolder, const QString& opponent);

// Whether a new game may be registered: refused when its record file exists already, because that file
// holds the game's recorded moves. Nothing when it may.
[[nodiscard]] std::optional<Notice> CheckNewGame(const QString& recordsFolder, const QString& opponent,
                                                 const QString& game);
// What CheckNewGame tells of a game that is registered already.
Notice AlreadyRegisteredNotice(const QString& opponent, const QString& game);

// Writes the address template for `opponent` (the Address folder made when missing) unless the opponent
// has an address file: an existing one holds the address and is left alone. Nothing when all went well,
// else what to tell the user.
[[nodiscard]] std::optional<Notice> WriteAddressTemplateIfMissing(const QString& appFolder,
                                                                  const QString& opponent);

// Whether a registered game's header may be changed: refused when its record file does not exist (the
// typed opponent need not be the one chosen in the list). Nothing when it may.
[[nodiscard]] std::optional<Notice> CheckChange(const QString& recordsFolder, const QString& opponent,
                                                const QString& game);

// Registers a game: makes the opponent's folder when missing, writes the record file holding only the
// header line, and writes the address template when the opponent has no address file yet (an existing
// one holds the address and is left alone). Refuses, writing nothing, what CheckNewGame refuses. When the
// record cannot be written, a folder made for a new opponent is removed again. Nothing when all went
// well, else what to tell the user.
[[nodiscard]] std::optional<Notice> RegisterNewGame(const RegistrationFolders& folders,
                                                    const QString& opponent, const QString& game,
                                                    const GameConditions& conditions, const QDate& today);

// Replaces the header line of a registered game with one made from `conditions` and today's date; every
// other byte of the record file stays as it was. The file is replaced atomically, so a failure leaves it
// intact. Refuses what CheckChange refuses. Nothing when all went well, else what to tell the user.
[[nodiscard]] std::optional<Notice> ChangeRegistration(const QString& recordsFolder, const QString& opponent,
                                                       const QString& game, const GameConditions& conditions,
                                                       const QDate& today);

// The confirmations the registration window shows before it writes.
Notice RegisteredNotice(const QString& opponent, const QString& game);
Notice ChangedNotice(const QString& opponent, const QString& game);

} // namespace rupora
