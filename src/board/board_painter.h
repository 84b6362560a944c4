#pragma once
// The drawing every board shares: the empty board, numbered stones, erasing a stone and mending what the
// erasure damaged, and the red last-move mark. Each board says where and in which font it writes stone
// numbers (StoneNumberLook). Stone and star-point outlines are always black, so white stones stay visible
// on a white board.
#include "board/board_geometry.h"
#include "drawing/colour.h"
#include "drawing/surface.h"
#include "store/board_array.h"
#include "store/move_table.h"

namespace rupora {

constexpr Colour kStoneOutline = kBlack;
constexpr Colour kGridColour = kBlack;
constexpr Colour kLastMoveColour = kRed;

// Where a stone's number starts, left of and above the stone's centre, and its font.
struct StoneNumberLook {
    double left = 0;
    double up = 0;
    SurfaceFont font;
};

class BoardPainter {
public:
    BoardPainter(Surface& surface, const BoardGeometry& geometry) : s_(surface), g_(geometry) {}

    // Clears the picture to `background`, fills the board with `boardColour`, then draws the nine star
    // points and the 19 + 19 grid lines.
    void emptyBoard(Colour background, Colour boardColour);
    // A solid disc of `fill` on point (x, y) with a black outline.
    void stone(int x, int y, Colour fill);
    // Stone `stoneNo` on point (x, y) in its colour (colourOf), and, when `number` is given and the stone
    // is numbered above 0, its number in the other colour.
    void numberedStone(int x, int y, int stoneNo, int colourOffset,
                       const std::optional<StoneNumberLook>& number);
    // Erases the stone on (x, y): fills its square with `boardColour`, draws the star point (if any) and
    // the grid arms through the point again, and redraws the outlines of the four neighbours.
    void erase(int x, int y, Colour boardColour, const BoardArray& board);
    // The outline of the stone on (x, y) again, when the board array holds one there; inside and number
    // are left as they are. Points off the board do nothing.
    void outline(int x, int y, const BoardArray& board);
    // The red bar across the lower part of the stone on (x, y).
    void lastMoveMark(int x, int y);

    const BoardGeometry& geometry() const { return g_; }

private:
    void starPoint(double cx, double cy);

    Surface& s_;
    BoardGeometry g_;
};

} // namespace rupora
