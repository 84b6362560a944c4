// Rebuilding positions, showing the game again, stepping back and forward, and the two searches.
#include "board/board_fixture.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const std::vector<Entry> kThreeStones = {
    {1, 4, 4, u"一手目"_qs}, {2, 16, 4, u"二手目"_qs}, {3, 10, 10, u"三手目"_qs}};

// Last-move marks on (4, 4), (16, 4) and (10, 10).
const QString kMark44 = u"fillRect 1484.5 1698.25 1709.5 1754.5 255,0,0"_qs;
const QString kMark164 = u"fillRect 6884.5 1698.25 7109.5 1754.5 255,0,0"_qs;
const QString kMark1010 = u"fillRect 4184.5 4398.25 4409.5 4454.5 255,0,0"_qs;
const QString kRed = u" 255,0,0"_qs;

class Replay : public BoardFixture {
protected:
    int redFills() const {
        int n = 0;
        for (const QString& c : picture1.calls)
            n += c.startsWith(u"fillRect"_qs) && c.endsWith(kRed);
        return n;
    }
    // Position of a call in the log, -1 when missing.
    qsizetype at(const QString& call) const { return picture1.calls.indexOf(call); }
};

} // namespace

TEST_F(Replay, ThreeStonesForwardMovesTheMark) {
    host.mode = ScreenMode::Review;
    load(0, kThreeStones);
    board.ReplayToRow(0);
    picture1.calls.clear();

    board.StepForward(3);
    EXPECT_EQ(board.currentRow(), 1);
    EXPECT_EQ(board.shownRow(), 1);
    EXPECT_EQ(board.board().at(4, 4), 1);
    EXPECT_EQ(picture1.calls, QStringList({disc(1597, 1597, kBlack), kMark44}));
    EXPECT_EQ(host.comment, u"一手目"_qs);

    picture1.calls.clear();
    board.StepForward(3);
    // Stone 2, its mark, then stone 1 drawn again over its mark.
    EXPECT_EQ(picture1.calls, QStringList({disc(6997, 1597, kWhite), kMark164, disc(1597, 1597, kBlack)}));
    EXPECT_EQ(host.comment, u"二手目"_qs);

    board.StepForward(3);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_TRUE(host.boxes.shown.empty());
    picture1.calls.clear();
    board.StepForward(3);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_TRUE(picture1.calls.isEmpty());
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].prompt, u"これより先の着手はありません。"_qs);
    EXPECT_EQ(host.boxes.shown[0].title, u"最終着手の状態です。"_qs);
    EXPECT_EQ(host.boxes.shown[0].buttons, MsgButtons::Ok);
}

TEST_F(Replay, EndOfRecordMessageOnlyOnReviewAndPrintScreens) {
    const struct {
        ScreenMode mode;
        size_t boxes;
    } cases[] = {{ScreenMode::Recording, 0}, {ScreenMode::Review, 1}, {ScreenMode::Print, 1}};
    for (const auto& c : cases) {
        host.mode = c.mode;
        host.boxes.shown.clear();
        load(0, kThreeStones);
        board.ReplayToRow(3);
        board.StepForward(3);
        EXPECT_EQ(host.boxes.shown.size(), c.boxes) << int(c.mode);
        EXPECT_EQ(board.currentRow(), 3);
    }
}

TEST_F(Replay, StepBackErasesMovesTheMarkAndShowsTheTakenBackComment) {
    host.mode = ScreenMode::Review;
    load(0, kThreeStones);
    board.ReplayToRow(3);
    picture1.calls.clear();

    board.StepBack(0);
    EXPECT_EQ(board.currentRow(), 2);
    EXPECT_EQ(board.shownRow(), 2);
    EXPECT_EQ(board.board().at(10, 10), kEmptyPoint);
    EXPECT_EQ(picture1.calls.value(0), u"fillRect 4072 4072 4522 4522 "_qs + kBoardColourText);
    EXPECT_GE(at(u"circle 4297 4297 40 outline 0,0,0 fill 0,0,0"_qs), 1); // the star point under it
    EXPECT_EQ(picture1.calls.last(), kMark164);
    EXPECT_EQ(host.comment, u"三手目"_qs);

    board.StepBack(0);
    EXPECT_EQ(picture1.calls.last(), kMark44);
    EXPECT_EQ(host.comment, u"二手目"_qs);

    picture1.calls.clear();
    board.StepBack(0);
    EXPECT_EQ(board.currentRow(), 0);
    EXPECT_EQ(board.board().at(4, 4), kEmptyPoint);
    EXPECT_EQ(redFills(), 0);
    EXPECT_EQ(host.comment, u"一手目"_qs);

    picture1.calls.clear();
    board.StepBack(0);
    EXPECT_EQ(board.currentRow(), 0);
    EXPECT_TRUE(picture1.calls.isEmpty());
}

TEST_F(Replay, StepBackStopsAtItsLimit) {
    host.mode = ScreenMode::Review;
    load(0, kThreeStones);
    board.ReplayToRow(3);
    board.StepBack(2);
    board.StepBack(2);
    EXPECT_EQ(board.currentRow(), 2);
    EXPECT_EQ(board.board().at(16, 4), 2);
}

TEST_F(Replay, TakingOffOnThePrintScreenWithKeptStones) {
    host.mode = ScreenMode::Print;
    host.check4 = true;
    load(0, {{1, 4, 4, u"一"_qs}, {2, 16, 16, u"二"_qs}, {1, 4, 4}});
    board.ReplayToRow(2);
    picture1.calls.clear();
    host.commentWrites.clear();

    board.StepForward(3);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(board.board().at(4, 4), 1);
    EXPECT_TRUE(picture1.calls.isEmpty()) << picture1.calls.join(u'\n').toStdString();
    EXPECT_EQ(board.blackTaken(), 1);
    EXPECT_EQ(host.blackLabel, u"1"_qs);
    EXPECT_TRUE(host.commentWrites.empty());

    host.check4 = false;
    board.StepBack(0);
    board.StepForward(3);
    EXPECT_EQ(board.board().at(4, 4), kEmptyPoint);
    EXPECT_EQ(board.blackTaken(), 1);
}

// A replay draws the stones that stand at its end, in the order they were placed: a stone taken off on
// the way is neither drawn nor erased, and a later stone on its point is drawn once.
TEST_F(Replay, ReplayDrawsOnlyTheStonesThatStandAtTheEnd) {
    host.mode = ScreenMode::Review;
    load(0, {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}, {3, 4, 4}});
    picture1.calls.clear();
    board.ReplayToRow(4);
    QStringList discs;
    for (const QString& c : picture1.calls)
        if (c.startsWith(u"circle"_qs) && c.contains(u" 225 "_qs)) discs << c; // stones, not star points
    EXPECT_EQ(discs, QStringList({disc(6997, 6997, kWhite), disc(1597, 1597, kBlack)}));
    EXPECT_EQ(board.board().at(4, 4), 3);
    EXPECT_EQ(board.blackTaken(), 1);
    EXPECT_EQ(host.blackLabel, u"1"_qs);
}

// On the print screen a taken stone stays drawn where taken stones are kept, and every stone remembers
// whether it is numbered, a taken one too (the figure's notes need it).
TEST_F(Replay, PrintReplayKeepsTakenStonesDrawnAndNumberFlagsOfEveryStone) {
    for (const bool keep : {true, false}) {
        host.mode = ScreenMode::Print;
        host.check4 = keep;
        host.check3 = true;
        load(0, {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}});
        picture1.calls.clear();
        board.ReplayToRow(3);
        EXPECT_EQ(countCallsStartingWith(u"circle 1597 1597 225"_qs), keep ? 1 : 0) << keep;
        EXPECT_EQ(countCallsStartingWith(u"circle 6997 6997 225"_qs), 1) << keep;
        EXPECT_EQ(board.keptTakenStones(), keep);
        EXPECT_TRUE(board.moves().numberFlags.get(1)) << keep;
        EXPECT_TRUE(board.moves().numberFlags.get(2)) << keep;
    }
}

TEST_F(Replay, AfterAVariationTheFirstStepOnlyRestoresTheShownRow) {
    host.mode = ScreenMode::Review;
    load(0, kThreeStones);
    board.ReplayToRow(3);
    board.StepBack(0); // shown row 2
    const int loadsBefore = host.loads;

    // A variation: the user places a stone on the board.
    board.setNavigationFlag(false);
    board.setCurrentRow(3);
    board.moves()[3].x = 1;
    board.moves()[3].y = 1;
    board.board().set(1, 1, 3);

    board.StepForward(3);
    EXPECT_EQ(host.loads, loadsBefore + 1);
    EXPECT_TRUE(board.navigationFlag());
    EXPECT_EQ(board.currentRow(), 2);
    EXPECT_FALSE(board.board().hasStone(1, 1));
    EXPECT_FALSE(board.board().hasStone(10, 10));
    EXPECT_EQ(picture1.calls.last(), kMark164);

    board.StepForward(3);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(board.board().at(10, 10), 3);

    board.setNavigationFlag(false);
    board.StepBack(0);
    EXPECT_EQ(board.currentRow(), 3); // restored, not stepped
    EXPECT_TRUE(board.navigationFlag());
}

TEST_F(Replay, Searches) {
    load(0, {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}, {3, 10, 10}});
    EXPECT_EQ(board.SearchLastStoneRow(0), std::nullopt);
    EXPECT_EQ(board.SearchLastStoneRow(-1), std::nullopt);
    EXPECT_EQ(board.SearchLastStoneRow(1), 1);
    EXPECT_EQ(board.SearchLastStoneRow(3), 2);
    EXPECT_EQ(board.SearchLastStoneRow(4), 4);
    EXPECT_EQ(board.SearchLastStoneRow(30000), 4);

    EXPECT_EQ(board.SearchStoneNoRow(1), 1); // the placement, not the later taking-off
    EXPECT_EQ(board.SearchStoneNoRow(3), 4);
    EXPECT_EQ(board.SearchStoneNoRow(99), std::nullopt);
    EXPECT_EQ(board.SearchStoneNoRow(0), std::nullopt); // row 0's offset is not a stone

    // Rows beyond the last saved row (entries not yet saved) are not searched.
    board.moves()[5].kind = u'U';
    board.moves()[5].stoneNo = 4;
    EXPECT_EQ(board.SearchStoneNoRow(4), std::nullopt);
    EXPECT_EQ(board.SearchLastStoneRow(5), 5);
}

TEST_F(Replay, ReplayEndingOnATakingOffShowsTheLastPlacementsComment) {
    host.mode = ScreenMode::Review;
    load(0, {{1, 4, 4, u"黒"_qs}, {2, 16, 16, u"白"_qs}, {1, 4, 4}});
    host.blackLabel = u"stale"_qs;
    board.ReplayToRow(3);
    EXPECT_EQ(host.comment, u"白"_qs);
    EXPECT_EQ(host.blackLabel, u"1"_qs);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(picture1.calls.value(0), u"clear 255,255,255"_qs);

    board.ReplayToRow(0);
    EXPECT_EQ(host.comment, QString());
    EXPECT_EQ(host.blackLabel, QString());
    EXPECT_EQ(host.whiteLabel, QString());
}

TEST_F(Replay, RedisplayOnTheRecordingScreenEnablesAndEmptiesTheCommentBox) {
    host.mode = ScreenMode::Recording;
    host.recordText = RecordText(0, kThreeStones);
    board.Redisplay();
    EXPECT_EQ(host.loads, 1);
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(board.shownRow(), 3);
    EXPECT_EQ(picture1.calls.last(), kMark1010);
    EXPECT_EQ(host.commentEnabled, true);
    EXPECT_EQ(host.comment, QString());
    EXPECT_EQ(host.countingState, true);
}

TEST_F(Replay, RedisplayOnTheReviewScreenDisablesTheCommentBox) {
    host.mode = ScreenMode::Review;
    host.recordText = RecordText(0, kThreeStones);
    board.Redisplay();
    EXPECT_EQ(host.commentEnabled, false);
    EXPECT_EQ(host.comment, u"三手目"_qs);
    EXPECT_EQ(host.countingState, std::nullopt);
}

TEST_F(Replay, RedisplayWithoutAChosenGameDoesNothing) {
    host.chosen = false;
    host.recordText = RecordText(0, kThreeStones);
    board.Redisplay();
    EXPECT_EQ(host.loads, 0);
    EXPECT_TRUE(picture1.calls.isEmpty());
    EXPECT_EQ(host.commentEnabled, std::nullopt);
}

TEST_F(Replay, RedisplayOfAHeaderOnlyRecordDrawsNoMark) {
    host.mode = ScreenMode::Review;
    host.recordText = RecordText(0, {});
    board.Redisplay();
    EXPECT_EQ(board.currentRow(), 0);
    EXPECT_EQ(redFills(), 0);
}

// Form1 stores the comment box into the current row; a rebuild must never write into a row of the
// position it is replacing.
TEST_F(Replay, TheCommentBoxIsNeverWrittenIntoAStaleRow) {
    host.mode = ScreenMode::Review;
    host.recordText =
        RecordText(0, {{1, 4, 4, u"a"_qs}, {2, 5, 5, u"b"_qs}, {3, 6, 6, u"c"_qs}, {4, 7, 7, u"d"_qs}});
    board.Redisplay();
    ASSERT_EQ(board.currentRow(), 4);
    host.commentWrites.clear();

    host.recordText = RecordText(0, {{1, 4, 4, u"a"_qs}, {2, 5, 5, u"b"_qs}});
    board.Redisplay();
    ASSERT_EQ(host.commentWrites.size(), 2u);
    EXPECT_EQ(host.commentWrites[0].text, QString());
    EXPECT_EQ(host.commentWrites[0].currentRow, 0);
    EXPECT_EQ(host.commentWrites[1].text, u"b"_qs);
    EXPECT_EQ(host.commentWrites[1].currentRow, 2);
}

// A placement taken off again later: stepping past it must not draw it back or mark an empty point.
TEST_F(Replay, AStoneTakenOffIsNeitherRedrawnNorMarked) {
    host.mode = ScreenMode::Review;
    load(0, {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}, {2, 16, 16}, {3, 10, 10}});
    board.ReplayToRow(4);
    picture1.calls.clear();

    board.StepForward(5);
    EXPECT_EQ(picture1.calls, QStringList({disc(4297, 4297, kBlack), kMark1010}));

    picture1.calls.clear();
    board.StepBack(0); // back to row 4: the last placement, stone 2, is no longer on the board
    EXPECT_EQ(redFills(), 0);
}

// The picture drawn empty over stones that stay in the board array hides the position until it is
// rebuilt; an empty board array drawn empty hides nothing, and steps drawn over a hidden position do not
// show the stones missing from the picture.
TEST_F(Replay, DrawingTheEmptyBoardOverStonesHidesThePositionUntilItIsRebuilt) {
    host.mode = ScreenMode::Review;
    host.recordText = RecordText(0, kThreeStones);
    board.Redisplay();
    EXPECT_FALSE(board.positionHidden());

    board.DrawEmptyBoard();
    EXPECT_TRUE(board.positionHidden());
    board.StepBack(0); // stone 3 taken back: stones 1 and 2 still stand, undrawn
    EXPECT_TRUE(board.positionHidden());
    board.StepForward(3);
    EXPECT_TRUE(board.positionHidden());

    board.ReplayToRow(2);
    EXPECT_FALSE(board.positionHidden());
    board.DrawEmptyBoard();
    board.Redisplay();
    EXPECT_FALSE(board.positionHidden());

    host.recordText = RecordText(0, {});
    board.Redisplay();
    board.DrawEmptyBoard();
    EXPECT_FALSE(board.positionHidden()) << "no stone to hide";
}
