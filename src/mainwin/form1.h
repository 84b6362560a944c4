#pragma once
// The main window: the board with its number strips, the function menu, the opponent and game lists,
// the information about the chosen game, the three function panels that share one place (recording,
// review, print) and the guide label.
//
// Controls keep the names of the program's design and are public, as the other windows and the tests
// reach them. Positions and sizes are given in twips (see twips.h).
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>

#include "board/board_host.h"
#include "mainwin/settings_saver.h"
#include "platform/platform.h"
#include "store/program_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace rupora {

class ClickLabel;
class PictureBox;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `screenPixels` is the size of the screen the window is placed on; without it, the primary
    // screen's. The start-up sequence (Form_Load) runs here.
    Form1(ProgramState& state, Platform& platform, std::optional<QSize> screenPixels = std::nullopt,
          QWidget* parent = nullptr);
    ~Form1() override;

    // --- Board and its number strips -------------------------------------------------------------
    PictureBox* Picture6 = nullptr; // top number strip
    PictureBox* Picture2 = nullptr; // left number strip
    PictureBox* Picture1 = nullptr; // the board

    // --- Function menu and the lists (Picture4) ---------------------------------------------------
    QWidget* Picture4 = nullptr;
    std::array<ClickLabel*, 8> Label1{}; // 着手 検討 印刷 登録 / 返信 宛名 消去 終了
    QComboBox* Combo1 = nullptr;         // opponents
    QListWidget* List2 = nullptr;        // games of the chosen opponent

    // --- The chosen game (Picture5) ---------------------------------------------------------------
    QWidget* Picture5 = nullptr;
    std::array<QLabel*, 3> Label13{}; // captions 対局名 対局者 手合割
    std::array<QLabel*, 3> Label14{}; // the game's header
    std::array<QLabel*, 17> Label3{}; // 12 to 16: the prisoners (ハ  マ, 黒, count, 白, count)
    QLineEdit* Text3 = nullptr;       // comment of the move
    QComboBox* Combo2 = nullptr;      // phrases that describe the move
    QComboBox* Combo3 = nullptr;      // phrases of the terms file

    // --- Function panels: recording (0), review (1), print (2) ------------------------------------
    std::array<QWidget*, 3> Picture3{};

    // Print panel (Picture3(2)); see print_panel.cpp for the room kept for its other controls.
    QCheckBox* Check4 = nullptr;     // 抜石を盤に残す
    QScrollBar* HScroll1 = nullptr;  // print position, left, millimetres
    QScrollBar* HScroll2 = nullptr;  // print position, top, millimetres
    std::array<QLabel*, 3> Label8{}; // 印字位置, 左, 上
    QLabel* Label9 = nullptr;        // value of HScroll1
    QLabel* Label10 = nullptr;       // value of HScroll2

    // --- Guide label -------------------------------------------------------------------------------
    QLabel* Label2 = nullptr;

    // The function panel shown: recording (着手), review (検討) or print (印刷).
    ScreenMode screenMode() const { return screenMode_; }
    // Whether "印刷" is the highlighted menu item; the empty board is white then.
    bool printItemHighlighted() const { return highlightedItem_ == 2; }

    // Whether the screen is more than 600 pixels high; the layout and the edge numbers follow it.
    bool tallScreen() const { return tallScreen_; }

    // --- Handlers and operations ------------------------------------------------------------------
    void Form_Load();
    void Label1_Click(int Index);
    void Label1_MouseMove(int Index);
    void List2_MouseMove();
    void Check4_Click();
    void HScroll1_Change();
    void HScroll2_Change();

    // Clears the board picture to the colour of the screen shown: white for the print screen, the
    // board colour otherwise.
    void DrawEmptyBoard();
    // Shows or hides the number strips and sets the caption.
    void ShowEdgeNumbers();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoardArea();
    void buildMenuPanel();
    void buildGamePanel();
    void buildFunctionPanels();
    void buildPrintPanel(QWidget* panel);
    void buildGuideLabel();

    // Things that arrive with later parts of the window; each is called where it belongs already.
    void RedisplayShownGame();

    // "終了してよろしいですか？" with OK and Cancel; true for OK.
    bool ConfirmExit();
    // All windows close and the program ends; nothing more runs.
    void EndProgram();

    ProgramState& state_;
    Platform& platform_;
    SettingsSaver settingsSaver_;
    QRect screen_; // pixels
    bool tallScreen_ = true;
    ScreenMode screenMode_ = ScreenMode::Recording;
    int highlightedItem_ = 0; // the highlighted one of the menu items 0 to 2
    bool ending_ = false;
};

} // namespace rupora
