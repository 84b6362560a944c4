#pragma once
// A recorded game as an SGF file (FF[4], UTF-8): the game's information in the root node, the handicap
// stones as AB, then one node per placement with its comment. Taking-off entries are not written (SGF
// players take captured stones off by themselves); instead each one is checked against the captures the
// rules make, and what does not match is reported.
#include <QString>
#include <QStringList>

#include "store/kept_sgf_info.h"
#include "store/move_table.h"

namespace rupora {

inline const QString kSgfApplication = QStringLiteral("rupora:3.0");
inline const QString kDefaultUserName = QStringLiteral("自分");

struct SgfGameInfo {
    QString opponent;
    QString game;
    QString userName = kDefaultUserName; // PB or PW on the user's side
    KeptSgfInfo kept = {};               // what the game's SGF file said, when it was imported
    QString loggedResult = {};           // RE from the results log (sgf/logged_result.h); empty: none
};

struct SgfExportResult {
    QString text;           // the whole file
    int placements = 0;     // move nodes written (handicap stones not counted)
    QStringList mismatches; // Japanese: taking-off entries that are no capture, captures never taken off
};

// The SGF text of rows 1 … table.lastSavedRow of a record read as played (orientation "原型"). What an
// imported game's file said is written back: GN, DT, PB and PW as it gave them rather than the game's
// name, its first day and the names of the user and the opponent; EV and PC; RE from the results log,
// else as the file gave it; KM as written when it reads as the record's komi.
SgfExportResult ExportSgf(const MoveTable& table, const SgfGameInfo& info);

} // namespace rupora
