#pragma once
// The small position board of the registration window (and of the archive window): the final position
// of the game chosen in the window's game list at 0.6 times the main board's size, every numbered stone
// with its number and a red bar on the last stone placed. Each window owns one, with its own Position
// (move table and board array), apart from the main board's. It draws through the same BoardPainter as the
// main board (black outlines), and it is never clicked.
#include <QString>
#include <optional>

#include "board/board_geometry.h"
#include "board/board_painter.h"
#include "board/position.h"
#include "drawing/surface.h"
#include "store/board_array.h"
#include "store/move_table.h"
#include "store/settings.h"

namespace rupora {

constexpr double kSmallBoardScale = 0.6;
// Size of the small board's picture, twips, both ways.
constexpr int kSmallBoardPicture = 5175;
// The stone numbers are written in the picture's font, the window's ＭＳ Ｐゴシック, not bold.
inline const QString kSmallBoardFontFamily = QStringLiteral("ＭＳ Ｐゴシック");

// Where the number of stone n starts left of and above the stone's centre, and its size in points.
struct SmallStoneNumberPlace {
    double left;
    double up;
    double points;
};
SmallStoneNumberPlace smallStoneNumberPlace(int n);

class SmallBoard {
public:
    // `settings` gives the board colour, read at every drawing.
    SmallBoard(Surface& picture, const SettingsValues& settings);

    MoveTable& moves() { return position_.moves(); }
    const MoveTable& moves() const { return position_.moves(); }
    const BoardArray& board() const { return position_.board(); }
    const Position& position() const { return position_; }
    const BoardGeometry& geometry() const { return geometry_; }

    // Empties the move table and reads the record file at `path` into it. A missing or unreadable file,
    // or a line that cannot be read, stops the reading silently: what was read stays, the rest is empty.
    void LoadRecordRows(const QString& path);

    // Clears the picture and draws the board without stones; the board array is emptied with it, so that
    // it always tells what the picture shows.
    void DrawEmptySmallBoard();
    // The empty board, then the rows 1 to `limit` in order: a placement puts its stone on, a taking-off
    // takes it off.
    void ReplayRows(int limit);
    // The stone `stoneNo` on point (x, y) in its colour (colourOf), with its number when above 0.
    void StoneOn(int x, int y, int stoneNo);
    // Erases the stone on (x, y) and mends the grid, the star point and the neighbours' outlines.
    void StoneOff(int x, int y);
    // The outline of the stone on (x, y) again, if the board array holds one there.
    void Patching(int x, int y);
    // The highest row from `row` down to 1 that places a stone.
    std::optional<int> SearchLastStoneRow(int row) const;
    // The red bar across the lower part of the stone on (x, y).
    void MarkLastMove(int x, int y);

    // The position after every row read, with the last placement marked (when its stone still stands);
    // an empty board without a mark when the record places no stone.
    void ShowFinalPosition();
    // No game: the move table emptied and the empty board drawn.
    void ShowNoGame();

private:
    Colour boardColour() const { return Colour::fromStored(settings_.BoardColour); }

    const SettingsValues& settings_;
    BoardGeometry geometry_ = BoardGeometry::main().scaled(kSmallBoardScale);
    BoardPainter painter_;
    Position position_;
};

} // namespace rupora
