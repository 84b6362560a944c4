#pragma once
// The registration window "対局の登録／変更": registers a new opponent with a first game, further games
// against a registered opponent, and changes the handicap, komi and colour of a registered game. It
// also copies a chosen game for the e-mail Go program ネトラ, shows the chosen game's final position on a
// small board, and holds the display options of the main window with the board colour button.
//
// For the main window:
//   - Make it once, at its first showing: `new Form2(state, platform, this)`. With a parent it is still
//     a window of its own, placed at the parent window's top left. Show it with show(); every showing
//     refills its lists and chooses the opponent at SelectedOpponentIndex and the game at
//     SelectedGameIndex (Form_Activate).
//   - "戻　る" (and closing its frame) hides it, brings the parent window back to the front and emits
//     returned(); the main window then runs its activation (it refills its own lists, as registration may
//     have added games). The window stays alive with its state until the program ends.
//   - The options change ShowStoneNumbers, ShowBoardNumbers, AltTopPitch and ShowGuide in the program
//     state (and the settings file); the main window shows them when it next draws its board or a guide.
//   - "碁盤色設定" opens the board colour window (Form3) over the main window. Its "戻　る" brings the main
//     window back to the front and this window emits boardColourReturned(): the main window runs its
//     activation then too, which draws its board in the new colour. boardColourRegistered() tells that a
//     new colour was registered.
//
// Controls keep the names of the program's design and are public, as the tests reach them. Positions and
// sizes are given in twips (form2_look.h).
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/small_board.h"
#include "games/game_files.h"
#include "games/record_names.h"
#include "platform/platform.h"
#include "platform/settings_saver.h"
#include "registration/form2_guides.h"
#include "store/move_table.h"
#include "store/program_state.h"
#include "window_kit/secondary_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace rupora {

class Form3;
class PictureBox;

class Form2 : public SecondaryWindow {
    Q_OBJECT
public:
    // Form_Load runs here.
    Form2(ProgramState& state, Platform& platform, QWidget* parent = nullptr);
    ~Form2() override;

    // Where the copies for ネトラ go; $HOME/_1ネトラ棋譜 unless set otherwise (the tests do).
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }
    const QString& exportFolder() const { return exportFolder_; }

    // --- Entering a game (Frame1) ----------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    std::array<QWidget*, 5> Picture2{}; // maroon boxes behind the field captions
    std::array<QLabel*, 5> Label1{};    // 対局者 対局名 手合割 コミ出し 手　番
    QLineEdit* Text1 = nullptr;         // opponent
    QLineEdit* Text2 = nullptr;         // game name
    QLabel* Label2 = nullptr;           // handicap name
    QScrollBar* VScroll1 = nullptr;     // handicap code 1 to 14
    QLabel* Label5 = nullptr;           // komi name
    QScrollBar* VScroll2 = nullptr;     // komi code 1 to 39
    QLabel* Label6 = nullptr;           // 私の
    QListWidget* List3 = nullptr;       // 黒 / 白
    QLabel* Label7 = nullptr;           // 番
    QLabel* Label10 = nullptr;          // 【入力ガイド】
    QLabel* Label9 = nullptr;           // guide texts

    // --- Options (Frame3): a ticked box stands for 1 ------------------------------------------------
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check2 = nullptr; // ShowStoneNumbers: numbers on the stones of the recording screen
    QCheckBox* Check3 = nullptr; // ShowBoardNumbers: numbers along the board's top and left edges
    QCheckBox* Check4 = nullptr; // AltTopPitch: the other spacing of the top numbers (800 × 600)
    QCheckBox* Check5 = nullptr; // ShowGuide: the main window's operation guide
    QCheckBox* AutoCaptureBox =
        nullptr;                        // captured stones taken off by the recording screen (AutoCapture.dat)
    QPushButton* Command3 = nullptr;    // 碁盤色設定
    QLabel* DisplaySizeLabel = nullptr; // 画面の大きさ
    QComboBox* DisplaySize = nullptr;   // 100 % … 200 %, at once (store/display_size.h)

    // --- Lists (Picture4) ----------------------------------------------------------------------------
    QWidget* Picture4 = nullptr;
    QListWidget* List1 = nullptr; // opponents
    QListWidget* List2 = nullptr; // games of the chosen opponent

    // --- Small board: the chosen game's final position -------------------------------------------------
    PictureBox* Picture1 = nullptr;

    // --- Buttons -------------------------------------------------------------------------------------
    QPushButton* Command1 = nullptr; // 登録の実行
    QPushButton* Command2 = nullptr; // 戻　る
    QPushButton* Command6 = nullptr; // 操作説明
    QPushButton* Command7 = nullptr; // 「ネトラ」へ棋譜データコピー

    // --- Handlers --------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void List1_Click();
    void List2_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void Command7_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void AutoCaptureBox_Click();
    void Command3_Click();
    void DisplaySize_Click(int index);
    // Enter moves on: from the opponent to the game name, from the game name to "登録の実行". Returns
    // whether the key was swallowed.
    bool Text1_KeyPress(int KeyAscii);
    bool Text2_KeyPress(int KeyAscii);
    // The guide label explains the control under the mouse (registration/form2_guides.h).
    void Frame1_MouseMove() { showGuide(Form2Guide::Frame); }
    void Text1_MouseMove() { showGuide(Form2Guide::Opponent); }
    void Text2_MouseMove() { showGuide(Form2Guide::GameName); }
    void Label2_MouseMove() { showGuide(Form2Guide::Handicap); }
    void Label5_MouseMove() { showGuide(Form2Guide::Komi); }
    void List3_MouseMove() { showGuide(Form2Guide::Colour); }

    // --- Operations ------------------------------------------------------------------------------------
    void showDisplaySize();
    void ListOpponents();
    void ListGames();
    bool IsOpponentListed() const;
    bool IsGameListed() const;
    // Reads the chosen game into this window's move table, sets the fields from its header and shows its
    // final position on the small board; with no game chosen the small board is left empty.
    void ShowSelectedGame();
    // The small board's drawing operations.
    void StoneOn(int x, int y, int stoneNo);
    void StoneOff(int x, int y);
    void Patching(int x, int y);
    std::optional<int> SearchLastStoneRow(int row) const;

    // The names chosen in the lists; empty when nothing is chosen.
    QString chosenOpponent() const;
    QString chosenGame() const;
    // The conditions the fields show.
    GameConditions conditions() const;

    // This window's copy of the chosen game (the move table and its last row) and its small board.
    const MoveTable& moveTable() const { return smallBoard_->moves(); }
    const SmallBoard& smallBoard() const { return *smallBoard_; }
    // The board colour window; none until "碁盤色設定" is first clicked.
    Form3* boardColourWindow() const { return form3_; }

    // returned(): "戻　る" (or the frame's close button) has hidden the window.
Q_SIGNALS:
    // The board colour window registered a new colour (BoardColour) and saved the settings.
    void boardColourRegistered();
    // The board colour window's "戻　る": it has been hidden and the main window brought to the front.
    void boardColourReturned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryFrame();
    void buildListsAndButtons();
    void buildOptionsFrame();
    void connectControls();
    void connectOptions();
    // The option boxes from the settings, each change acting as a click; the guide switched on.
    void loadOptions();
    // An option box's click: the setting from the box, the settings saved, the chosen game shown again.
    void optionClicked(qint16& setting, const QCheckBox* box);
    void DrawEmptySmallBoard();
    // The title and "登録の実行" name the archived games while they are the records folder in use.
    void showRecordsFolder();
    // The handicap and the komi shown beside their bars; each bar's description says the same to assistive
    // technology, whose value of a bar is only its code.
    void showHandicap(const QString& text);
    void showKomi(const QString& text);
    // Checks one of the two names; on a refusal tells why, puts the focus into the box and returns false.
    bool acceptName(QLineEdit* box, NameKind kind);
    // The guide label says what it says over `control`.
    void showGuide(Form2Guide control);

    ProgramState& state_;
    QString exportFolder_;

    SettingsSaver settingsSaver_;
    std::unique_ptr<SmallBoard> smallBoard_;
    Form3* form3_ = nullptr;
    // The names under which the move table was read, so that a copy is only made of the game shown.
    QString shownOpponent_;
    QString shownGame_;
    // The controls that explain themselves, each with its mouse-move handler.
    std::vector<std::pair<QWidget*, void (Form2::*)()>> guideHandlers_;
};

} // namespace rupora
