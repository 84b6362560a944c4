#pragma once
// What an SGF export of a game writes besides its moves: the names, the game's kept SGF information
// (store/kept_sgf_info.h) and its result in the results log.
#include <QString>

#include "sgf/logged_result.h"
#include "sgf/sgf_export.h"

namespace rupora {

// The information of the game `game` of `opponent` in `recordsFolder`, the user's side named `userName`
// (empty: kDefaultUserName), its result from `log`.
SgfGameInfo SgfExportInfo(const QString& recordsFolder, const QString& opponent, const QString& game,
                          const QString& userName, const ResultsLog& log);

} // namespace rupora
