#pragma once
// An SGF file read into a new game record: the main line of its first game tree, the handicap stones
// (AB of the first node) as the entries numbered 0 and below, each move a placement entry followed by a
// taking-off entry for every stone the rules capture with it, comments shortened to the comment field.
// Variations are left out and counted. Whatever the record cannot keep (a pass in mid-game, stones set up or
// removed after the game began, another board size, a move on an occupied point, …) refuses the whole file
// with a message naming it; nothing is written then.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/notice.h"
#include "store/kept_sgf_info.h"

namespace rupora {

struct SgfImportResult {
    std::optional<QString> refusal; // Japanese: why the file cannot become a record
    QString recordText;             // header line and entry lines, each ended by "\n"
    int handicapCode = 1;
    int komiCode = 20;
    int handicapStones = 0;
    int moves = 0;
    int takenOff = 0;
    int shortenedComments = 0;  // comments cut to the comment field's 30 characters
    QString result;             // the file's RE as written (not kept in the record); empty without one
    int endPasses = 0;          // passes after the last move, left out of the record
    QString komiNote;           // how a komi the table lacks was taken; empty when it was taken as written
    int variations = 0;         // variations that leave the main line, left out
    int replacedCharacters = 0; // comment characters code page 932 lacks, stored as 〓
    QString charsetNote;        // how a file without CA was read, when worth checking; else empty
    QString black, white, date, event; // the file's PB, PW, DT and EV as shown
    KeptSgfInfo kept;                  // what the file says of the game, kept beside the record
    QDate entryDate;                   // the entries' date: the file's DT, else today
    QDate today;                       // the day of the import
    QStringList brokenPlaces; // where bytes the character set does not hold are shown as 〓 ("黒（PB）")
    QString handicapNote;     // how handicap stones the file does not set up (AB) were taken; else empty
    QString passMove;         // the pass the record ends before, when moves followed it ("第212手")
    QStringList movesLeftOut; // those moves ("第213手 黒 3･16"), left out of the record

    bool ok() const { return !refusal; }
};

// Reads an SGF file's bytes into the text of a record file dated `today`, the user playing `userColour`
// ("黒" or "白").
SgfImportResult ImportSgf(const QByteArray& bytes, const QDate& today, const QString& userColour);

// Writes an imported game as the new game `game` of the opponent `opponent` (whose folder must exist),
// and what its file said of it beside it (store/kept_sgf_info.h). Refuses, writing nothing, a name that
// cannot be a game's name, a missing opponent folder, and a game that exists already (a record that
// appears while it is written is never written over either). Nothing when the record was written, else
// what to tell the user; a record written whose information could not be kept puts into `infoProblem`
// (when given) what to add to the message. Several files of one opponent go through SgfImportRun
// (sgf_import_run.h), which this is for one game.
std::optional<Notice> SaveImportedGame(const QString& recordsFolder, const QString& opponent,
                                       const QString& game, const SgfImportResult& imported,
                                       QString* infoProblem = nullptr);

// The message after a successful import.
// What an import changed or left out, and the file's names, date, event and result: one line each.
QStringList ImportNotes(const SgfImportResult& imported);

Notice ImportedNotice(const QString& opponent, const QString& game, const SgfImportResult& imported);

} // namespace rupora
