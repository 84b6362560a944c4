// The position of a game without any drawing: rows applied and taken back, prisoners, replay, checked as
// pictures of the board.
#include "board/position.h"

#include <gtest/gtest.h>

#include "store/record_file.h"
#include "support/board_picture.h"
#include "support/qt_print.h"
#include "support/record_builder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Blanks in front of each line are left out, so pictures can be indented here.
QString Picture(const QString& indented) {
    QString text;
    // The literals open with a line break and end in a blank line; both are dropped, and each kept
    // line ends in exactly one line break, as BoardToText writes it.
    for (const QString& line : indented.split(u'\n'))
        if (!line.trimmed().isEmpty()) text += line.trimmed() + u'\n';
    return text;
}

// Only the move table is filled; the board stays empty until the caller replays or applies rows.
// The check is an EXPECT because ASSERT macros need a function returning void.
Position Read(int offset, const std::vector<Entry>& entries) {
    Position p;
    const RecordReadResult read = ParseRecord(RecordText(offset, entries), p.moves(), 0, false);
    EXPECT_TRUE(read.whole);
    return p;
}

// Black 1 and 3 surround white 2 in the corner; 5 takes 2 off, white 6 plays elsewhere.
const std::vector<Entry> kCornerCapture = {{1, 2, 1},   {2, 1, 1}, {3, 1, 2},  {2, 1, 1},
                                           {4, 10, 10}, {5, 1, 1}, {6, 19, 19}};

// X is black and O white; x runs to the right and y downwards, both from 1. Black 5 stands at (1,
// 1), where white 2 was taken off.
const QString kAfterCapture = Picture(uR"(
    XX.................
    X..................
    ...................
    ...................
    ...................
    ...................
    ...................
    ...................
    ...................
    .........O.........
    ...................
    ...................
    ...................
    ...................
    ...................
    ...................
    ...................
    ...................
    ..................O
)"_qs);

TEST(BoardPicture, ReadsAndWritesTheSamePicture) {
    const std::optional<BoardArray> board = BoardFromText(kAfterCapture);
    ASSERT_TRUE(board);
    EXPECT_EQ(BoardToText(*board, 0), kAfterCapture);
    EXPECT_EQ(colourOf(board->at(1, 1), 0), u'B');
    EXPECT_EQ(colourOf(board->at(10, 10), 0), u'W');
    EXPECT_FALSE(board->hasStone(3, 1));
}

// In turn: a row too few, a row too many, an unknown character, and a last row of the wrong
// length.
TEST(BoardPicture, RefusesWhatIsNoBoard) {
    const QString row = QString(19, u'.') + u'\n';
    for (const QString& bad :
         {row.repeated(18), row.repeated(20), row.repeated(18) + u"........#..........\n"_qs,
          row.repeated(18) + u"..................\n"_qs})
        EXPECT_FALSE(BoardFromText(bad)) << bad.toStdString();
}

TEST(Position, ReplayTakesCapturedStonesOffAndCountsThem) {
    Position p = Read(0, kCornerCapture);
    // Row 4 takes white 2 off, so the white count ends at 1 while black loses nothing.
    p.replay(p.moves().lastSavedRow);
    EXPECT_EQ(BoardToText(p.board(), 0), kAfterCapture);
    EXPECT_EQ(p.blackTaken(), 0);
    EXPECT_EQ(p.whiteTaken(), 1);
    // Replaying again starts from an empty board.
    p.replay(3);
    // Row 3 comes before the taking-off, so white 2 is back on (1, 1) in place of black 5 and the
    // count is 0 again.
    EXPECT_EQ(p.whiteTaken(), 0);
    EXPECT_EQ(p.board().at(1, 1), 2);
}

TEST(Position, EveryRowTakenBackGivesThePositionBeforeIt) {
    Position p = Read(0, kCornerCapture);
    const int last = p.moves().lastSavedRow;
    // One entry more than there are rows, because entry 0 is the empty board before row 1.
    std::vector<QString> before(last + 1);
    for (int row = 0; row <= last; ++row) {
        // Each expected state comes from a fresh position replayed forward, so taking back is
        // never compared with its own results. The white count is appended to the picture, since
        // the picture alone would not show a wrong count.
        Position q = Read(0, kCornerCapture);
        q.replay(row);
        before[row] = BoardToText(q.board(), 0) + QString::number(q.whiteTaken());
    }
    p.replay(last);
    // Rows must be undone newest first: row 6 put black 5 on (1, 1), and it has to be gone before
    // undoing row 4 returns white 2 to that point.
    for (int row = last; row >= 1; --row) {
        p.takeBack(row);
        EXPECT_EQ(BoardToText(p.board(), 0) + QString::number(p.whiteTaken()), before[row - 1]) << row;
    }
}

TEST(Position, WhatEachRowDoes) {
    Position p = Read(0, kCornerCapture);
    EXPECT_EQ(p.apply(1), RowEffect::Placed);
    EXPECT_EQ(p.apply(2), RowEffect::Placed);
    EXPECT_EQ(p.apply(3), RowEffect::Placed);
    EXPECT_EQ(p.apply(4, /*keepTaken=*/true), RowEffect::KeptTaken);
    EXPECT_EQ(p.board().at(1, 1), 2) << "a kept stone stays on its point";
    EXPECT_EQ(p.whiteTaken(), 1) << "and is counted";
    // Undoing a taking-off reports Placed, as a placement does, and takes the prisoner off the
    // count even though the kept stone never left its point.
    EXPECT_EQ(p.takeBack(4), RowEffect::Placed);
    EXPECT_EQ(p.whiteTaken(), 0);
    // The same row applied without keepTaken now empties the point.
    EXPECT_EQ(p.apply(4), RowEffect::Removed);
    EXPECT_FALSE(p.board().hasStone(1, 1));
    // Row 100 lies inside the table but past the seven rows read; row 0 and the row after kLastRow
    // are refused as well.
    EXPECT_EQ(p.apply(100), RowEffect::None) << "an empty row";
    EXPECT_EQ(p.apply(0), RowEffect::None) << "the header";
    EXPECT_EQ(p.apply(kLastRow + 1), RowEffect::None);
}

TEST(Position, StonesOfAHandicapGameTakeTheirColourFromTheOffset) {
    // Two handicap stones (−1 and 0, after the header's −2) are black; in a handicap game White makes
    // move 1.
    Position p = Read(-2, {{-1, 4, 4}, {0, 16, 16}, {1, 16, 4}, {2, 4, 16}});
    // Rows 1 and 2 are the handicap stones, row 3 is White's move 1 and row 4 Black's move 2,
    // which makes three X and one O.
    p.replay(4);
    const QString picture = BoardToText(p.board(), p.moves().colourOffset);
    EXPECT_EQ(picture.count(u'X'), 3);
    EXPECT_EQ(picture.count(u'O'), 1);
    // The indices count from 0, so [3][15] is y = 4, x = 16.
    EXPECT_EQ(picture.split(u'\n')[3][15], u'O') << "move 1 on (16, 4) is white";
}

TEST(Position, FindsRowsOfStones) {
    Position p = Read(0, kCornerCapture);
    EXPECT_EQ(p.lastPlacementRow(4), 3) << "row 4 takes a stone off";
    EXPECT_EQ(p.lastPlacementRow(0), std::nullopt);
    // Stone numbers and rows drift apart after a taking-off: row 4 repeats number 2, so stone 5
    // sits in row 6.
    EXPECT_EQ(p.savedRowOf(5), 6);
    EXPECT_EQ(p.savedRowOf(2), 2) << "the first row carrying the number";
    EXPECT_EQ(p.savedRowOf(8), std::nullopt);
    p.replay(3);
    // The argument of stands is a row, not a stone number. Row 2 placed white 2, which stays on
    // the board until row 4 is applied.
    EXPECT_TRUE(p.stands(2));
    p.apply(4);
    EXPECT_FALSE(p.stands(2)) << "taken off";
    EXPECT_FALSE(p.stands(4)) << "not a placement";
}

} // namespace
