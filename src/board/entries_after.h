#pragma once
// Entries made on the board while another writer (a second computer, through a sync client) added rows
// to the same record: which of them the added rows already hold, and the rest carried on after them.
#include <optional>
#include <span>
#include <vector>

#include "store/move_table.h"

namespace rupora {

struct EntriesAfterAdded {
    // How many of the first entries the added rows hold already, point for point and in order: the same
    // card recorded on the other computer.
    int alreadyRecorded = 0;
    // The other entries, as they follow the added rows: each placement numbered on from the record's
    // last placement, each taking-off given the number of the stone that stands on its point. Nothing
    // when they cannot follow as the user made them: a stone would change its colour (the colour goes
    // with the number, so an odd number of added stones turns every colour), a placement would land on
    // a stone, or a taking-off would find no stone of its colour.
    std::optional<std::vector<MoveRow>> following;
};

// `record` is the record as it is now, whole; rows `firstAdded` … record.lastSavedRow were added since
// the user's `entries` were made on the rows before them.
EntriesAfterAdded CarryEntriesAfterAdded(const MoveTable& record, int firstAdded,
                                         std::span<const MoveRow> entries);

} // namespace rupora
