#pragma once
// The printed game figure: one A4 page in the style of Go books with three header lines, the list of
// taken stones, the column numbers 1 to 19 across the top, the row numbers 一 to 十九 down the left, and
// the board point by point with its stones and the numbers of the chosen stones, as a Go book sets them: row
// numbers on one line each in their row, stone numbers in the middle of their stones. Everything is drawn
// in twips from the sheet's corner, the print position counted from the printer's printable area.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "drawing/surface.h"
#include "printing/print_area.h"
#include "review_print/capture_list.h"
#include "store/board_array.h"
#include "store/move_table.h"

namespace rupora {

// What the figure shows: the print screen's position and the texts of the main window.
struct GameFigure {
    QString gameName;    // the chosen game as the game list shows it
    int lastStoneNo = 0; // stone number of the last placement at or before the position (0: none yet)
    QString opponent;    // the opponent as the main window shows them
    QString handicap;    // the handicap name as the main window shows it
    QString userName;    // the user's own name after "vs" (SGF自分の名前.txt); empty when none is set
    BoardArray board;
    int colourOffset = 0;
    NumberFlags numberFlags; // which stones carry their numbers
    std::vector<CaptureEntry> captures;
    int offsetLeftMm = 0; // the print position bars, 0 to 100
    int offsetTopMm = 0;
    // Where the print position counts from: the top left of the area the printer prints on, in twips from
    // the sheet's corner (none for a sheet printed whole), so that a stored position moves the figure on
    // the sheet as it moved it on every printer before.
    QPointF printableCorner;
};

// Layout of the page, in twips.
constexpr double kTwipsPerMm = 56.7;
constexpr double kFigurePitch = 420;       // between board lines; also the header's indent
constexpr double kFigureHalfPitch = 210;   // stone radius and length of a line stub
constexpr double kFigureBoardTop = 1417.5; // from the top offset to the column numbers (25 mm)
constexpr double kFigureMarginX = 510.3;   // from the left offset to column 1 (9 mm)
constexpr double kFigureMarginY = 510.3;   // from the column numbers to row 1 (9 mm)
constexpr double kFigureNumberBase = 14;   // stone number sizes and offsets are multiples of it
constexpr double kFigureNumberMargin = 20; // a number's box stays this far inside its stone's edge
constexpr double kFigureHeaderStep = 6 * kTwipsPerMm;
constexpr double kFigureCaptureStep = 205;
// The star point: a solid black dot of the main board's star radius, 1.4 mm across, which prints
// clearly beside lines of 4 and 8 printer pixels.
constexpr double kFigureStarRadius = 40;
constexpr int kFigureStarPen = 2;
constexpr int kFigureStonePen = 4;
constexpr int kFigureLinePen = 4;
constexpr int kFigureEdgePen = 8;

inline const QString kFigureHeaderFont = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kFigureFont = QStringLiteral("ＭＳ Ｐゴシック");

// Row numbers stand in the room left of the board, this wide from the print position, centred on their
// row's line; 十一 to 十九 condensed (then made smaller) to fit it on one line.
constexpr double kFigureRowNumberWidth = kFigureMarginX - kFigureHalfPitch - 40;
constexpr double kFigureRowNumberHeight = 300;

// The three header lines: the game and the move it shows, the players, the handicap.
QStringList FigureHeaderLines(const GameFigure& figure);

// Draws the whole page: header, capture list, column numbers, row numbers, board.
void DrawGameFigure(Surface& page, const GameFigure& figure);

// The page's parts, each drawn alone, named for the user: the header lines, the column and row numbers,
// the board, each line of the capture list.
std::vector<PagePart> FigureParts(const GameFigure& figure);

// The figure with its print position moved by whole millimetres (within the bars' 0 to 100) so that all
// its ink lies inside `area` (twips on the A4 sheet); nothing when it cannot.
std::optional<GameFigure> FigureMovedInto(const GameFigure& figure, const Printer& printer,
                                          const QRectF& area);

} // namespace rupora
