#pragma once
// What the board of the main window needs from the window around it. Form1 implements this; the board
// never touches a widget itself. Every call is made on the user-interface thread, from inside one of the
// board's operations.
#include <QString>

#include "platform/message_boxes.h"

namespace rupora {

// The three function panels of the main window.
enum class ScreenMode { Recording = 0, Review = 1, Print = 2 };

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // --- what the board asks

    // The panel shown: recording ("着手"), review ("検討") or print ("印刷").
    virtual ScreenMode screenMode() const = 0;
    // Whether the function-menu item "印刷" is the highlighted one. The empty board is drawn white then
    // (as the figure will be printed), in the board colour otherwise. Label1_Click highlights the item
    // before it draws the empty board and sets the screen mode only afterwards, so this is asked apart
    // from screenMode().
    virtual bool printItemHighlighted() const = 0;
    // Whether the game list List2 holds at least one entry (the prisoner labels are refreshed only then).
    virtual bool gameListHasEntries() const = 0;
    // Whether List2 shows a chosen game (Redisplay does nothing otherwise).
    virtual bool gameChosen() const = 0;
    // The "石数字" boxes of the review panel (Check2) and the print panel (Check3), and the print panel's
    // "抜石を盤に残す" (Check4).
    virtual bool reviewNumbersTicked() const = 0;
    virtual bool printNumbersTicked() const = 0;
    virtual bool keepTakenStonesTicked() const = 0;

    // --- what the board tells

    // The prisoner counts Label3(14) (black) and Label3(16) (white): decimal counts, or two empty texts.
    virtual void setPrisonerLabels(const QString& black, const QString& white) = 0;
    // The comment box Text3. Form1's Text3_Change stores the box's text into the current row of the
    // board's move table; the board writes the box only while its current row is the row the text
    // belongs to, or 0 when it empties the box before a rebuild. Row 0 is the header, so Text3_Change
    // must leave row 0 alone.
    virtual void setCommentText(const QString& text) = 0;
    virtual void setCommentEnabled(bool enabled) = 0;
    // The counting state of "終局後計算": a redisplay on the recording screen makes the next press count.
    virtual void setCountingState(bool countNext) = 0;
    // The board shows another row, or was drawn empty: a step, a rebuild, an entry placed or taken back.
    virtual void positionShown() {}

    // --- what the board has done

    // Form1's LoadRecord: empty Text3 and the two phrase lists, read the chosen game's record file with
    // MainBoard::ReadRecordFile (the orientation chosen in List3; it also empties the board array and the
    // counts and sets the navigation flag), set the shared header variables and show the header. It does
    // not draw.
    virtual void LoadRecord() = 0;
    // Modal message boxes.
    virtual MessageBoxes& messageBoxes() = 0;
    // The window whose board this is: the messages about the board belong to it.
    virtual const QObject* askingWindow() const { return nullptr; }
};

} // namespace rupora
