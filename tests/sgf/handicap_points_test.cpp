// HA without stones set up puts the handicap stones where the main window puts them: the same points for
// every number of stones. (A file of its own: the main window and the rules each have a BoardPoint.)
#include <algorithm>
#include <gtest/gtest.h>

#include "mainwin/board_entries.h"
#include "sgf/sgf_import.h"
#include "store/move_table.h"
#include "store/record_file.h"
#include "support/qt_print.h"

using namespace rupora;

TEST(SgfHandicapPoints, HaWithoutStonesPutsThemWhereTheMainWindowDoes) {
    for (int stones = 2; stones <= 9; ++stones) {
        const SgfImportResult imported =
            ImportSgf((u"(;HA[%1];W[aa])"_qs).arg(stones).toUtf8(), QDate(2024, 5, 6), u"白"_qs);
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        MoveTable table;
        ParseRecord(imported.recordText, table, -1, true);
        std::vector<std::pair<int, int>> placed, expected;
        for (int r = 1; r <= table.lastSavedRow && table[r].stoneNo <= 0; ++r)
            placed.emplace_back(table[r].x, table[r].y);
        for (const BoardPoint& p : StandardHandicapPoints(stones))
            expected.emplace_back(p.column, p.row);
        std::sort(placed.begin(), placed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(placed, expected) << stones;
    }
}
