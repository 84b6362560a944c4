#pragma once
// The board of the main window: the game it shows (a Position: move table, board array, prisoner counts;
// and the current and shown row, the navigation flag), applying and taking back entries, stepping through
// the record, and the drawing on the board picture Picture1 and the number strips Picture6 (top) and
// Picture2 (left).
// The window's controls are reached through BoardHost; the settings (ShowStoneNumbers, BoardColour,
// ShowBoardNumbers) are read where they live, in the program-wide state.
//
// Wiring in Form1: own one MainBoard, made after the three picture surfaces, with Form1 as its host and
// the ProgramState as its settings. Form1's LoadRecord calls ReadRecordFile; "再表示"/"最終形" call
// Redisplay; "後 退"/"前 進" call StepBack(0)/StepForward(moves().lastSavedRow); a board click sets the
// navigation flag false and uses ApplyEntry/TakeEntryBack/StoneOn/StoneOff with setCurrentRow.
#include <QString>
#include <optional>

#include "board/board_geometry.h"
#include "board/board_host.h"
#include "board/board_painter.h"
#include "board/edge_numbers.h"
#include "board/position.h"
#include "drawing/surface.h"
#include "store/board_array.h"
#include "store/move_table.h"
#include "store/record_file.h"
#include "store/settings.h"

namespace rupora {

// Font of the stone numbers on Picture1, and of the two number strips.
inline const QString kBoardFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kStoneNumberPoints = 11;
constexpr double kStoneNumberUp = 110; // the number's top lies this far above the stone's centre
constexpr double kTopStripPoints = 9.75;
constexpr double kLeftStripPoints = 8.25;
// Rows 11 to 19 write two kanji, "十" and a digit, 150 twips apart: in 8.25 pt their strokes touch, so
// both are written smaller.
constexpr double kLeftStripPairPoints = 7;
constexpr Colour kStripText = kWhite; // on navy, RGB(0, 0, 128)
constexpr Colour kPictureBackground = kWhite;

// Half the width of a stone number's text: the text starts this far left of the stone's centre. The
// print screen writes bold and so reaches further.
double stoneNumberHalfWidth(ScreenMode mode, int stoneNo);

class MainBoard {
public:
    MainBoard(BoardHost& host, const SettingsValues& settings, Surface& picture1, Surface& picture6,
              Surface& picture2);

    // --- the game shown
    const Position& position() const { return position_; }
    MoveTable& moves() { return position_.moves(); }
    const MoveTable& moves() const { return position_.moves(); }
    BoardArray& board() { return position_.board(); }
    const BoardArray& board() const { return position_.board(); }
    const BoardGeometry& geometry() const { return geometry_; }
    // The last row whose effect the board shows (0 to 440).
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    // The row the position was last rebuilt or stepped to; stepping after a variation returns to it.
    int shownRow() const { return shownRow_; }
    // True while the board shows exactly the recorded position of the current row; every board click
    // sets it false.
    bool navigationFlag() const { return navigationFlag_; }
    void setNavigationFlag(bool on) { navigationFlag_ = on; }
    // Whether the board array still holds stones that the record took off (kept on the print screen):
    // it then differs from the recorded position until the record is read again.
    bool keptTakenStones() const { return keptTakenStones_; }
    // Whether stones of the position stand in the board array that the picture does not show: the board
    // was drawn empty (a change of screen, another window opened, the activation, a new board colour)
    // while stones stood on it, and the position has not been rebuilt since. Clicks on such a board would
    // act on stones the user cannot see.
    bool positionHidden() const { return positionHidden_; }
    // Stones taken off up to the current row.
    int blackTaken() const { return position_.blackTaken(); }
    int whiteTaken() const { return position_.whiteTaken(); }

    // --- reading a record (the board half of Form1's LoadRecord)

    // Every point empty, both counts 0, navigation flag true. The move table is left to the reader.
    void ResetPosition();
    // ResetPosition, then the record into the move table through `orientation`, each placement's number
    // flag from the print panel's "石数字".
    RecordReadResult ReadRecordFile(const QString& path, int orientation);
    RecordReadResult ReadRecordText(const QString& text, int orientation);

    // --- board state

    // Applies `row`: a placement puts its stone on the board; a taking-off takes it off (except on the
    // print screen with "抜石を盤に残す" ticked, where it stays) and counts it. Empty rows do nothing.
    void ApplyEntry(int row);
    // Takes `row` back: a placement's stone is taken off; a taking-off's stone comes back with its
    // number and the count falls. The caller lowers the current row.
    void TakeEntryBack(int row);
    // Direction 0 counts the stone of `row` as taken, any other direction uncounts it; the labels are
    // refreshed when the game list holds entries.
    void CountTakenStone(int direction, int row);

    // --- replay

    // The last placement row at or before `row`; row 0 never qualifies.
    std::optional<int> SearchLastStoneRow(int row) const { return position_.lastPlacementRow(row); }
    // The first row from 1 to the last saved row that carries `stoneNo`.
    std::optional<int> SearchStoneNoRow(int stoneNo) const { return position_.savedRowOf(stoneNo); }
    // Draws the empty board and applies rows 1 to `limit`; current and shown row become `limit`.
    void ReplayToRow(int limit);
    // Reads the chosen game again and shows its last saved position with the last-move mark.
    void Redisplay();
    // Draws the position at the current row again, with its last-move mark; the rows stay as they are
    // (entries tried on the review screen included).
    void RedrawCurrentRow();
    // One entry back, not below row `limit`; one entry forward, not beyond row `limit`. After a variation
    // (navigation flag false) either first restores the recorded position of the shown row.
    void StepBack(int limit);
    void StepForward(int limit);
    // Draws the stone of `row` again, which hides a last-move mark on it; on the print screen with the
    // number it had.
    void RedrawStone(int row);

    // --- drawing

    // White while the print item is highlighted, else the board colour.
    Colour surfaceColour() const;
    // Clears the picture to the empty board; the board array keeps its stones (see positionHidden).
    void DrawEmptyBoard();
    void StoneOn(int x, int y, int stoneNo);
    void StoneOff(int x, int y);
    void Patching(int x, int y);
    // Drawn only while the current row is above 0.
    void DrawLastMoveMark(int x, int y);
    void HorizontalFigureDraw();
    void VerticalFigureDraw();
    // Draws both strips; Form1 applies the caption and strip visibility returned.
    EdgeNumbersLayout ShowEdgeNumbers(bool tallScreen);

private:
    // Draws a stone, with its number when `numbered`.
    void drawStone(int x, int y, int stoneNo, bool numbered);
    // The last-move mark on the stone of `row`, when that stone still stands on its point.
    void markPlacement(std::optional<int> row);
    // Back to the recorded position of the shown row after a variation.
    void restoreShownRow();
    void showComment(int row);
    // The prisoner labels from the counts, when the game list holds entries.
    void showPrisoners();

    BoardHost& host_;
    const SettingsValues& settings_;
    Surface& picture1_;
    Surface& picture6_;
    Surface& picture2_;
    BoardGeometry geometry_ = BoardGeometry::main();
    BoardPainter painter_;

    Position position_;
    int currentRow_ = 0;
    int shownRow_ = 0;
    bool navigationFlag_ = true;
    bool keptTakenStones_ = false;
    bool positionHidden_ = false;
};

} // namespace rupora
