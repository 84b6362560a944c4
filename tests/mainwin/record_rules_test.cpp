// Which stones can be erased, how far the start field reaches, what the user is told about a record.
#include <gtest/gtest.h>

#include "mainwin/record_notices.h"
#include "mainwin/start_move.h"

using namespace rupora;

namespace {

// A move table as the reader leaves it: rows with stone numbers, placements and taking-offs told apart.
MoveTable Table(int offset, std::initializer_list<int> stones, int saved) {
    // Builds rows 1, 2, … from the stone numbers alone. A number above every earlier one is a
    // placement (U), any other is a taking-off (T). {1, 2, 3, 2, 4} with offset 0 gives U, U, U,
    // T, U, because the second 2 does not exceed 3.
    MoveTable t;
    t[0].stoneNo = qint16(offset);
    // Starting at the offset lets handicap stones count as placements: with offset -2 the first
    // stone is -1, which is above -2.
    int last = offset, r = 0;
    for (int s : stones) {
        MoveRow& row = t[++r];
        row.stoneNo = qint16(s);
        row.x = row.y = 1;
        row.kind = s > last ? u'U' : u'T';
        // Only a placement raises the mark; if a taking-off lowered it, a later taking-off of a
        // higher stone would pass for a placement.
        if (s > last) last = s;
    }
    // A row index, not a stone number: rows after it count as unsaved.
    t.lastSavedRow = qint16(saved);
    return t;
}

TEST(SavedPlacementRow, OnlyStonesPlacedBySavedRows) {
    // Saved: 1, 2, 3, 2 taken off; unsaved: 4.
    const MoveTable t = Table(0, {1, 2, 3, 2, 4}, 4);
    EXPECT_EQ(SavedPlacementRow(t, 2), 2) << "the placement, not the taking-off";
    EXPECT_EQ(SavedPlacementRow(t, 3), 3);
    EXPECT_FALSE(SavedPlacementRow(t, 4)) << "not saved yet";
    // Row 0 holds the offset, here 0, in its stone number, and must not be found as a stone.
    EXPECT_FALSE(SavedPlacementRow(t, 0));
    // Rows counted as a row index would let stone 4 pass in a game with captures: 4 ≤ 4 rows.
    const MoveTable handicap = Table(-2, {-1, 0, 1, 2}, 4);
    EXPECT_EQ(SavedPlacementRow(handicap, -1), 1);
    // No row holds stone 3, although 3 is below the 4 saved rows.
    EXPECT_FALSE(SavedPlacementRow(handicap, 3));
}

// The result is a stone number, so neither the row count nor the last row's own number will do
// once there are handicap stones or taking-offs.
TEST(HighestStartMove, TheNumberOfTheLastSavedPlacement) {
    EXPECT_EQ(HighestStartMove(Table(0, {1, 2, 3}, 3)), 3);
    EXPECT_EQ(HighestStartMove(Table(-4, {-3, -2, -1, 0, 1, 2}, 6)), 2) << "six rows, move 2";
    EXPECT_EQ(HighestStartMove(Table(0, {1, 2, 3, 1, 2}, 5)), 3) << "taking-offs after the last move";
    EXPECT_EQ(HighestStartMove(Table(0, {1, 2, 3}, 2)), 2) << "row 3 is not saved";
    EXPECT_EQ(HighestStartMove(Table(0, {}, 0)), 0);
}

TEST(ShownMoveNumber, TheLastPlacementAtOrBeforeTheRow) {
    const MoveTable t = Table(0, {1, 2, 3, 1, 4}, 5); // stone 1 taken off at row 4
    // Indexed by row: row 4 takes stone 1 off, so the number stays 3 until row 5 places stone 4.
    const int expected[] = {0, 1, 2, 3, 3, 4};
    for (int row = 0; row <= 5; ++row)
        EXPECT_EQ(ShownMoveNumber(t, row), expected[row]) << row;
    EXPECT_EQ(ShownMoveNumber(t, 7), 4) << "rows beyond the game";
    const MoveTable handicap = Table(-2, {-1, 0, 1, 2}, 4);
    EXPECT_EQ(ShownMoveNumber(handicap, 2), 0) << "handicap stones carry no move number";
    EXPECT_EQ(ShownMoveNumber(handicap, 3), 1);
    // Row 3 holds move 1, and the number after the slash is the game's last move, 2, not its four
    // rows.
    EXPECT_EQ(ShownMoveText(handicap, 3), u"1 手目 / 2"_qs);
    EXPECT_EQ(ShownMoveText(Table(-1, {0}, 1), 1), u"0 手目 / 0"_qs) << "a game of handicap stones only";
}

TEST(StartMoveNumber, TheFieldsNumberOrZero) {
    EXPECT_EQ(StartMoveNumber(u"12"_qs), 12);
    EXPECT_EQ(StartMoveNumber(u" 7 "_qs), 7);
    EXPECT_EQ(StartMoveNumber(u""_qs), 0);
    EXPECT_EQ(StartMoveNumber(u"ab"_qs), 0);
    // A negative number comes through unchanged, so 0 is not the lowest possible result.
    EXPECT_EQ(StartMoveNumber(u"-2"_qs), -2);
}

TEST(RecordNotices, PartialReadNamesTheLineAndTheReason) {
    RecordReadResult whole;
    whole.found = true;
    EXPECT_FALSE(PartialReadNotice(whole, u"/x/第１局.txt"_qs));
    // Here found is still false, which alone keeps the notice away.
    EXPECT_FALSE(PartialReadNotice(RecordReadResult{}, u"/x/第１局.txt"_qs)) << "a missing file shows empty";

    RecordReadResult partial;
    partial.found = true;
    partial.whole = false;
    partial.problemLine = 7;
    partial.problem = u"項目が多すぎます。"_qs;
    const auto notice = PartialReadNotice(partial, u"/x/第１局.txt"_qs);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->prompt.contains(u"7行目"_qs));
    EXPECT_TRUE(notice->prompt.contains(u"項目が多すぎます。"_qs));
    EXPECT_TRUE(notice->prompt.contains(u"/x/第１局.txt"_qs));
    // Both questions must name the line and end by asking for consent, since the user decides on
    // their wording.
    for (const Notice& q : {SaveOverPartialReadQuestion(partial), EraseOverPartialReadQuestion(partial)}) {
        EXPECT_TRUE(q.prompt.contains(u"7行目"_qs));
        EXPECT_TRUE(q.prompt.endsWith(u"よろしいですか？"_qs));
    }
}

TEST(RecordNotices, UndecodableCharactersAreToldWithTheirLine) {
    RecordReadResult read;
    read.found = true;
    read.whole = false;
    read.undecodable = true;
    // The undecodable line has its own field, separate from problemLine, which stays unset here.
    read.undecodableLine = 3;
    const auto notice = PartialReadNotice(read, u"/x/第１局.txt"_qs);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->prompt.contains(u"3行目に、読み取れない文字"_qs)) << notice->prompt.toStdString();
    EXPECT_FALSE(notice->prompt.contains(u"盤に表示されていません"_qs)) << "every line is on the board";
    EXPECT_TRUE(SaveOverPartialReadQuestion(read).prompt.contains(u"3行目：読み取れない文字"_qs));
}

TEST(RecordNotices, ReadStoppedQuestionNamesTheLineAndOffersTheEditor) {
    RecordReadResult read;
    read.found = true;
    read.whole = false;
    read.stopped = true;
    read.problemLine = 9;
    read.problem = u"項目が足りません。"_qs;
    const Notice q = ReadStoppedQuestion(read, u"/x/第１局.txt"_qs);
    EXPECT_TRUE(q.prompt.contains(u"9行目から先を読めません（項目が足りません。）"_qs))
        << q.prompt.toStdString();
    EXPECT_TRUE(q.prompt.contains(u"テキストエディタで開いて直しますか？"_qs));
    EXPECT_TRUE(q.prompt.contains(u"/x/第１局.txt"_qs));
}

TEST(RecordNotices, MissingRecordIsToldWithItsPath) {
    const SaveResult missing = SaveResult::fail(SaveResult::Status::Missing, u"/x/第１局.txt"_qs);
    for (const Notice& n : {SaveFailedNotice(missing), EraseFailedNotice(missing)}) {
        EXPECT_TRUE(n.prompt.startsWith(u"棋譜ファイルが見つからないため"_qs));
        EXPECT_TRUE(n.prompt.contains(u"/x/第１局.txt"_qs));
    }
    const SaveResult io = SaveResult::fail(SaveResult::Status::IoError, u"/x/y.txt"_qs);
    // For an I/O failure the notice carries the result's own message, so the two texts cannot
    // drift apart.
    EXPECT_TRUE(SaveFailedNotice(io).prompt.contains(io.message()));
    EXPECT_TRUE(UnstorableCommentNotice(u"😀"_qs, 12).prompt.contains(u"「😀」"_qs));
    EXPECT_TRUE(UnstorableCommentNotice(u"😀"_qs, 12).prompt.contains(u"12手目"_qs));
}

} // namespace
