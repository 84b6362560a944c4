#pragma once
// What the recording, review and print panels ask of the main window around them. Form1 implements it;
// a panel sees nothing else of the window. The panels' own controls, state and handlers are theirs
// (recording_panel.h, review_panel.h, print_panel.h).
#include <QString>

#include "platform/notice.h"

class QWidget;

namespace rupora {
class MainBoard;
class PictureBox;

// What would drop entries not yet saved; the question before it names it (Form1::SettleUnsavedEntries).
enum class UnsavedRoad {
    OtherGame,   // another game, opponent or records folder, or the game chosen again
    ShowAgain,   // "再表示", which reads the game again
    OtherScreen, // the review or print screen, whose every step reads the game again
    OtherWindow, // a window of the program whose return reads the game again
    Return,      // the return from another window, which reads the game again
    Exit,        // the end of the program
};

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // The main window: the message boxes and the windows a panel opens belong to it.
    virtual QWidget* panelWindow() = 0;
    // The board and its picture.
    virtual MainBoard& board() = 0;
    virtual PictureBox& boardPicture() = 0;
    // The game chosen in the lists; empty names when none is.
    virtual bool gameChosen() const = 0;
    virtual QString chosenOpponent() const = 0;
    virtual QString chosenGame() const = 0;
    // The opponent and the handicap the game panel shows (Label14(1), Label14(2)).
    virtual QString opponentShown() const = 0;
    virtual QString handicapShown() const = 0;
    // Reads the chosen game again: at its last saved position, or only into the move table.
    virtual void Redisplay() = 0;
    virtual void LoadRecord() = 0;
    // The guide label Label2 shows `text`.
    virtual void showGuide(const QString& text) = 0;
    // A refusal of what was typed, told once the typing's event has returned.
    virtual void tellAfterTyping(const Notice& notice) = 0;

    // --- run by the recording panel's buttons
    // Before `road` drops entries not yet saved the user is asked; whether the road may go on.
    virtual bool SettleUnsavedEntries(UnsavedRoad road) = 0;
    virtual bool SaveNewMoves() = 0;
    virtual void RestoreRecord() = 0;
    // The records-folder options 対局中棋譜 and 退避後棋譜.
    virtual void Option1_Click() = 0;
    virtual void Option2_Click() = 0;
};

} // namespace rupora
