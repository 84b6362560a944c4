/*
 * Gathers one game's names, kept information and logged result for the SGF export; an empty user
 * name leaves the default in SgfGameInfo standing.
 */
#include "sgf/export_info.h"

namespace rupora {

SgfGameInfo SgfExportInfo(const QString& recordsFolder, const QString& opponent, const QString& game,
                          const QString& userName, const ResultsLog& log) {
    SgfGameInfo info;
    info.opponent = opponent;
    info.game = game;
    if (!userName.isEmpty()) info.userName = userName;
    info.kept = KeptSgfInfoOf(recordsFolder, opponent, game);
    info.loggedResult = log.resultOf(opponent, game);
    return info;
}

} // namespace rupora
