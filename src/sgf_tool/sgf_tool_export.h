#pragma once
// rupora-sgf export: games of a records folder written as SGF files.
#include <QString>

#include "sgf/logged_result.h"
#include "sgf_tool/sgf_tool.h"

namespace rupora {

// What the exports write besides the moves: the user's name in PB or PW (empty: 自分) and the results
// log, for RE; each game's kept SGF information is read with it (sgf/export_info.h).
struct ToolExportSources {
    QString userName;
    ResultsLog log;
};

// Writes the game `game` of `opponent` as SGF into `outputFile` (refused when that file exists) or, with
// an empty `outputFile`, to standard output. Gives the exit code.
int ExportOneGame(const QString& recordsFolder, const ToolExportSources& sources, const QString& opponent,
                  const QString& game, const QString& outputFile, Console console);

// Writes every game of every opponent into `folder`/<opponent>/<game>.sgf, one line per game; a file that
// exists already is left as it is and told. Gives the exit code: kToolRefused when a game was not written.
int ExportAllGames(const QString& recordsFolder, const ToolExportSources& sources, const QString& folder,
                   Console console);

} // namespace rupora
