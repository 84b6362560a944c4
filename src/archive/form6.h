#pragma once
// The archive window "対局の消去／退避／復帰": deletes a game or an opponent, moves a game or an
// opponent from the games in progress to the archived games ("退避") and back ("復帰"). It shows the
// chosen game's registration read-only and its final position on the small board. Its lists and small
// board are those of the registration window (games/record_lists.h, SmallBoard).
//
// For the main window:
//   - Make it once, at its first showing: `new Form6(state, platform, this)`; it is a window of its own,
//     placed at the main window's top left. Every showing refills its lists and chooses the opponent at
//     SelectedOpponentIndex and the game at SelectedGameIndex (Form_Activate), unless the main window
//     has told it the game it shows (openOnGameShown): then it chooses that opponent and that game, or
//     nothing when the main window shows nothing. The focus is on the lists, never on an operation.
//   - Every showing marks the option of the records folder in use.
//   - "戻　る" (and closing its frame) hides it, brings the main window to the front and emits
//     returned(): the main window then runs its activation, which lists what was moved or deleted.
//   - Its two options set RecordsFolder for the whole program; leaving does not set it back.
//
// Controls keep the names of the program's design and are public, as the tests reach them. Positions
// and sizes are in twips (form6_layout.cpp).
#include <array>
#include <functional>
#include <memory>

#include "archive/archive_operations.h"
#include "platform/platform.h"
#include "store/program_state.h"
#include "window_kit/secondary_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace rupora {

class PictureBox;
class SmallBoard;

class Form6 : public SecondaryWindow {
    Q_OBJECT
public:
    // Form_Load runs here.
    Form6(ProgramState& state, Platform& platform, QWidget* parent = nullptr);
    ~Form6() override;

    // --- The chosen game (Frame1), display only ----------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    std::array<QWidget*, 5> Picture2{}; // maroon boxes behind the field captions
    std::array<QLabel*, 5> Label1{};    // 対局者 対局名 手合割 コミ出し 手　番
    QLineEdit* Text1 = nullptr;         // the opponent chosen in List1
    QLineEdit* Text2 = nullptr;         // the game chosen in List2
    QLabel* Label2 = nullptr;           // handicap name
    QLabel* Label5 = nullptr;           // komi name
    QLabel* Label6 = nullptr;           // 私が
    QListWidget* List3 = nullptr;       // 黒 / 白

    // --- Operations -------------------------------------------------------------------------------------
    QPushButton* Command1 = nullptr; // 消去の実行
    QPushButton* Command3 = nullptr; // 退避の実行
    QPushButton* Command4 = nullptr; // 復帰の実行
    QGroupBox* Frame2 = nullptr;     // メモ
    QLabel* Label7 = nullptr;        // the notes

    // --- Lists and small board, as on the registration window ------------------------------------------
    QWidget* Picture4 = nullptr;
    QListWidget* List1 = nullptr; // opponents
    QListWidget* List2 = nullptr; // games of the chosen opponent
    PictureBox* Picture1 = nullptr;

    // --- Records folder and buttons ----------------------------------------------------------------------
    QRadioButton* Option1 = nullptr; // 対局中の棋譜
    QRadioButton* Option2 = nullptr; // 退避後の棋譜
    QPushButton* Command2 = nullptr; // 戻　る
    QPushButton* Command6 = nullptr; // 操作説明

    // --- Handlers --------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void List1_Click();
    void List2_Click();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click(); // delete
    void Command2_Click(); // back
    void Command3_Click(); // archive
    void Command4_Click(); // restore
    void Command6_Click(); // help text

    // --- Operations ----------------------------------------------------------------------------------
    void ListOpponents();
    void ListGames();
    QString chosenOpponent() const;
    QString chosenGame() const;
    const SmallBoard& smallBoard() const { return *smallBoard_; }

    // The opponent and the game the main window shows (empty names for none).
    struct GameShown {
        QString opponent;
        QString game;
    };
    // Every showing opens on the game `shown` gives, in place of the remembered indices.
    void openOnGameShown(std::function<GameShown()> shown) { gameShown_ = std::move(shown); }

private:
    void buildShownGameFrame();
    void buildButtonsAndNotes();
    void buildListsAndOptions();
    void connectControls();
    // Marks the option of `folder` (the in-progress or the archive folder) and enables the operation
    // that moves out of it.
    void showFolderChoice(bool archive);
    // The records folder from an option: lists refilled, small board cleared.
    void chooseRecordsFolder(bool archive);
    // Archive or restore of the game or opponent in Text1 and Text2.
    void MoveChosen(ArchiveDirection direction);
    // Tells what became of an operation. Done: lists refilled and, unless `keepTexts`, the chosen texts
    // emptied; a list out of date: lists refilled only; refused: nothing more; failed: lists refilled.
    void Conclude(const ArchiveResult& result, bool keepTexts);
    void ClearChosenTexts();
    // Chooses the opponent and the game in the lists, as clicks would, and puts the focus on them.
    void ChooseOnOpening();

    ProgramState& state_;
    std::unique_ptr<SmallBoard> smallBoard_;
    std::function<GameShown()> gameShown_;
};

} // namespace rupora
