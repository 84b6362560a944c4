// The first click on a handicap game without entries offers its stones on their usual points.
#include "form1_fixture.h"
#include "mainwin/board_entries.h"
#include "mainwin/record_notices.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordText;

namespace {

// Starts each test on a registered game without moves, so that the next click on the board is the
// first one. The tests then compare the prompts with those the notice functions build for the same
// number of stones, and read the result from the move rows and from the board.
class HandicapOffer : public Form1Test {
protected:
    // A game of `stones` handicap stones (handicap code stones + 1), registered and not yet played.
    void open(int stones) {
        // Two stones give "-2 , 3" in the header, thirteen give "-13 , 14", and an even game "0 ,
        // 1".
        writeGame(u"山田太郎"_qs, u"第１局"_qs,
                  RecordText({u"2024/03/02,%1 , %2 , 20 ,黒"_qs.arg(-stones).arg(stones + 1)}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        // What was shown while the game was being opened does not count as an answer to the click.
        boxes.shown.clear();
    }
    // Row 1 is the first entry, so stone i of a list counted from 0 is in row i + 1.
    const MoveRow& row(int r) const { return form->board().moves()[r]; }
};

} // namespace

TEST_F(HandicapOffer, OkPlacesTheStonesOnTheirUsualPoints) {
    // The order counts as well as the points, because the stones are compared row by row. Each
    // list begins with the whole of the one before it.
    const struct {
        int stones;
        std::vector<BoardPoint> points;
    } cases[] = {
        {2, {{16, 4}, {4, 16}}},
        {3, {{16, 4}, {4, 16}, {16, 16}}},
        {4, {{16, 4}, {4, 16}, {16, 16}, {4, 4}}},
        {9, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {4, 10}, {16, 10}, {10, 4}, {10, 16}, {10, 10}}},
    };
    for (const auto& c : cases) {
        // Writes the game again and starts a new window, so no stones are left from the case
        // before.
        open(c.stones);
        clickBoard(7, 7);
        ASSERT_EQ(prompts(), QStringList{HandicapStonesQuestion(c.stones).prompt}) << c.stones;
        EXPECT_EQ(form->board().currentRow(), c.stones);
        for (int i = 0; i < c.stones; ++i) {
            EXPECT_EQ(row(i + 1).x, c.points[size_t(i)].column) << c.stones << " row " << i + 1;
            EXPECT_EQ(row(i + 1).y, c.points[size_t(i)].row) << c.stones << " row " << i + 1;
            // The numbers run up to 0: four stones are -3, -2, -1, 0. The first real move is then
            // 1, whatever the handicap.
            EXPECT_EQ(row(i + 1).stoneNo, i + 1 - c.stones) << "numbered as handicap stones";
        }
        EXPECT_EQ(form->board().board().at(7, 7), kEmptyPoint) << "the click went to the offer";

        boxes.shown.clear();
        clickBoard(7, 7); // the first move: no second offer
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(row(c.stones + 1).stoneNo, 1);
    }
}

TEST_F(HandicapOffer, CancelPlacesTheClickedStoneAndAsksNoMore) {
    open(2);
    boxes.answers = {MsgAnswer::Cancel};
    clickBoard(7, 7);
    EXPECT_EQ(prompts().size(), 1);
    // With two stones the numbers are -1 and 0, and the board holds the number of the stone on
    // each point.
    EXPECT_EQ(form->board().board().at(7, 7), -1) << "the first handicap stone, placed by hand";
    boxes.shown.clear();
    clickBoard(8, 8);
    EXPECT_TRUE(boxes.shown.empty());
    // The second and last handicap stone. The offer does not come back although one stone was
    // still to be placed.
    EXPECT_EQ(form->board().board().at(8, 8), 0);
}

TEST_F(HandicapOffer, MoreThanNineStonesArePlacedByHand) {
    open(13);
    clickBoard(7, 7);
    EXPECT_EQ(prompts(), QStringList{HandicapByHandNotice(13).prompt});
    // 1 - 13 = -12, the same numbering as for the stones placed by the offer.
    EXPECT_EQ(form->board().board().at(7, 7), -12) << "the click places the first of them";
}

TEST_F(HandicapOffer, AnEvenGameIsOfferedNothing) {
    open(0);
    clickBoard(7, 7);
    EXPECT_TRUE(boxes.shown.empty());
    // Without handicap the first click is already move 1.
    EXPECT_EQ(form->board().board().at(7, 7), 1);
}
