#pragma once
// The print panel (Picture3(2)): final position, start move and steps as on the review panel, stone
// numbers for the figure, the box that keeps taken stones on the board, the print position, and the
// capture list and the figure of the position shown. Sending the figure to the printer ("印 字") and the
// screen copy ("画面コピー") come with the printer.
#include <array>

#include "mainwin/function_panel.h"
#include "platform/printer.h"
#include "platform/settings_saver.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QScrollBar;

namespace rupora {
struct GameFigure;
}

namespace rupora::form1 {

class PrintPanel : public StepPanel {
public:
    PrintPanel(PanelHost& host, ProgramState& state, Platform& platform)
        : StepPanel(host, state, platform), settingsSaver_(state, platform.boxes) {}
    // Makes the controls into `panel`.
    void build(QWidget* panel);

    std::array<QPushButton*, 9> Command3{}; // 最終形 開 始 後 退 前 進 操作説明 印 字 画面コピー PDF プリンタ
    QCheckBox* Check3 = nullptr;     // 石数字
    QCheckBox* Check4 = nullptr;     // 抜石を盤に残す
    QLineEdit* Text2 = nullptr;      // from move
    QLabel* Label6 = nullptr;        // 手から
    QScrollBar* HScroll1 = nullptr;  // print position, left, millimetres
    QScrollBar* HScroll2 = nullptr;  // print position, top, millimetres
    std::array<QLabel*, 3> Label8{}; // 印字位置, 左, 上
    QLabel* Label9 = nullptr;        // value of HScroll1
    QLabel* Label10 = nullptr;       // value of HScroll2
    QListWidget* List4 = nullptr;    // the capture list, filled for printing; not shown

    void Command3_Click(int Index);
    void Command3_MouseMove(int Index);
    void Text2_Change();
    void Check4_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    // The settings the panel's controls hold, from the settings read at start: each change of a control
    // runs its change handling, which saves the settings.
    void takeSettings();
    // Whether "石数字" and "抜石を盤に残す" are ticked.
    bool numbersTicked() const;
    bool keepTakenStonesTicked() const;
    void clearStartField();

    // The capture list of the position shown into List4 ("印 字" runs it before printing).
    void FillCaptureList();
    // The game figure of the position shown, with the texts of the main window and the print position,
    // counted from the printable area of `printer` (the default printer unless named).
    GameFigure FigureToPrint(const PrintTarget& printer = PrintTarget::defaultPrinter()) const;
    // Prints the game figure on A4 upright (no printer: the PDF is offered); saves it as a PDF file.
    void PrintOut();
    void SaveFigureAsPdf();
    // Asks whether to print, then prints an image of the whole window on A4 landscape (or saves it as PDF).
    void PrintScreenCopy();

private:
    void buttonClicked(int Index) override { Command3_Click(Index); }
    void buttonMouseMoved(int Index) override { Command3_MouseMove(Index); }
    void startFieldChange() override { Text2_Change(); }
    // True to print `figure` at `target`: it lies where the printer prints, or the user, told what does not,
    // chose to print it so or moved in (the print position bars then show where).
    bool figureFitsOrMoved(GameFigure& figure, const PrintTarget& target);

    SettingsSaver settingsSaver_;
};

} // namespace rupora::form1
