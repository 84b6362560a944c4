// What the main board draws, call by call, in twips.
#include "board/board_fixture.h"
#include "board/board_painter.h"

using namespace rupora;
using namespace rupora::test;

namespace {

using Drawing = BoardFixture;

// The form in which white appears in a recorded call, for building expected strings; it serves
// below both as a fill colour and as the colour of a number.
const QString kWhiteText = u"255,255,255"_qs;

} // namespace

TEST_F(Drawing, BlackStoneSevenOnTheRecordingScreen) {
    settings.ShowStoneNumbers = 1;
    board.StoneOn(4, 4, 7);
    EXPECT_EQ(picture1.calls, QStringList({u"circle 1597 1597 225 outline 0,0,0 fill 0,0,0"_qs,
                                           u"text 1487 1487 \" 7 \" ＭＳ Ｐゴシック 11 255,255,255"_qs}));
    // The surface keeps adding to its list of calls, so it is emptied before each new drawing that
    // is compared as a whole.
    picture1.calls.clear();
    settings.ShowStoneNumbers = 0;
    board.StoneOn(4, 4, 7);
    EXPECT_EQ(picture1.calls, QStringList({u"circle 1597 1597 225 outline 0,0,0 fill 0,0,0"_qs}));
}

// In Print mode StoneOn also writes the flag of the stone's number, and it follows check3 both
// ways: set when ticked, cleared when not. The bold text starts 143 left of the centre: 1597 - 143
// = 1454.
TEST_F(Drawing, PrintScreenWritesBoldAndKeepsTheNumberFlag) {
    host.mode = ScreenMode::Print;
    host.check3 = true;
    board.StoneOn(4, 4, 7);
    EXPECT_EQ(picture1.calls.value(1), u"text 1454 1487 \" 7 \" ＭＳ Ｐゴシック 11 bold 255,255,255"_qs);
    EXPECT_TRUE(board.moves().numberFlags.get(7));

    picture1.calls.clear();
    host.check3 = false;
    board.StoneOn(4, 4, 7);
    EXPECT_EQ(picture1.calls, QStringList({disc(1597, 1597, kBlack)}));
    EXPECT_FALSE(board.moves().numberFlags.get(7));
}

// Both directions are covered: with check3 ticked in Review mode, a set flag (7) is not cleared
// and a clear one (8) is not set.
TEST_F(Drawing, NumberFlagsAreLeftAloneOffThePrintScreen) {
    host.check3 = true; // the print box is ticked, but the review screen is shown
    host.mode = ScreenMode::Review;
    board.moves().numberFlags.set(7, true);
    board.StoneOn(4, 4, 7);
    EXPECT_TRUE(board.moves().numberFlags.get(7));
    board.StoneOn(4, 4, 8);
    EXPECT_FALSE(board.moves().numberFlags.get(8));
}

// The half width is 110 for one digit and grows by 66 for each further digit; bold, used in Print
// mode, adds 33. So 10 gives 176 on the recording screen and 176 + 33 = 209 in print, where the
// text starts at 1597 - 209 = 1388.
TEST_F(Drawing, NumberTextStartsHalfItsWidthLeftOfTheCentre) {
    settings.ShowStoneNumbers = 1;
    host.check2 = host.check3 = true;
    const struct {
        ScreenMode mode;
        int order;
        int halfWidth;
    } cases[] = {
        {ScreenMode::Recording, 9, 110}, {ScreenMode::Recording, 10, 176}, {ScreenMode::Review, 99, 176},
        {ScreenMode::Review, 100, 242},  {ScreenMode::Review, 123, 242},   {ScreenMode::Recording, 440, 242},
        {ScreenMode::Print, 9, 143},     {ScreenMode::Print, 10, 209},     {ScreenMode::Print, 99, 209},
        {ScreenMode::Print, 100, 275},
    };
    for (const auto& c : cases) {
        host.mode = c.mode;
        picture1.calls.clear();
        board.StoneOn(4, 4, c.order);
        // An ASSERT, since calls[1] below would be out of range if the number had not been drawn.
        ASSERT_EQ(picture1.calls.size(), 2) << c.order;
        // The comparison stops after the quoted number because the font part differs between the
        // modes: print adds "bold".
        EXPECT_TRUE(picture1.calls[1].startsWith(
            u"text %1 1487 \"%2\""_qs.arg(1597 - c.halfWidth).arg(numberText(c.order))))
            << picture1.calls[1].toStdString();
    }
}

TEST_F(Drawing, StoneColoursFollowTheColourOffset) {
    settings.ShowStoneNumbers = 1;
    board.StoneOn(16, 16, 8); // even game: white, black number
    EXPECT_EQ(picture1.calls,
              QStringList({disc(6997, 6997, kWhite), u"text 6887 6887 \" 8 \" ＭＳ Ｐゴシック 11 0,0,0"_qs}));
    picture1.calls.clear();
    // A start of -2 swaps the colours: odd numbers become white and even ones black.
    load(-2, {});
    board.StoneOn(16, 16, 1); // handicap game: stone 1 is white, 2 black
    board.StoneOn(16, 16, 2);
    // With numbers shown each stone records two calls, a disc and its text, so the discs of stones
    // 1 and 2 are at 0 and 2.
    EXPECT_EQ(picture1.calls.value(0), disc(6997, 6997, kWhite));
    EXPECT_EQ(picture1.calls.value(2), disc(6997, 6997, kBlack));
}

// Orders of 0 and below are handicap stones: a black disc alone, although the settings for numbers
// are on. In Print mode flag 0 ends up cleared even with check3 ticked, while the other modes
// leave it as it was.
TEST_F(Drawing, HandicapStonesAreBlackWithoutANumberOnEveryScreen) {
    settings.ShowStoneNumbers = 1;
    host.check2 = host.check3 = true;
    load(-3, {});
    for (ScreenMode mode : {ScreenMode::Recording, ScreenMode::Review, ScreenMode::Print}) {
        host.mode = mode;
        // Set again for each mode, so that a cleared flag can come only from the two calls below.
        board.moves().numberFlags.set(0, true);
        picture1.calls.clear();
        board.StoneOn(4, 4, 0);
        board.StoneOn(4, 4, -1);
        EXPECT_EQ(picture1.calls, QStringList({disc(1597, 1597, kBlack), disc(1597, 1597, kBlack)}));
        EXPECT_EQ(board.moves().numberFlags.get(0), mode != ScreenMode::Print);
    }
}

// The erased square reaches 225 from the centre, but the grid arms run 245 (4297 - 245 = 4052), so
// they cut 20 into a neighbouring stone. That is why the neighbours' outlines are drawn last, and
// why an empty neighbour gets none.
TEST_F(Drawing, StoneOffAtTheCentreRedrawsTheStarPointAndPatchesNeighbours) {
    board.board().set(9, 10, 5);  // left neighbour
    board.board().set(10, 11, 6); // lower neighbour
    board.StoneOff(10, 10);
    EXPECT_EQ(picture1.calls, QStringList({
                                  u"fillRect 4072 4072 4522 4522 "_qs + kBoardColourText,
                                  u"circle 4297 4297 40 outline 0,0,0 fill 0,0,0"_qs,
                                  u"line 4297 4297 4052 4297 0,0,0 pen 1"_qs,
                                  u"line 4297 4297 4542 4297 0,0,0 pen 1"_qs,
                                  u"line 4297 4297 4297 4052 0,0,0 pen 1"_qs,
                                  u"line 4297 4297 4297 4542 0,0,0 pen 1"_qs,
                                  outlineOnly(3847, 4297),
                                  outlineOnly(4297, 4747),
                              }));
}

// At (1, 1) the left and upper arms would leave the board, so just the right and lower ones are
// drawn, to 247 + 245 = 492. The stone at (2, 1) is then outlined again.
TEST_F(Drawing, StoneOffInTheCornerDrawsOnlyTheArmsOnTheBoard) {
    board.board().set(2, 1, 5);
    host.mode = ScreenMode::Print; // the print screen erases in white
    board.StoneOff(1, 1);
    EXPECT_EQ(picture1.calls, QStringList({
                                  u"fillRect 22 22 472 472 255,255,255"_qs,
                                  u"line 247 247 492 247 0,0,0 pen 1"_qs,
                                  u"line 247 247 247 492 0,0,0 pen 1"_qs,
                                  outlineOnly(697, 247),
                              }));
    picture1.calls.clear();
    board.StoneOff(19, 19);
    // The first call, the fill, is skipped here; what follows must be the left and upper arms and
    // nothing else, as no neighbour has a stone.
    EXPECT_EQ(picture1.calls.mid(1), QStringList({u"line 8347 8347 8102 8347 0,0,0 pen 1"_qs,
                                                  u"line 8347 8347 8347 8102 0,0,0 pen 1"_qs}));
}

// A star point needs both coordinates to be 4, 10 or 16. The false cases include points with one
// such coordinate, as (4, 5) and (10, 1), which must get no dot.
TEST_F(Drawing, StoneOffRedrawsAStarPointOnlyOnTheNineStarPoints) {
    const struct {
        int x, y;
        bool star;
    } cases[] = {{4, 4, true},  {16, 10, true}, {10, 16, true}, {4, 5, false},
                 {5, 4, false}, {10, 1, false}, {1, 16, false}, {19, 19, false}};
    for (const auto& c : cases) {
        picture1.calls.clear();
        board.StoneOff(c.x, c.y);
        EXPECT_EQ(countCallsStartingWith(u"circle"_qs), c.star ? 1 : 0) << c.x << "," << c.y;
        // The dot comes directly after the fill, before the arms, hence index 1.
        if (c.star) {
            EXPECT_EQ(
                picture1.calls.value(1),
                u"circle %1 %2 40 outline 0,0,0 fill 0,0,0"_qs.arg(450 * c.x - 203).arg(450 * c.y - 203));
        }
    }
}

// Coordinates 0 and 20, one step outside the board, must be accepted and draw nothing, as must an
// empty point such as (4, 5).
TEST_F(Drawing, PatchingOnlyWhereAStoneStands) {
    board.board().set(3, 5, 1);
    for (auto [x, y] : {std::pair{0, 5}, {20, 5}, {3, 0}, {3, 20}, {4, 5}})
        board.Patching(x, y);
    EXPECT_TRUE(picture1.calls.isEmpty());
    board.Patching(3, 5);
    EXPECT_EQ(picture1.calls, QStringList({outlineOnly(1147, 2047)}));
}

// The order counts, since the whole list is compared: clear, board fill, nine star points column
// by column, then a horizontal and a vertical line for each of the 19 steps.
TEST_F(Drawing, EmptyBoard) {
    board.DrawEmptyBoard();
    QStringList expected = {u"clear 255,255,255"_qs, u"fillRect 0 0 8594 8595 "_qs + kBoardColourText};
    for (int a : {1597, 4297, 6997})
        for (int b : {1597, 4297, 6997})
            expected << u"circle %1 %2 40 outline 0,0,0 fill 0,0,0"_qs.arg(a).arg(b);
    for (int i = 0; i < 19; ++i) {
        const int at = 247 + 450 * i;
        // A single arg() replaces both occurrences of %1, so one value gives the two ends of the
        // line.
        expected << u"line 247 %1 8347 %1 0,0,0 pen 1"_qs.arg(at)
                 << u"line %1 247 %1 8347 0,0,0 pen 1"_qs.arg(at);
    }
    EXPECT_EQ(picture1.calls, expected);
    EXPECT_EQ(countCallsStartingWith(u"line "_qs), 38);
}

// The highlight decides the fill, not the mode: Review with the highlight is white, and Print
// without it has the board colour. Call 0 is the clear, so the fill is at index 1.
TEST_F(Drawing, BoardIsWhiteExactlyWhileThePrintItemIsHighlighted) {
    const struct {
        ScreenMode mode;
        bool highlighted;
        QString fill;
    } cases[] = {
        {ScreenMode::Recording, false, kBoardColourText},
        {ScreenMode::Print, true, kWhiteText},
        // Label1_Click highlights the new item before it draws and sets the mode after.
        {ScreenMode::Review, true, kWhiteText},
        {ScreenMode::Print, false, kBoardColourText},
    };
    for (const auto& c : cases) {
        host.mode = c.mode;
        host.printHighlighted = c.highlighted;
        picture1.calls.clear();
        board.DrawEmptyBoard();
        EXPECT_EQ(picture1.calls.value(1), u"fillRect 0 0 8594 8595 "_qs + c.fill);
    }
}

// While the current row is 0 nothing is drawn. The mark is a red bar below the centre, 112.5 to
// either side and from 101.25 to 157.5 down: 1597 + 101.25 = 1698.25. A second mark does not erase
// the first.
TEST_F(Drawing, LastMoveMarkOnlyAfterRowZero) {
    board.DrawLastMoveMark(4, 4);
    EXPECT_TRUE(picture1.calls.isEmpty());
    board.setCurrentRow(1);
    board.DrawLastMoveMark(4, 4);
    board.DrawLastMoveMark(10, 10);
    EXPECT_EQ(picture1.calls, QStringList({u"fillRect 1484.5 1698.25 1709.5 1754.5 255,0,0"_qs,
                                           u"fillRect 4184.5 4398.25 4409.5 4454.5 255,0,0"_qs}));
}

// The numbers are 450 apart, but those of two digits start 60 further left: 9 is at 390 + 8 * 450
// = 3990, and 10 at 4440 - 60 = 4380.
TEST_F(Drawing, TopStripNumbers) {
    settings.ShowBoardNumbers = 1;
    board.HorizontalFigureDraw();
    ASSERT_EQ(picture6.calls.size(), 19);
    const QString font = u"ＭＳ Ｐゴシック 9.75 255,255,255"_qs;
    EXPECT_EQ(picture6.calls[0], u"text 390 30 \" 1 \" "_qs + font);
    EXPECT_EQ(picture6.calls[8], u"text 3990 30 \" 9 \" "_qs + font);
    EXPECT_EQ(picture6.calls[9], u"text 4380 30 \" 10 \" "_qs + font);
    EXPECT_EQ(picture6.calls[18], u"text 8430 30 \" 19 \" "_qs + font);
    EXPECT_TRUE(picture1.calls.isEmpty());
}

// Rows 1 to 10 take one call each, rows 11 to 19 two, one per kanji. Row r would start at 170 +
// 450 * (r - 1); the pair goes 100 above and 50 below that, so row 11 (4670) has 4570 and 4720.
TEST_F(Drawing, LeftStripKanjiNumbers) {
    settings.ShowBoardNumbers = 1;
    board.VerticalFigureDraw();
    // One kanji in 8.25 pt; the two of rows 11 to 19 in 7 pt, so that they do not touch.
    auto t = [&](int y, const char16_t* s, const char* points = "8.25") {
        return u"text 50 %1 \"%2\" ＭＳ Ｐゴシック %3 255,255,255"_qs.arg(y).arg(s).arg(
            QLatin1String(points));
    };
    ASSERT_EQ(picture2.calls.size(), 9 + 1 + 18);
    EXPECT_EQ(picture2.calls[0], t(170, u"一"));
    EXPECT_EQ(picture2.calls[3], t(1520, u"四"));
    EXPECT_EQ(picture2.calls[8], t(3770, u"九"));
    EXPECT_EQ(picture2.calls[9], t(4220, u"十"));
    EXPECT_EQ(picture2.calls[10], t(4570, u"十", "7"));
    EXPECT_EQ(picture2.calls[11], t(4720, u"一", "7"));
    EXPECT_EQ(picture2.calls[26], t(8170, u"十", "7"));
    EXPECT_EQ(picture2.calls[27], t(8320, u"九", "7"));
}

// Drawing the strips and showing them are separate: the calls go to the surfaces, while the
// returned layout says what is to be visible.
TEST_F(Drawing, StripsAreDrawnUnlessBoardNumbersAreOff) {
    settings.ShowBoardNumbers = 0;
    EdgeNumbersLayout off = board.ShowEdgeNumbers(true);
    EXPECT_TRUE(picture6.calls.isEmpty());
    EXPECT_TRUE(picture2.calls.isEmpty());
    EXPECT_FALSE(off.showTopStrip);

    settings.ShowBoardNumbers = 2; // any value but 0 draws; only 1 shows the strips
    EdgeNumbersLayout two = board.ShowEdgeNumbers(true);
    EXPECT_EQ(picture6.calls.size(), 19);
    EXPECT_EQ(picture2.calls.size(), 28);
    EXPECT_FALSE(two.showLeftStrip);

    settings.ShowBoardNumbers = 1;
    settings.AltTopPitch = 1;
    // With these settings and false as argument the left strip still shows, but the column numbers
    // come as caption text in place of the top strip. The spacing within that text is part of what
    // is compared.
    EdgeNumbersLayout small = board.ShowEdgeNumbers(false);
    EXPECT_TRUE(small.showLeftStrip);
    EXPECT_FALSE(small.showTopStrip);
    EXPECT_TRUE(small.caption.startsWith(u"   1    2    3     4"_qs));
}

// The small boards of the registration and archive windows draw the same way at 0.6 times the size.
TEST(BoardGeometry, ScaledBoardForTheSmallWindows) {
    const BoardGeometry small = BoardGeometry::main().scaled(0.6);
    EXPECT_EQ(small.centreX, 2578);
    EXPECT_EQ(small.pitchX, 270);
    EXPECT_EQ(small.starRadius, 24);
    EXPECT_EQ(small.stoneRadius, 135);
    EXPECT_EQ(small.px(1), 148);
    EXPECT_EQ(small.py(19), 5008);

    RecordingSurface s;
    BoardPainter painter(s, small);
    BoardArray board;
    painter.emptyBoard(kWhite, kTestBoardColour);
    // The fill keeps its full size around the new centre, 2578 - 4297 = -1719, so it reaches well
    // past the small grid, which runs from 148 to 5008.
    EXPECT_EQ(s.calls.value(1), u"fillRect -1719 -1719 6875 6876 "_qs + kBoardColourText);
    EXPECT_EQ(s.calls.value(2), u"circle 958 958 24 outline 0,0,0 fill 0,0,0"_qs);
    s.calls.clear();
    painter.lastMoveMark(1, 1);
    painter.erase(10, 10, kTestBoardColour, board);
    EXPECT_EQ(s.calls.value(0), u"fillRect 80.5 208.75 215.5 242.5 255,0,0"_qs);
    EXPECT_EQ(s.calls.value(1), u"fillRect 2443 2443 2713 2713 "_qs + kBoardColourText);
    // The arm's overrun of 20 is not scaled: 135 + 20 = 155, and 2578 - 155 = 2423. Index 2,
    // between fill and arm, is the star point of the centre.
    EXPECT_EQ(s.calls.value(3), u"line 2578 2578 2423 2578 0,0,0 pen 1"_qs);
}
