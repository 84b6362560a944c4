#pragma once
// The preview board of the board colour window: the main board's grid and star points on the colour
// being mixed, without stones, so that the user sees the colour as the main board will show it.
#include "board/board_geometry.h"
#include "drawing/colour.h"
#include "drawing/surface.h"

namespace rupora {

// The preview has the main board's size and grid; only its star points are a little smaller.
constexpr double kPreviewStarRadius = 32;
BoardGeometry BoardColourPreviewGeometry();

// Clears the picture to `colour` and draws the nine star points and the 19 + 19 grid lines in black.
void DrawBoardColourPreview(Surface& picture, Colour colour);

} // namespace rupora
