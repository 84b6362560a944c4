/*
 * Draws the board, its stones and their marks on a Surface, turning points into picture positions
 * through the painter's own copy of the geometry. It remembers nothing of what was drawn: callers
 * choose colours and stone numbers, and the board array is read just to see which points hold a
 * stone. Erasing is a local repair, so it relies on the array matching the picture around the
 * point.
 */
#include "board/board_painter.h"

#include "store/field_reader.h"

namespace rupora {

void BoardPainter::starPoint(double cx, double cy) {
    s_.circle(cx, cy, g_.starRadius, kStoneOutline, kBlack);
}

void BoardPainter::emptyBoard(Colour background, Colour boardColour) {
    const double cx = g_.centreX, cy = g_.centreY;
    const SurfaceBatch batch(s_);
    s_.clear(background);
    s_.fillRect(cx - g_.fillBefore, cy - g_.fillBefore, cx + g_.fillAfterX, cy + g_.fillAfterY, boardColour);
    // Star points lie six lines from the centre: on the main board at 4297 − 2700 = 1597, 4297 and
    // 6997.
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            starPoint(cx + 6 * g_.pitchX * a, cy + 6 * g_.pitchY * b);
    const double left = cx - 9 * g_.pitchX, right = cx + 9 * g_.pitchX;
    const double top = cy - 9 * g_.pitchY, bottom = cy + 9 * g_.pitchY;
    for (int i = -9; i <= 9; ++i) {
        s_.line(left, cy + i * g_.pitchY, right, cy + i * g_.pitchY, kGridColour, 1);
        s_.line(cx + i * g_.pitchX, top, cx + i * g_.pitchX, bottom, kGridColour, 1);
    }
}

void BoardPainter::stone(int x, int y, Colour fill) {
    s_.circle(g_.px(x), g_.py(y), g_.stoneRadius, kStoneOutline, fill);
}

void BoardPainter::numberedStone(int x, int y, int stoneNo, int colourOffset,
                                 const std::optional<StoneNumberLook>& number) {
    const bool white = colourOf(stoneNo, colourOffset) == u'W';
    stone(x, y, white ? kWhite : kBlack);
    if (!number || stoneNo <= 0) return;
    s_.text(g_.px(x) - number->left, g_.py(y) - number->up, numberText(stoneNo), number->font,
            white ? kBlack : kWhite);
}

void BoardPainter::erase(int x, int y, Colour boardColour, const BoardArray& board) {
    const double cx = g_.px(x), cy = g_.py(y), r = g_.stoneRadius, arm = g_.armLength();
    // On the main board the square is 450 wide, exactly one pitch, so it reaches the outlines of
    // neighbouring stones and damages them; the outline calls below mend that.
    s_.fillRect(cx - r, cy - r, cx + r, cy + r, boardColour);
    if (x % 6 == 4 && y % 6 == 4) starPoint(cx, cy);
    // No arm runs outward from an edge line: on column 1 nothing is drawn to the left.
    if (x > 1) s_.line(cx, cy, cx - arm, cy, kGridColour, 1);
    if (x < kBoardSize) s_.line(cx, cy, cx + arm, cy, kGridColour, 1);
    if (y > 1) s_.line(cx, cy, cx, cy - arm, kGridColour, 1);
    if (y < kBoardSize) s_.line(cx, cy, cx, cy + arm, kGridColour, 1);
    outline(x - 1, y, board);
    outline(x + 1, y, board);
    outline(x, y - 1, board);
    outline(x, y + 1, board);
}

void BoardPainter::outline(int x, int y, const BoardArray& board) {
    // The range test comes first because erase also passes column or row 0 and 20 for points on
    // the edge.
    if (!onBoard(x, y) || !board.hasStone(x, y)) return;
    s_.circle(g_.px(x), g_.py(y), g_.stoneRadius, kStoneOutline, std::nullopt);
}

void BoardPainter::lastMoveMark(int x, int y) {
    const double cx = g_.px(x), cy = g_.py(y), s = g_.stoneRadius;
    // From half a radius left of the centre and 0.45 radius below it to half a radius right and 0.7 below.
    s_.fillRect(cx - s / 2, cy + s * 45 / 100, cx + s / 2, cy + s * 7 / 10, kLastMoveColour);
}

} // namespace rupora
