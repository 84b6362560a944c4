// Any record file reads without writing outside the move table; every row read lies on the board,
// the rows rewritten from the table read back as the same rows, and the summary taken the quick way
// (the overview's) is the one the table gives.
#include "store/board_array.h"
#include "store/cp932.h"
#include "store/record_file.h"
#include "store/record_summary.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int orientation = data[0] % 9; // 8 means none chosen
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = rupora::decodeCp932(bytes);
    static rupora::MoveTable table;
    rupora::ParseRecord(text, table, orientation, true);
    if (const auto plain = rupora::PlainRecordSummary(bytes)) {
        static rupora::MoveTable unturned; // the summary's points are as the file holds them
        const rupora::RecordReadResult asFile = rupora::ParseRecord(text, unturned, -1, false);
        if (!(*plain == rupora::SummaryOfRead(asFile, unturned))) std::abort();
    }
    if (table.lastSavedRow < 0 || table.lastSavedRow > rupora::kLastRow) std::abort();
    for (int r = 1; r <= table.lastSavedRow; ++r) {
        const rupora::MoveRow& row = table[r];
        if (!rupora::onBoard(row.x, row.y) || (row.kind != u'U' && row.kind != u'T')) std::abort();
        if (!rupora::NumberFlags::inRange(row.stoneNo)) std::abort();
    }
    // The table written out again (as the rewrite does) reads back row for row, unless it holds text that
    // cannot be stored (then nothing would be written).
    QString again;
    for (int r = 0; r <= table.lastSavedRow; ++r)
        again += rupora::recordLine(table[r], table[r].date) + QStringLiteral("\r\n");
    if (!rupora::encodeCp932(again)) return 0;
    if (!table.readWhole) return 0;
    static rupora::MoveTable back;
    rupora::ParseRecord(again, back, -1, true);
    if (back.lastSavedRow != table.lastSavedRow) std::abort();
    for (int r = 1; r <= table.lastSavedRow; ++r)
        if (back[r].stoneNo != table[r].stoneNo || back[r].x != table[r].x || back[r].kind != table[r].kind)
            std::abort();
    return 0;
}
