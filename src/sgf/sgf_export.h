#pragma once
// A recorded game as an SGF file (FF[4], UTF-8): the game's information in the root node, the handicap
// stones as AB, then one node per placement with its comment. Taking-off entries are not written (SGF
// players take captured stones off by themselves); instead each one is checked against the captures the
// rules make, and what does not match is reported.
#include <QString>
#include <QStringList>

#include "store/move_table.h"

namespace rupora {

inline const QString kSgfApplication = QStringLiteral("rupora:3.0");
inline const QString kDefaultUserName = QStringLiteral("自分");

struct SgfGameInfo {
    QString opponent;
    QString game;
    QString userName = kDefaultUserName; // PB or PW on the user's side
};

struct SgfExportResult {
    QString text;           // the whole file
    int placements = 0;     // move nodes written (handicap stones not counted)
    QStringList mismatches; // Japanese: taking-off entries that are no capture, captures never taken off
};

// The SGF text of rows 1 … table.lastSavedRow of a record read as played (orientation "原型").
SgfExportResult ExportSgf(const MoveTable& table, const SgfGameInfo& info);

} // namespace rupora
