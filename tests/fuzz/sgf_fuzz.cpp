// Any bytes given as an SGF file are either refused with a message or become a record that reads back
// whole, every row on the board; exporting that record again gives a file that imports to the same rows.
#include "sgf/sgf_export.h"
#include "sgf/sgf_import.h"
#include "store/record_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate today(2024, 5, 6);
    const rupora::SgfImportResult imported = rupora::ImportSgf(bytes, today, QStringLiteral("黒"));
    if (imported.refusal) {
        if (imported.refusal->isEmpty() || !imported.recordText.isEmpty()) std::abort();
        return 0;
    }
    static rupora::MoveTable table;
    rupora::ParseRecord(imported.recordText, table, -1, false);
    if (!table.readWhole) std::abort();
    const rupora::SgfExportResult sgf =
        rupora::ExportSgf(table, {QStringLiteral("相手"), QStringLiteral("01")});
    if (!sgf.mismatches.isEmpty()) std::abort(); // the rules made the taking-off rows
    const rupora::SgfImportResult again = rupora::ImportSgf(sgf.text.toUtf8(), today, QStringLiteral("黒"));
    if (again.refusal) std::abort();
    static rupora::MoveTable back;
    rupora::ParseRecord(again.recordText, back, -1, false);
    if (back.lastSavedRow != table.lastSavedRow) std::abort();
    for (int r = 1; r <= table.lastSavedRow; ++r)
        if (back[r].stoneNo != table[r].stoneNo || back[r].x != table[r].x || back[r].y != table[r].y ||
            back[r].text != table[r].text)
            std::abort();
    return 0;
}
