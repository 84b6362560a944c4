// The small position board, call by call, in twips: 0.6 times the main board, numbers on every stone.
#include <gtest/gtest.h>

#include "board/small_board.h"
#include "store/field_reader.h"
#include "support/fakes.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::Entry;
using rupora::test::RecordText;
using rupora::test::TempHome;

namespace {

constexpr Colour kBoard{230, 180, 90};
// The same colour as kBoard, in the form RecordingSurface logs it; the two must be changed
// together.
const QString kBoardText = u"230,180,90"_qs;

QString disc(int x, int y, Colour fill) {
    return u"circle %1 %2 135 outline 0,0,0 fill %3"_qs.arg(x).arg(y).arg(RecordingSurface::c(fill));
}
// An outline without fill restores the edge of a stone beside an erased one and leaves that
// stone's number readable.
QString ring(int x, int y) {
    return u"circle %1 %2 135 outline 0,0,0 fill none"_qs.arg(x).arg(y);
}
QString number(double x, double y, int n, int points, Colour colour) {
    return u"text %1 %2 \"%3\" ＭＳ Ｐゴシック %4 %5"_qs
        .arg(RecordingSurface::n(x), RecordingSurface::n(y), numberText(n))
        .arg(points)
        .arg(RecordingSurface::c(colour));
}
// Picture position of column or row v.
int at(int v) {
    return (v - 10) * 270 + 2578;
}

// The 1 + 1 + 9 + 38 calls of the empty board.
QStringList emptyBoard() {
    QStringList calls{u"clear "_qs + kBoardText, u"fillRect -1719 -1719 6875 6876 "_qs + kBoardText};
    for (int a : {958, 2578, 4198})
        for (int b : {958, 2578, 4198})
            calls << u"circle %1 %2 24 outline 0,0,0 fill 0,0,0"_qs.arg(a).arg(b);
    for (int k = -9; k <= 9; ++k) {
        const int p = 2578 + 270 * k;
        calls << u"line 148 %1 5008 %1 0,0,0 pen 1"_qs.arg(p) << u"line %1 148 %1 5008 0,0,0 pen 1"_qs.arg(p);
    }
    return calls;
}

class SmallBoardTest : public ::testing::Test {
protected:
    TempHome home;
    SettingsValues settings;
    RecordingSurface picture;
    SmallBoard board{picture, settings};

    // The board is already constructed here, so the expected fills come out only if it reads the
    // colour from the settings later, when it is used.
    SmallBoardTest() { settings.BoardColour = kBoard.stored(); }

    // Writes the record, reads it and shows its final position; returns the calls of that showing.
    QStringList show(int offset, const std::vector<Entry>& entries, const QString& name = u"g.txt"_qs) {
        home.write(name, RecordText(offset, entries));
        board.LoadRecordRows(home.file(name));
        picture.calls.clear();
        board.ShowFinalPosition();
        return picture.calls;
    }
    QStringList after(const QStringList& calls, int skip) const { return calls.mid(skip); }
};

TEST_F(SmallBoardTest, EmptyBoardIsTheMainBoardAtSixTenthsInTheBoardColour) {
    board.DrawEmptySmallBoard();
    EXPECT_EQ(picture.calls, emptyBoard());
    const BoardGeometry& g = board.geometry();
    EXPECT_EQ(g.px(1), 148);
    EXPECT_EQ(g.py(19), 5008);
}

TEST_F(SmallBoardTest, EvenGameWithATakingOffAndTheLastMoveMark) {
    // Black 1 at (4, 4) is taken off after white 4 at (4, 5); black 5 at (16, 16) is the last move.
    const QStringList calls = show(0, {{1, 4, 4}, {2, 5, 4}, {3, 10, 10}, {4, 4, 5}, {1, 4, 4}, {5, 16, 16}});
    // Each number is written 80 left of and 64 above its stone's centre: 958 - 80 = 878 and 958 -
    // 64 = 894. The erased square reaches 135 to each side of the centre. Points (3, 4) and (4, 3)
    // are empty and get no ring. The mark on 4198 runs 67.5 to each side and from 60.75 to 94.5
    // below the centre.
    const QStringList expected =
        emptyBoard() +
        QStringList{
            disc(958, 958, kBlack),
            number(878, 894, 1, 8, kWhite),
            disc(1228, 958, kWhite),
            number(1148, 894, 2, 8, kBlack),
            disc(2578, 2578, kBlack),
            number(2498, 2514, 3, 8, kWhite),
            disc(958, 1228, kWhite),
            number(878, 1164, 4, 8, kBlack),
            // The taking-off: the square in the board colour, the star point of (4, 4), the four grid arms
            // 135 + 20 long, then the outlines of the neighbours that hold stones, (5, 4) and (4, 5).
            u"fillRect 823 823 1093 1093 "_qs + kBoardText,
            u"circle 958 958 24 outline 0,0,0 fill 0,0,0"_qs,
            u"line 958 958 803 958 0,0,0 pen 1"_qs,
            u"line 958 958 1113 958 0,0,0 pen 1"_qs,
            u"line 958 958 958 803 0,0,0 pen 1"_qs,
            u"line 958 958 958 1113 0,0,0 pen 1"_qs,
            ring(1228, 958),
            ring(958, 1228),
            disc(4198, 4198, kBlack),
            number(4118, 4134, 5, 8, kWhite),
            // The red bar across the lower part of stone 5.
            u"fillRect 4130.5 4258.75 4265.5 4292.5 255,0,0"_qs,
        };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(board.board().at(4, 4), kEmptyPoint);
    EXPECT_EQ(board.board().at(16, 16), 5);
}

TEST_F(SmallBoardTest, HandicapStonesAreBlackWithoutNumbersAndWhiteMakesMoveOne) {
    // Two handicap stones (header −2: stones −1 and 0); move 1 is White's.
    const QStringList calls = after(show(-2, {{-1, 16, 4}, {0, 4, 16}, {1, 10, 10}, {2, 17, 3}}), 49);
    // The 49 calls of the empty board are cut off first. After a handicap the colours turn round:
    // 1 is white and 2 black, while stones -1 and 0 are both black and bare. The mark goes to the
    // last placement, at (17, 3).
    EXPECT_EQ(calls, (QStringList{
                         disc(4198, 958, kBlack),
                         disc(958, 4198, kBlack),
                         disc(2578, 2578, kWhite),
                         number(2498, 2514, 1, 8, kBlack),
                         disc(4468, 688, kBlack),
                         number(4388, 624, 2, 8, kWhite),
                         u"fillRect 4400.5 748.75 4535.5 782.5 255,0,0"_qs,
                     }));
}

TEST_F(SmallBoardTest, NumbersMoveLeftAndShrinkWithTheirDigits) {
    // The cases sit on both sides of each change in digits. For 99 the text starts at 2466, 2514
    // in 8 points; for 100 it starts at 2424, 2522 in 7. No record is loaded, so odd stones are
    // black with white numbers.
    const struct {
        int n;
        double left, up;
        int points;
    } cases[] = {{1, 80, 64, 8},   {9, 80, 64, 8},    {10, 112, 64, 8},
                 {99, 112, 64, 8}, {100, 154, 56, 7}, {440, 154, 56, 7}};
    for (const auto& c : cases) {
        picture.calls.clear();
        board.StoneOn(10, 10, c.n);
        ASSERT_EQ(picture.calls.size(), 2) << c.n;
        EXPECT_EQ(picture.calls[1],
                  number(2578 - c.left, 2578 - c.up, c.n, c.points, c.n % 2 ? kWhite : kBlack));
    }
    picture.calls.clear();
    // Zero is even, yet the stone is black, as handicap stones are.
    board.StoneOn(10, 10, 0);
    EXPECT_EQ(picture.calls, QStringList{disc(2578, 2578, kBlack)}) << "a stone numbered 0 shows no number";
}

TEST_F(SmallBoardTest, EveryStoneShowsItsNumberWhateverTheOptionSays) {
    settings.ShowStoneNumbers = 0;
    const QStringList calls = show(0, {{1, 3, 3}});
    EXPECT_TRUE(calls.contains(number(at(3) - 80, at(3) - 64, 1, 8, kWhite)));
}

TEST_F(SmallBoardTest, JustRegisteredOrMissingGameShowsTheEmptyBoardWithoutAMark) {
    EXPECT_EQ(show(0, {}), emptyBoard());

    // A file that does not exist must leave lastSavedRow at 0, so that showing the final position
    // draws the plain empty board.
    board.LoadRecordRows(home.file(u"none.txt"_qs));
    EXPECT_EQ(board.moves().lastSavedRow, 0);
    picture.calls.clear();
    board.ShowFinalPosition();
    EXPECT_EQ(picture.calls, emptyBoard());
}

TEST_F(SmallBoardTest, ALastStoneTakenOffLeavesNoMark) {
    const QStringList calls = show(0, {{1, 4, 4}, {2, 5, 4}, {2, 5, 4}});
    // Red is the colour of the last-move mark alone, so this catches a mark on the emptied point
    // as well as one moved back to stone 1.
    for (const QString& call : calls)
        EXPECT_FALSE(call.endsWith(u"255,0,0"_qs)) << call.toStdString();
}

TEST_F(SmallBoardTest, TheNextGameStartsFromAnEmptyBoardArray) {
    // A stone of the first game at (5, 4) must not be outlined when the second game erases (4, 4).
    show(0, {{1, 5, 4}}, u"a.txt"_qs);
    // White 2 stands far off at (16, 16), so no stone of this game can cause a ring beside (4, 4).
    const QStringList calls = show(0, {{1, 4, 4}, {2, 16, 16}, {1, 4, 4}}, u"b.txt"_qs);
    EXPECT_FALSE(calls.contains(ring(1228, 958)));
    EXPECT_EQ(board.board().at(5, 4), kEmptyPoint);
}

TEST_F(SmallBoardTest, StonesOnTheEdgesStayInsideThePicture) {
    // Corner stones up to two digits; a three-digit number is written in 7 points, still inside the
    // picture away from the left edge.
    std::vector<Entry> entries{{1, 1, 1}, {2, 19, 1}, {3, 1, 19}, {4, 19, 19}, {5, 10, 1}};
    // n % 17 gives columns 2 to 18 and n / 17 rows 2 to 7, so no two of these stones share a point
    // and none meets the five on rows 1 and 19: stone 6 goes to (8, 2), stone 100 to (17, 7).
    for (int n = 6; n <= 100; ++n)
        entries.push_back({n, 2 + (n % 17), 2 + (n / 17)});
    const QStringList calls = show(0, entries);
    auto inside = [](double v) { return v >= 0 && v <= kSmallBoardPicture; };
    for (const QString& call : calls.mid(2)) { // the board fill reaches beyond on purpose; it is clipped
        // Name, x and y come first in these calls. The fourth part differs: a circle's radius, the
        // second x of a line or fill, or a text's quoted number, which is why a text is checked
        // only at its starting point.
        const QStringList parts = call.split(u' ');
        const double x = parts[1].toDouble(), y = parts[2].toDouble();
        if (parts[0] == u"circle"_qs) {
            const double r = parts[3].toDouble();
            EXPECT_TRUE(inside(x - r) && inside(x + r) && inside(y - r) && inside(y + r))
                << call.toStdString();
        } else {
            EXPECT_TRUE(inside(x) && inside(y)) << call.toStdString();
            if (parts[0] != u"text"_qs) {
                EXPECT_TRUE(inside(parts[3].toDouble()) && inside(parts[4].toDouble())) << call.toStdString();
            }
        }
    }
}

TEST_F(SmallBoardTest, SearchLastStoneRowSkipsTakingOffsAndTheHeader) {
    // Row 3 is the taking-off, so a search from there goes back to row 2; row 0 is the header and
    // yields nothing.
    show(0, {{1, 4, 4}, {2, 5, 4}, {1, 4, 4}});
    EXPECT_EQ(board.SearchLastStoneRow(3), 2);
    EXPECT_EQ(board.SearchLastStoneRow(1), 1);
    EXPECT_EQ(board.SearchLastStoneRow(0), std::nullopt);
}

TEST_F(SmallBoardTest, NoGameEmptiesTheTableAndTheBoard) {
    // A game is shown first so that the table and the board array both have something to lose.
    show(0, {{1, 4, 4}});
    picture.calls.clear();
    board.ShowNoGame();
    EXPECT_EQ(picture.calls, emptyBoard());
    EXPECT_EQ(board.moves().lastSavedRow, 0);
    EXPECT_FALSE(board.board().hasStone(4, 4));
}

} // namespace
