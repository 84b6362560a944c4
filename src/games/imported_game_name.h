#pragma once
// The name a game read from a file takes when the user gives none: the file's own name where that can
// be a game's name, else a number.
#include <QString>

namespace rupora {

class OpponentGames;

// Whether `opponent` has a game named `game`: its record file exists, with the extension in any case.
bool GameExists(const QString& recordsFolder, const QString& opponent, const QString& game);

// `fileBaseName` (brought to the code page 932 form) when it passes the names rule (CheckRecordName) and
// no game of `opponent` has it; else the first free "第N局", N from 1 in full-width digits ("第１局") as
// games are usually named.
QString ImportedGameName(const QString& recordsFolder, const QString& opponent, const QString& fileBaseName);
// The same for a run of imports, over its one listing of the opponent's games (games/opponent_games.h).
QString ImportedGameName(const OpponentGames& games, const QString& fileBaseName);

} // namespace rupora
