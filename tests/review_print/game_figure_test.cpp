// The printed game figure, call by call, in twips from the sheet's corner.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "review_print/game_figure.h"
#include "support/fakes.h"
#include "support/qt_print.h"

using namespace rupora;

namespace {

// The recorder, also keeping the pen of the figure's circles.
class FigureRecorder : public RecordingSurface {
public:
    // The prefix goes into a regular expression as it stands, so a caller may pass a pattern, as
    // the star dot lookup below does. It also matches longer call names: "text" finds the
    // textInBox calls too.
    QStringList starting(const QString& prefix) const {
        return calls.filter(QRegularExpression(u"^"_qs + prefix));
    }
};

// Fields not set here keep their defaults. The coordinates expected below rest on those being zero
// offsets, no captures and no user name.
GameFigure EmptyFigure() {
    GameFigure f;
    f.gameName = u"第１局"_qs;
    // The header takes its move count from this field and not from the board, so an empty board
    // still prints 126.
    f.lastStoneNo = 126;
    f.opponent = u"山田太郎"_qs;
    f.handicap = u"互先"_qs;
    return f;
}

// A board with a stone on every point but (x, y): the only lines drawn are that point's stubs.
GameFigure AllButOnePoint(int x, int y) {
    GameFigure f = EmptyFigure();
    // The stone numbers run from 20 at (1, 1) to 380 at (19, 19). All are distinct and positive,
    // so none of them counts as a handicap stone, and all fit a qint16.
    for (int i = 1; i <= kBoardSize; ++i)
        for (int j = 1; j <= kBoardSize; ++j)
            if (i != x || j != y) f.board.set(i, j, qint16(i + 19 * j));
    return f;
}

TEST(GameFigure, EmptyBoardAtBothOffsetsZero) {
    FigureRecorder page;
    DrawGameFigure(page, EmptyFigure());

    // The calls come in a fixed order that the indexes below rely on: three header lines at 0 to
    // 2, column numbers at 3 to 21, row numbers at 22 to 40, then the board from 41. With 722
    // stubs and nine dots that makes 772 calls.
    const int rowTexts = 19;
    ASSERT_EQ(page.calls.size(), 3 + 19 + rowTexts + 361 * 2 + 9) << "no capture list, two stubs a point";
    EXPECT_EQ(
        page.calls.mid(0, 3),
        (QStringList{u"text 420 0 \"対局名 : No.第１局  ［ 126 手まで ］\" ＭＳ Ｐ明朝 13 bold 0,0,0"_qs,
                     u"text 420 340.2 \"対局者 : 山田太郎  vs  \" ＭＳ Ｐ明朝 13 bold 0,0,0"_qs,
                     u"text 420 680.4 \"手合割 : 互先\" ＭＳ Ｐ明朝 13 bold 0,0,0"_qs}));
    EXPECT_EQ(page.calls[3], u"text 387 1417.5 \" 1 \" ＭＳ Ｐゴシック 13 bold 0,0,0"_qs) << "column 1";
    EXPECT_EQ(page.calls[3 + 8], u"text 3747 1417.5 \" 9 \" ＭＳ Ｐゴシック 13 bold 0,0,0"_qs);
    // Columns are 420 twips apart, so column 10 would start at 387 + 9 * 420 = 4167. A two-digit
    // label starts 77 twips further left, which gives 4090 here and 7870 for column 19.
    EXPECT_EQ(page.calls[3 + 9], u"text 4090 1417.5 \" 10 \" ＭＳ Ｐゴシック 13 bold 0,0,0"_qs);
    EXPECT_EQ(page.calls[3 + 18], u"text 7870 1417.5 \" 19 \" ＭＳ Ｐゴシック 13 bold 0,0,0"_qs);
    // Each row number on one line in the room left of the board (to 40 twips before column 1's stones),
    // 300 twips high about its row's line: row 1's line 1927.8 twips down.
    const QStringList rows = page.calls.mid(22, rowTexts);
    EXPECT_EQ(rows[0], u"textInBox 0 1777.8 260.3 300 \"一\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs);
    EXPECT_EQ(rows[8], u"textInBox 0 5137.8 260.3 300 \"九\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs);
    EXPECT_EQ(rows[9], u"textInBox 0 5557.8 260.3 300 \"十\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs);
    EXPECT_EQ(rows[10], u"textInBox 0 5977.8 260.3 300 \"十一\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs)
        << "十一 on one line";
    EXPECT_EQ(rows[18], u"textInBox 0 9337.8 260.3 300 \"十九\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs);
    EXPECT_EQ(page.calls[22 + rowTexts], u"line 510.3 1927.8 720.3 1927.8 0,0,0 pen 8"_qs)
        << "the board starts at column 1, 510.3 twips from the left edge";

    QStringList stars;
    for (const char* x : {"1770.3", "4290.3", "6810.3"})
        for (const char* y : {"3187.8", "5707.8", "8227.8"})
            stars << u"circle %1 %2 40 outline 0,0,0 fill 0,0,0 pen 2"_qs.arg(QLatin1String(x),
                                                                              QLatin1String(y));
    EXPECT_EQ(page.starting(u"circle"_qs), stars) << "nine star dots";
    EXPECT_EQ(page.starting(u"line"_qs).size(), 722);
    // This takes in the row numbers' textInBox calls as well. Section 1 of a call is its x, and
    // 8610 is where the capture list would begin.
    for (const QString& call : page.starting(u"text"_qs))
        EXPECT_LT(call.section(u' ', 1, 1).toDouble(), 8610)
            << "nothing right of the board: " << call.toStdString();
}

TEST(GameFigure, StubsOfEveryKindOfPoint) {
    struct Case {
        int x, y;
        QStringList calls;
    };
    // A stub reaches half a pitch, 210 twips, from its point and stops at the board's edge. Lines
    // along the edge use pen 8 and inner lines pen 4, so a corner has two thick stubs, a side
    // point one of each, and an inner point two thin ones. The order of the two calls and the
    // direction of each line are part of the expectation.
    const Case cases[] = {
        {1,
         1,
         {u"line 510.3 1927.8 720.3 1927.8 0,0,0 pen 8"_qs,
          u"line 510.3 1927.8 510.3 2137.8 0,0,0 pen 8"_qs}},
        {1,
         19,
         {u"line 510.3 9487.8 720.3 9487.8 0,0,0 pen 8"_qs,
          u"line 510.3 9277.8 510.3 9487.8 0,0,0 pen 8"_qs}},
        {19,
         1,
         {u"line 8070.3 1927.8 7860.3 1927.8 0,0,0 pen 8"_qs,
          u"line 8070.3 1927.8 8070.3 2137.8 0,0,0 pen 8"_qs}},
        {19,
         19,
         {u"line 7860.3 9487.8 8070.3 9487.8 0,0,0 pen 8"_qs,
          u"line 8070.3 9277.8 8070.3 9487.8 0,0,0 pen 8"_qs}},
        {1,
         2,
         {u"line 510.3 2137.8 510.3 2557.8 0,0,0 pen 8"_qs,
          u"line 510.3 2347.8 720.3 2347.8 0,0,0 pen 4"_qs}},
        {19,
         18,
         {u"line 8070.3 8857.8 8070.3 9277.8 0,0,0 pen 8"_qs,
          u"line 8070.3 9067.8 7860.3 9067.8 0,0,0 pen 4"_qs}},
        {2,
         1,
         {u"line 720.3 1927.8 1140.3 1927.8 0,0,0 pen 8"_qs,
          u"line 930.3 1927.8 930.3 2137.8 0,0,0 pen 4"_qs}},
        {18,
         19,
         {u"line 7440.3 9487.8 7860.3 9487.8 0,0,0 pen 8"_qs,
          u"line 7650.3 9277.8 7650.3 9487.8 0,0,0 pen 4"_qs}},
        {2,
         2,
         {u"line 720.3 2347.8 1140.3 2347.8 0,0,0 pen 4"_qs,
          u"line 930.3 2137.8 930.3 2557.8 0,0,0 pen 4"_qs}},
        {10,
         10,
         {u"circle 4290.3 5707.8 40 outline 0,0,0 fill 0,0,0 pen 2"_qs,
          u"line 4080.3 5707.8 4500.3 5707.8 0,0,0 pen 4"_qs,
          u"line 4290.3 5497.8 4290.3 5917.8 0,0,0 pen 4"_qs}},
    };
    for (const Case& c : cases) {
        FigureRecorder page;
        DrawGameFigure(page, AllButOnePoint(c.x, c.y));
        // The whole list is compared, so a line drawn at any of the 360 occupied points would fail
        // the case too.
        QStringList drawn = page.starting(u"line"_qs);
        // Only the star point case lists three calls. Radius 40 tells its dot from the stones,
        // whose radius is 210. The dot is put in front by hand, so this does not check whether it
        // is drawn before or after the lines.
        if (c.calls.size() == 3) drawn.prepend(page.starting(u"circle [\\d.]+ [\\d.]+ 40 "_qs).value(0));
        EXPECT_EQ(drawn, c.calls) << "point " << c.x << ", " << c.y;
    }
}

TEST(GameFigure, StonesAndTheirNumbers) {
    struct Case {
        int n, colourOffset;
        bool flag;
        QString stone; // circle at point (10, 10)
        QString number;
    };
    // The centre is 510.3 + 9 * 420 across and 1927.8 + 9 * 420 down. A radius of half a pitch
    // makes neighbouring stones touch.
    const QString black = u"circle 4290.3 5707.8 210 outline 0,0,0 fill 0,0,0 pen 4"_qs;
    const QString white = u"circle 4290.3 5707.8 210 outline 0,0,0 fill 255,255,255 pen 4"_qs;
    // An odd sum of number and colourOffset gives black: 9 + 0 is black, 9 + 1 white, 440 + 1
    // black. The number takes the opposite colour, and its font shrinks from 16 to 14 to 12 as the
    // digits go from one to three, with the text's corner moving to suit.
    const Case cases[] = {
        {9, 0, true, black, u"text 4094.3 5553.8 \" 9 \" ＭＳ Ｐゴシック 16 bold 255,255,255"_qs},
        {9, 1, true, white, u"text 4094.3 5553.8 \" 9 \" ＭＳ Ｐゴシック 16 bold 0,0,0"_qs},
        {10, 0, true, white, u"text 4045.3 5567.8 \" 10 \" ＭＳ Ｐゴシック 14 bold 0,0,0"_qs},
        {99, 0, true, black, u"text 4045.3 5567.8 \" 99 \" ＭＳ Ｐゴシック 14 bold 255,255,255"_qs},
        {100, 0, true, white, u"text 4010.3 5581.8 \" 100 \" ＭＳ Ｐゴシック 12 bold 0,0,0"_qs},
        {440, 1, true, black, u"text 4010.3 5581.8 \" 440 \" ＭＳ Ｐゴシック 12 bold 255,255,255"_qs},
        {100, 0, false, white, {}},
        // Handicap stones: black, never numbered.
        {0, 1, true, black, {}},
        {-3, 1, true, black, {}},
    };
    for (const Case& c : cases) {
        GameFigure f = EmptyFigure();
        f.colourOffset = c.colourOffset;
        f.board.set(10, 10, qint16(c.n));
        f.numberFlags.set(c.n, c.flag);
        FigureRecorder page;
        DrawGameFigure(page, f);
        // The complete call is looked up, so a stone of the wrong colour or size is not found and
        // the test stops here.
        const qsizetype at = page.calls.indexOf(c.stone);
        ASSERT_GE(at, 0) << "stone " << c.n;
        EXPECT_FALSE(page.calls.contains(u"line 4080.3 5707.8 4500.3 5707.8 0,0,0 pen 4"_qs))
            << "no line under it";
        // A number has to follow its stone directly, or a later drawing could cover it. Past the
        // end of the list, value() gives an empty string instead of failing.
        const QString next = page.calls.value(at + 1);
        if (c.number.isEmpty())
            EXPECT_FALSE(next.startsWith(u"text"_qs)) << "stone " << c.n << ": " << next.toStdString();
        else
            EXPECT_EQ(next, c.number) << "stone " << c.n;
    }
}

TEST(GameFigure, CaptureListRightOfTheBoard) {
    GameFigure f = EmptyFigure();
    // Each entry is stone number, column, row. The list is drawn between the header and the column
    // numbers, 205 twips a line, starting level with the column numbers. A number of zero or less
    // prints as 置石 in place of the number.
    f.captures = {{12, 4, 16}, {-3, 4, 4}, {7, 3, 3}};
    FigureRecorder page;
    DrawGameFigure(page, f);
    EXPECT_EQ(page.calls.mid(3, 3),
              (QStringList{u"text 8610 1417.5 \"○12:  4･16\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs,
                           u"text 8610 1622.5 \"●置石:  4･4\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs,
                           u"text 8610 1827.5 \"●7:  3･3\" ＭＳ Ｐゴシック 10 bold 0,0,0"_qs}));
}

TEST(GameFigure, PrintPositionMovesEverything) {
    struct Case {
        int leftMm, topMm;
        QPointF corner; // of the printer's printable area
        QString header, column1, row1, capture, point11;
    };
    // A millimetre counts as 56.7 twips, so 10 and 5 mm move everything by 567 and 283.5: the
    // header goes from 420, 0 to 987, 283.5. The printable corner is in twips, 20 to the point,
    // and is added on top: 987 + 240 = 1227.
    const Case cases[] = {
        {10,
         5,
         {},
         u"text 987 283.5"_qs,
         u"text 954 1701"_qs,
         u"textInBox 567 2061.3"_qs,
         u"text 9177 1701"_qs,
         u"line 1077.3 2211.3 1287.3 2211.3"_qs},
        {100,
         100,
         {},
         u"text 6090 5670"_qs,
         u"text 6057 7087.5"_qs,
         u"textInBox 5670 7447.8"_qs,
         u"text 14280 7087.5"_qs,
         u"line 6180.3 7597.8 6390.3 7597.8"_qs},
        // On a printer whose printable area begins 12 and 14 points in, the position counts from there.
        {10,
         5,
         {240, 280},
         u"text 1227 563.5"_qs,
         u"text 1194 1981"_qs,
         u"textInBox 807 2341.3"_qs,
         u"text 9417 1981"_qs,
         u"line 1317.3 2491.3 1527.3 2491.3"_qs},
    };
    for (const Case& c : cases) {
        GameFigure f = EmptyFigure();
        f.offsetLeftMm = c.leftMm;
        f.offsetTopMm = c.topMm;
        f.printableCorner = c.corner;
        // One capture puts one more call after the header, so each index below is one higher than
        // on the empty board: column 1 at 4, row 1 at 23, the first stub at 42.
        f.captures = {{12, 4, 16}};
        FigureRecorder page;
        DrawGameFigure(page, f);
        // The added blank ends the last coordinate, so that 283.5 cannot match the beginning of a
        // longer number.
        EXPECT_TRUE(page.calls[0].startsWith(c.header + u' ')) << page.calls[0].toStdString();
        EXPECT_TRUE(page.calls[3].startsWith(c.capture + u' ')) << page.calls[3].toStdString();
        EXPECT_TRUE(page.calls[4].startsWith(c.column1 + u' ')) << page.calls[4].toStdString();
        EXPECT_TRUE(page.calls[23].startsWith(c.row1 + u' ')) << page.calls[23].toStdString();
        EXPECT_TRUE(page.calls[42].startsWith(c.point11 + u' ')) << page.calls[42].toStdString();
    }
}

TEST(GameFigure, HeaderBeforeTheFirstMove) {
    GameFigure f = EmptyFigure();
    // Numbers of zero and below belong to handicap stones, and the header must show them as 0 and
    // not print a negative count.
    for (int n : {0, -3}) {
        f.lastStoneNo = n;
        EXPECT_EQ(FigureHeaderLines(f).value(0), u"対局名 : No.第１局  ［ 0 手まで ］"_qs)
            << "handicap stones only: no move yet";
    }
}

TEST(GameFigure, TheUsersOwnNameFollowsVsWhereOneIsSet) {
    GameFigure f = EmptyFigure();
    f.opponent = u"(白) 山田太郎"_qs;
    // The opponent's text is printed as given, colour mark included, and the two blanks after "vs"
    // stay even when no name follows.
    EXPECT_EQ(FigureHeaderLines(f).value(1), u"対局者 : (白) 山田太郎  vs  "_qs) << "none set: as before";
    f.userName = u"佐藤一郎"_qs;
    EXPECT_EQ(FigureHeaderLines(f).value(1), u"対局者 : (白) 山田太郎  vs  佐藤一郎"_qs);
}

} // namespace
