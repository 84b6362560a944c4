// Corrections of a recorded game: "指定以降" erases a saved move and everything after it from the record;
// "復 元" puts back the record as it was before the latest save or erase.
#include <QFile>
#include <QFileInfo>

#include "mainwin/form1.h"
#include "mainwin/record_changes.h"
#include "mainwin/record_notices.h"
#include "store/game_backup.h"

namespace rupora {

// The record is read again from its file and rewritten with the entries that come before the placement
// of the clicked stone. Only a stone placed by a saved entry can be chosen: an entry not yet saved, or a
// variation tried on the review screen, is not in the file. The rewrite takes the rows from the file as
// read, so that nothing of the board (unsaved entries, the orientation chosen for review, comments
// typed since) goes into it.
void Form1::EraseFromMove(int column, int row) {
    const qint16 stone = board_->board().at(column, row);
    if (stone == kEmptyPoint) return;
    const QString record = recordFile();
    auto file = std::make_unique<MoveTable>();
    const RecordReadResult read = ReadRecord(record, *file, 0, false);
    if (!read.found) {
        tell(EraseFailedNotice(SaveResult::fail(SaveResult::Status::Missing, record)));
        return;
    }
    // The user chose on the board as it was read: a record changed since (another computer's moves)
    // is not cut at a point the user has not seen.
    if (auto changed = ChangedRecordNotice(lastRead_.bytes, &EraseOnChangedRecordNotice)) {
        tell(*changed);
        return;
    }
    // The clicked stone must be that saved placement itself, not a stone tried on the board that carries
    // the same number: its point, in the orientation shown, is the clicked one.
    const std::optional<int> placed = SavedPlacementRow(*file, stone);
    if (!placed) return;
    qint16 x = (*file)[*placed].x, y = (*file)[*placed].y;
    orientPoint(review_.orientation(), x, y);
    if (x != column || y != row) return;
    // One click would cut the record: the user says so first, キャンセル being the default.
    if (!ask(EraseQuestion(*file, stone), MsgButtons::OkCancelSafe)) return;
    bool overPartialRead = false;
    if (!read.whole) {
        if (!ask(EraseOverPartialReadQuestion(read), MsgButtons::OkCancelSafe)) return;
        overPartialRead = true;
    }
    RecordSeen seen{lastRead_.bytes};
    const SaveResult rewritten = RewriteUpToStone(record, backupPath(state_.AppFolder), *file, stone,
                                                  file->lastSavedRow, overPartialRead, &seen);
    if (rewritten.status == SaveResult::Status::ChangedOnDisk) {
        tell(EraseOnChangedRecordNotice(0, QString()));
        return;
    }
    if (!rewritten.ok()) {
        tell(EraseFailedNotice(rewritten));
        return;
    }
    restorable_ = seen;
    backupCopyWritten_ = lastRead_.bytes;
    KeepGameBackup(lastRead_.bytes, seen.bytes);
    Redisplay();
}

// The game's own backup of the change from `before` to `written`, for "復 元" after other games were
// chosen. Should it fail, the user is told: the backup copy undoes the change until another game is
// chosen.
void Form1::KeepGameBackup(const QByteArray& before, const QByteArray& written) {
    const SaveResult saved =
        SaveGameBackup(GameBackupPath(state_.RecordsFolder, chosenOpponent(), chosenGame()), before, written);
    if (!saved.ok()) tell(GameBackupNotSavedNotice(saved));
}

bool Form1::HasGameBackup() const {
    if (!gameChosen()) return false;
    const std::optional<GameBackup> backup =
        ReadGameBackup(GameBackupPath(state_.RecordsFolder, chosenOpponent(), chosenGame()));
    return backup && backup->madeHere;
}

// The backup copy is put back only over what the last save or erase wrote: entries added since on
// another computer would be lost by it. The backup copy then stays. Without a backup copy (another game
// was chosen since) the game's own backup is put back, on the same condition.
void Form1::RestoreRecord() {
    // The backup copy is put back only when it holds what this window wrote into it for this game: a
    // sync client may have brought another computer's, of another game.
    const QString copy = backupPath(state_.AppFolder);
    if (!backupCopyWritten_ || readFileBytes(copy) != backupCopyWritten_) {
        RestoreFromGameBackup();
        return;
    }
    if (auto changed = ChangedRecordNotice(restorable_.bytes, &RestoreOnChangedRecordNotice)) {
        tell(*changed);
        recording_.setRestoreEnabled(false);
        return;
    }
    const SaveResult restored =
        rupora::RestoreRecord(recordFile(), backupPath(state_.AppFolder), &restorable_);
    if (restored.status == SaveResult::Status::ChangedOnDisk) {
        tell(RestoreOnChangedRecordNotice(0, QString()));
        recording_.setRestoreEnabled(false);
        return;
    }
    if (!restored.ok()) {
        tell(RestoreFailedNotice(restored));
        return;
    }
    backupCopyWritten_.reset();
    RemoveGameBackup(state_.RecordsFolder, chosenOpponent(), chosenGame());
    recording_.setRestoreEnabled(false);
    Redisplay();
}

void Form1::RestoreFromGameBackup() {
    const QString record = recordFile();
    const std::optional<GameBackup> backup =
        ReadGameBackup(GameBackupPath(state_.RecordsFolder, chosenOpponent(), chosenGame()));
    recording_.setRestoreEnabled(false);
    if (backup && backup->madeHere) {
        const std::optional<QByteArray> now = readFileBytes(record);
        if (!now) {
            tell(RestoreFailedNotice(SaveResult::fail(SaveResult::Status::Missing, record)));
            return;
        }
        if (!backup->heldBy(*now)) {
            tell(RestoreOverLaterChangeNotice());
            return;
        }
        if (const SaveResult restored = saveFileBytes(record, backup->before); !restored.ok()) {
            tell(RestoreFailedNotice(restored));
            return;
        }
        RemoveGameBackup(state_.RecordsFolder, chosenOpponent(), chosenGame());
    }
    Redisplay();
}

} // namespace rupora
