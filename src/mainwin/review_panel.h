#pragma once
// The review panel (Picture3(1)): the final position, the position at a chosen move, one step back or
// forward, stone numbers, the eight orientations, and the move the board shows.
#include <array>

#include "mainwin/function_panel.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace rupora::form1 {

class ReviewPanel : public StepPanel {
public:
    using StepPanel::StepPanel;
    // Makes the controls into `panel`.
    void build(QWidget* panel);

    std::array<QPushButton*, 5> Command2{}; // 最終形 開 始 後 退 前 進 操作説明
    QCheckBox* Check2 = nullptr;            // 石数字
    QLineEdit* Text1 = nullptr;             // from move
    QLabel* Label7 = nullptr;               // 手から
    QListWidget* List3 = nullptr;           // orientation
    QLabel* MoveShown = nullptr;            // "12 手目 / 80": the move the board shows

    void Command2_Click(int Index);
    void Command2_MouseMove(int Index);
    void Text1_Change();
    void List3_Click();
    void Check2_Click();

    // The eight orientations into List3, "原型" chosen; nothing is shown yet, so the choice needs no
    // redisplay.
    void fillOrientations();
    // The orientation chosen in List3: 0 as played.
    int orientation() const;
    // Back to "原型": `showAgain` runs the choice's handling, else the list changes quietly.
    void chooseAsPlayed(bool showAgain);
    bool numbersTicked() const;
    void clearStartField();
    // The move the board shows, after every change of what it shows; nothing while no game's position is.
    void showMoveShown();

private:
    void buttonClicked(int Index) override { Command2_Click(Index); }
    void buttonMouseMoved(int Index) override { Command2_MouseMove(Index); }
    void startFieldChange() override { Text1_Change(); }
};

} // namespace rupora::form1
