/*
 * Skips the entries that the added rows already begin with, then replays the whole record in a
 * scratch Position and lays the remaining entries on it one by one. Each entry is checked against
 * the position the earlier ones left, so a taking-off can find a stone carried just before it. The
 * first entry that does not fit ends the walk with `following` unset, while `alreadyRecorded`
 * keeps its count.
 */
#include "board/entries_after.h"

#include <memory>

#include "board/position.h"

namespace rupora {

namespace {

// Rows that differ only in their colour or comment text still match.
bool SameEntry(const MoveRow& a, const MoveRow& b) {
    return a.kind == b.kind && a.stoneNo == b.stoneNo && a.x == b.x && a.y == b.y;
}

} // namespace

EntriesAfterAdded CarryEntriesAfterAdded(const MoveTable& record, int firstAdded,
                                         std::span<const MoveRow> entries) {
    EntriesAfterAdded result;
    const int last = record.lastSavedRow;
    int added = firstAdded;
    while (added <= last && size_t(result.alreadyRecorded) < entries.size() &&
           SameEntry(record[added], entries[size_t(result.alreadyRecorded)])) {
        ++added;
        ++result.alreadyRecorded;
    }
    const std::span<const MoveRow> rest = entries.subspan(size_t(result.alreadyRecorded));

    auto position = std::make_unique<Position>();
    position->moves() = record;
    position->replay(last);
    const std::optional<int> lastPlacement = position->lastPlacementRow(last);
    // A record without a placement numbers on from row 0.
    int stoneNo = lastPlacement ? record[*lastPlacement].stoneNo : record[0].stoneNo;
    const int offset = record.colourOffset;

    std::vector<MoveRow> following;
    following.reserve(rest.size());
    int row = last;
    for (const MoveRow& entry : rest) {
        if (row == kLastRow) return result;
        MoveRow carried = entry;
        const QChar colour = colourOf(entry.stoneNo, offset);
        const qint16 standing = position->board().at(entry.x, entry.y);
        if (entry.isPlacement()) {
            // If the added rows end at stone 41, an entry made as 41 would become 42 and turn its
            // colour, so nothing is carried.
            if (standing != kEmptyPoint || colourOf(stoneNo + 1, offset) != colour) return result;
            carried.stoneNo = qint16(++stoneNo);
            carried.colour = colour;
        } else if (entry.isTakingOff()) {
            if (standing == kEmptyPoint || colourOf(standing, offset) != colour) return result;
            carried.stoneNo = standing;
        } else {
            return result;
        }
        // The row goes into the table first because apply reads it from there.
        position->moves()[++row] = carried;
        position->apply(row);
        following.push_back(std::move(carried));
    }
    result.following = std::move(following);
    return result;
}

} // namespace rupora
