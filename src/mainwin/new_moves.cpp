// "着手記録": the entries after the last saved one appended to the record.
#include "access/spoken_notice.h"
#include "mainwin/board_entries.h"
#include "mainwin/comment_text.h"
#include "mainwin/form1.h"
#include "mainwin/position_words.h"
#include "mainwin/record_changes.h"
#include "mainwin/record_notices.h"
#include "store/auto_capture.h"
#include "store/record_change.h"

namespace rupora {

// "着手記録": appends the entries after the last saved row, dated today, after copying the record to the
// backup copy. Nothing is written when a comment holds a character that cannot be stored, when the user
// declines to write over a record that was not read whole, or when the record file has gone; the user
// is told, and the entries stay on the board. Entries tried on the review screen are never saved. Whether
// the entries were written.
bool Form1::SaveNewMoves() {
    if (variationTried_) {
        tell(VariationNotSavedNotice());
        return false;
    }
    // Taken stones the user left on the board (automatic taking-off is off): taken off first on the word.
    if (!ReadAutoCapture(state_.AppFolder) && board_->currentRow() > board_->moves().lastSavedRow) {
        const int left = LeftCapturedStones(*board_);
        if (left > 0) {
            const MsgAnswer answer = platform_.boxes.show(CapturedStonesLeftPrompt(left), kSaveMovesTitle,
                                                          MsgButtons::TakeOffKeepCancel, MsgIcon::None, this);
            if (answer == MsgAnswer::Cancel) return false;
            if (answer == MsgAnswer::Ok) TakeOffLeftCapturedStones(*board_, screenMode_);
        }
    }
    MoveTable& moves = board_->moves();
    const int first = moves.lastSavedRow + 1, last = board_->currentRow();
    if (auto bad = FindUnstorableComment(moves, first, last)) {
        tell(UnstorableCommentNotice(bad->character, moves[bad->row].stoneNo));
        return false;
    }
    if (moves.readStopped && last >= first) {
        if (ask(ReadStoppedQuestion(lastRead_, recordFile()))) platform_.editor.open(recordFile());
        return false;
    }
    bool overPartialRead = false;
    if (!moves.readWhole) {
        // With nothing new only the backup copy is written.
        if (last >= first && !ask(SaveOverPartialReadQuestion(lastRead_))) return false;
        overPartialRead = true;
    }
    // The record may have changed on disk since it was read (another computer's moves, brought by a
    // sync client): it is written only over what the board was read from.
    if (lastRead_.found) {
        RecordChange change = CompareRecord(recordFile(), lastRead_.bytes);
        if (change.kind == RecordChange::Kind::Appended)
            return SaveAfterAddedEntries(change, overPartialRead);
        if (change.kind == RecordChange::Kind::Rewritten) {
            tell(RewrittenElsewhereNotice(recordFile()));
            return false;
        }
    }
    RecordSeen seen{lastRead_.bytes};
    return WriteNewEntries(moves, last, overPartialRead, seen);
}

// Appends rows lastSavedRow + 1 … `last` of `table` over the record as `seen`, then shows the game again.
bool Form1::WriteNewEntries(const MoveTable& table, int last, bool overPartialRead, RecordSeen& seen) {
    const QByteArray before = seen.bytes;
    const SaveResult saved = AppendEntries(recordFile(), backupPath(state_.AppFolder), table, last,
                                           platform_.clock.today(), overPartialRead, &seen);
    if (!saved.ok()) {
        tell(saved.status == SaveResult::Status::ChangedOnDisk ? RewrittenElsewhereNotice(recordFile())
                                                               : SaveFailedNotice(saved));
        return false;
    }
    restorable_ = seen;
    backupCopyWritten_ = before;
    if (seen.bytes != before) KeepGameBackup(before, seen.bytes);
    state_.ReplyNeedsRebuild = true;
    Redisplay();
    recording_.setRestoreEnabled(true);
    Say(this, RecordedInWords(table, last));
    return true;
}

} // namespace rupora
