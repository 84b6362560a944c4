#pragma once
// rupora-sgf export: games of a records folder written as SGF files.
#include <QString>

#include "sgf_tool/sgf_tool.h"

namespace rupora {

// Writes the game `game` of `opponent` as SGF into `outputFile` (refused when that file exists) or, with
// an empty `outputFile`, to standard output. Gives the exit code.
int ExportOneGame(const QString& recordsFolder, const QString& opponent, const QString& game,
                  const QString& outputFile, Console console);

// Writes every game of every opponent into `folder`/<opponent>/<game>.sgf, one line per game; a file that
// exists already is left as it is and told. Gives the exit code: kToolRefused when a game was not written.
int ExportAllGames(const QString& recordsFolder, const QString& folder, Console console);

} // namespace rupora
