#pragma once
// SGF files imported one after the other as new games of one opponent (the overview's several files,
// rupora-sgf import): the opponent's games listed once (games/opponent_games.h) and each game checked as
// SaveImportedGame checks it, its record and what its file said queued, and the queued games written
// together (store/save_batch.h). So a run of many files waits for the disk about once per kOpenFiles
// files, and costs the same for each file however many games the opponent has.
#include <QString>
#include <optional>
#include <vector>

#include "games/opponent_games.h"
#include "platform/notice.h"
#include "store/save_batch.h"

namespace rupora {

struct SgfImportResult;

class SgfImportRun {
public:
    // The opponent's folder in `recordsFolder` is listed here, once.
    SgfImportRun(const QString& recordsFolder, const QString& opponent);

    // The opponent's games, with the ones queued: for ImportedGameName and GameExists' question.
    const OpponentGames& games() const { return games_; }

    // Checks the game as SaveImportedGame does (a refused import, a missing opponent folder, a name the
    // names rule refuses, a record that is there) and queues its files; the name is taken from now on.
    // Nothing when queued, else what to tell the user, nothing queued.
    std::optional<Notice> add(const QString& game, const SgfImportResult& imported);
    int queued() const { return int(queued_.size()); }

    struct Saved {
        QString game;
        std::optional<Notice> refusal; // the record was not written, and why
        QString infoProblem;           // the record was written, what its file said could not be kept
    };
    struct Outcome {
        std::vector<Saved> games; // in the order queued
        QString folderProblem;    // new names whose folder could not be synced (SaveBatchOutcome); or empty
    };
    // Writes every queued game: its record (never over a file that appeared meanwhile), then what its file
    // said, only with the record; a game without such information has that of an earlier game of its name
    // removed. Nothing is queued afterwards.
    Outcome commit();

private:
    struct Queued {
        QString game;
        int record = -1; // in the batch
        int info = -1;   // in the batch; -1: the game has no information to keep
        QString infoProblem;
    };
    QString recordsFolder_, opponent_;
    OpponentGames games_;
    SaveBatch batch_;
    std::vector<Queued> queued_;
    bool infoFolderMade_ = false;
};

} // namespace rupora
