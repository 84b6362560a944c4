/*
 * Turns imported games into files in two phases: add() checks and encodes one game and hands its
 * files to a shared batch, and commit() finishes the batch and reports on each game. The two are
 * linked by queued_, which holds the batch indexes add() received, so commit() can look up each
 * file's result. The list in games_ changes along with them, so a later add() sees names that are
 * queued but not yet committed.
 */
#include "sgf/sgf_import_run.h"

#include <QFileInfo>

#include "games/game_files.h"
#include "games/record_names.h"
#include "sgf/sgf_import.h"
#include "store/cp932.h"
#include "store/kept_sgf_info.h"
#include "store/private_folders.h"

namespace rupora {

namespace {

const QString kImportTitle = QStringLiteral("SGF から読み込む");

QString infoFailure(const SaveResult& kept) {
    return QStringLiteral("棋譜は記録しましたが、対局の情報（対局者・結果など）を保存できませんでした。\n") +
           kept.message();
}

} // namespace

SgfImportRun::SgfImportRun(const QString& recordsFolder, const QString& opponent)
    : recordsFolder_(recordsFolder), opponent_(opponent), games_(recordsFolder, opponent) {}

std::optional<Notice> SgfImportRun::add(const QString& game, const SgfImportResult& imported) {
    if (imported.refusal) return Notice{*imported.refusal, kImportTitle};
    if (opponent_.isEmpty() || !QFileInfo(games_.folder()).isDir())
        return Notice{QStringLiteral("読み込む先の対局者を選んでください。"), kImportTitle};
    if (auto problem = CheckRecordName(game, NameKind::Game)) return problem->notice;
    if (games_.recordThere(game)) return AlreadyRegisteredNotice(opponent_, game);
    QString bad;
    // Encoding comes before anything is queued, so a character the code page lacks refuses the
    // game without leaving half of it in the batch.
    const std::optional<QByteArray> record = encodeCp932(withCrlf(imported.recordText), &bad);
    if (!record)
        return Notice{SaveResult::fail(SaveResult::Status::Unencodable, bad).message(), kImportTitle};

    Queued queued{game, batch_.add(games_.recordPath(game), *record, -1, IfThere::Keep), -1, {}};
    // A write that failed at once (a full disk, a link in the record's place) left nothing to commit.
    if (const SaveResult& written = batch_.written(queued.record); !written.ok())
        return Notice{written.message(), kImportTitle};
    // The name is taken only once the record's early write succeeded; a second file under the same
    // name is then refused by recordThere() above.
    games_.add(game);
    if (!imported.kept.isEmpty()) {
        const QString infoPath = KeptSgfInfoPath(recordsFolder_, opponent_, game);
        // A failure leaves the flag false, so the next game tries the folder again; this game
        // loses only its information, not its record.
        if (!infoFolderMade_) infoFolderMade_ = MakePrivateFolder(QFileInfo(infoPath).path());
        if (infoFolderMade_)
            queued.info = batch_.add(infoPath, KeptSgfInfoBytes(imported.kept), queued.record);
        else
            queued.infoProblem = infoFailure(SaveResult::fail(SaveResult::Status::IoError, infoPath));
    }
    queued_.push_back(std::move(queued));
    return std::nullopt;
}

SgfImportRun::Outcome SgfImportRun::commit() {
    const SaveBatchOutcome written = batch_.commit();
    Outcome outcome;
    outcome.folderProblem = written.folderMessage();
    for (Queued& queued : queued_) {
        Saved& saved = outcome.games.emplace_back();
        saved.game = queued.game;
        // A game queues one or two files, so its position in queued_ does not give its position in
        // the results.
        const SaveResult& record = written.files[size_t(queued.record)];
        if (record.status == SaveResult::Status::Exists) {
            // A record put there meanwhile (a sync client's) is a game of that name: the name stays taken.
            saved.refusal = AlreadyRegisteredNotice(opponent_, queued.game);
            continue;
        }
        if (!record.ok()) {
            // Frees the name taken in add(), so the game can be added again.
            games_.remove(queued.game);
            saved.refusal = Notice{record.message(), kImportTitle};
            continue;
        }
        saved.infoProblem = queued.infoProblem;
        // Information left under the new game's name belonged to a game that is no longer there.
        if (queued.info < 0 && queued.infoProblem.isEmpty())
            RemoveKeptSgfInfo(recordsFolder_, opponent_, queued.game);
        else if (queued.info >= 0 && !written.files[size_t(queued.info)].ok())
            saved.infoProblem = infoFailure(written.files[size_t(queued.info)]);
    }
    // The stored indexes belong to the batch just committed and mean nothing for the next.
    queued_.clear();
    return outcome;
}

} // namespace rupora
