/*
 * Draws the colour preview with the main board's painter, on a copy of its geometry in which just
 * the star radius differs.
 */
#include "review_print/board_colour_preview.h"

#include "board/board_painter.h"

namespace rupora {

BoardGeometry BoardColourPreviewGeometry() {
    BoardGeometry g = BoardGeometry::main();
    g.starRadius = kPreviewStarRadius;
    return g;
}

void DrawBoardColourPreview(Surface& picture, Colour colour) {
    BoardPainter(picture, BoardColourPreviewGeometry()).emptyBoard(colour, colour);
}

} // namespace rupora
