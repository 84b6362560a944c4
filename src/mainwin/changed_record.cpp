// Writes on a record that changed on disk since the board was read from it: a second computer's moves
// brought in by a sync client, or a lock taken over. Nothing is written over what the user has not seen.
#include <QListWidget>

#include "board/entries_after.h"
#include "mainwin/form1.h"
#include "mainwin/record_changes.h"
#include "store/cp932.h"

namespace rupora {

namespace {

std::span<const MoveRow> Rows(const MoveTable& table, int first, int last) {
    return std::span<const MoveRow>(table.rows).subspan(size_t(first), size_t(std::max(0, last - first + 1)));
}

} // namespace

// The added entries are shown. Those the user entered already are not written again; the user's other
// entries are written after the added ones on the user's word where they follow as made, else nothing is
// written, the board shows the record as it is now and the user's entries are named to be placed again.
bool Form1::SaveAfterAddedEntries(const RecordChange& change, bool overPartialRead) {
    auto now = std::make_unique<MoveTable>();
    ParseRecord(decodeCp932(change.now), *now, review_.orientation(), printNumbersTicked());
    const MoveTable& moves = board_->moves();
    const std::span<const MoveRow> mine = Rows(moves, moves.lastSavedRow + 1, board_->currentRow());
    const std::span<const MoveRow> added = Rows(*now, change.firstAdded, now->lastSavedRow);
    const QString addedWords = EntriesInWords(added, now->colourOffset);
    const int addedCount = int(added.size());

    const EntriesAfterAdded carried = CarryEntriesAfterAdded(*now, change.firstAdded, mine);
    if (!carried.following) {
        const QString mineWords = EntriesInWords(mine, moves.colourOffset);
        Redisplay();
        tell(AddedElsewhereNotFollowingNotice(addedCount, addedWords, mineWords));
        return false;
    }
    if (carried.following->empty()) {
        state_.ReplyNeedsRebuild = true;
        Redisplay();
        tell(AddedElsewhereSameNotice(addedCount, addedWords));
        return true;
    }
    if (!ask(AddedElsewhereFollowQuestion(addedCount, addedWords, carried.alreadyRecorded,
                                          int(carried.following->size()),
                                          EntriesInWords(*carried.following, now->colourOffset))))
        return false;
    int row = now->lastSavedRow;
    for (const MoveRow& entry : *carried.following)
        (*now)[++row] = entry;
    RecordSeen seen{change.now};
    return WriteNewEntries(*now, row, overPartialRead, seen);
}

std::optional<Notice> Form1::ChangedRecordNotice(const QByteArray& seen,
                                                 Notice (*notice)(int, const QString&)) {
    const RecordChange change = CompareRecord(recordFile(), seen);
    switch (change.kind) {
    case RecordChange::Kind::None:
    case RecordChange::Kind::Missing: // the writer tells
        return std::nullopt;
    case RecordChange::Kind::Rewritten:
        return notice(0, QString());
    case RecordChange::Kind::Appended:
        break;
    }
    const std::span<const MoveRow> added = Rows(*change.table, change.firstAdded, change.table->lastSavedRow);
    return notice(int(added.size()), EntriesInWords(added, change.table->colourOffset));
}

} // namespace rupora
