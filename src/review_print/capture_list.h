#pragma once
// The capture list of the print screen (List4): the stones taken off the board up to the position
// shown, in the order of the record. The game figure prints it right of the board.
#include <QString>
#include <vector>

#include "store/move_table.h"

namespace rupora {

// One taken-off stone: its number and the point it was taken from.
struct CaptureEntry {
    int stoneNo = 0;
    int x = 0, y = 0;
    bool operator==(const CaptureEntry&) const = default;
};

// Every taking-off row from row 1 to `currentRow` (at most the last row), in order.
std::vector<CaptureEntry> FillCaptureList(const MoveTable& moves, int currentRow);

// The text of the list entry: the stone number with at least three digits, ": ", the column, "･" and the
// row, e.g. "012: 4･16". A handicap stone (number 0 or less) has no move number; its entry reads
// "置石: 4･16" instead of the three-digit form of a negative number.
QString CaptureListText(const CaptureEntry& entry);

// The printed line: "●" for a black stone or "○" for a white one, the number without leading zeros
// (or "置石"), ":", and a blank before the point, e.g. "○12:  4･16" in a game without handicap.
QString CapturePrintText(const CaptureEntry& entry, int colourOffset);

} // namespace rupora
