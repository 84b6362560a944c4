#pragma once
// The recording panel (Picture3(0)): "再表示" and "着手記録", the records-folder options, the corrections
// "指定以降" and "復 元" with the erase prompt, the counting "終局後計算" and the results log "対戦記録", the
// help and terms files. Saving, erasing and restoring write the record of the game the window holds, and
// the window runs them (Form1::SaveNewMoves, EraseFromMove, RestoreRecord).
#include <array>
#include <memory>

#include "mainwin/function_panel.h"

class QLabel;
class QRadioButton;

namespace rupora {
class TerritoryCounter;
}

namespace rupora::form1 {

class RecordingPanel : public FunctionPanel {
public:
    // Command1, the panel's buttons (2 and 8 do not exist). Command1(5) is Command1[Restore].
    enum RecordingButton : int {
        ShowAgain = 0,     // 再表示
        SaveMoves = 1,     // 着手記録
        OneMove = 3,       // 一手
        EraseFrom = 4,     // 指定以降
        Restore = 5,       // 復 元
        CountGame = 6,     // 終局後計算
        RecordingHelp = 7, // 操作説明
        ResultsLog = 9,    // 対戦記録
        EditTerms = 10,    // 用語編集
    };

    RecordingPanel(PanelHost& host, ProgramState& state, Platform& platform);
    ~RecordingPanel() override;
    // Makes the controls into `panel`.
    void build(QWidget* panel);

    std::array<QPushButton*, 11> Command1{}; // 0 再表示 1 着手記録 3 一手 4 指定以降 5 復 元 6 終局後計算
                                             // 7 操作説明 9 対戦記録 10 用語編集 (2 and 8 do not exist)
    QLabel* Label15 = nullptr;       // 記録済み棋譜データの変更
    QLabel* Label4 = nullptr;        // 指定の着手以降を抹消する: erase mode while visible
    QLabel* Label11 = nullptr;       // 指定の一手を抹消する: never shown
    std::array<QLabel*, 4> Label5{}; // counting results: 黒, count, 白, count
    QLabel* Label12 = nullptr;       // counting result
    QRadioButton* Option1 = nullptr; // 対局中棋譜
    QRadioButton* Option2 = nullptr; // 退避後棋譜

    void Command1_Click(int Index);
    void Command1_MouseMove(int Index);
    void CountTerritory(int reach);
    void AppendResultLog();
    // "指定以降": erase mode on, or off again.
    void ReviseLabelDisp();

    // Erase mode is on while the prompt is shown (also while another panel hides it from view).
    bool eraseModeOn() const;
    void endEraseMode();
    // Whether "復 元" can be pressed.
    void setRestoreEnabled(bool enabled);
    // The counting state of "終局後計算": whether its next press counts (a redisplay on the recording
    // screen sets it).
    void setCountingState(bool countNext) { countNext_ = countNext; }
    bool countingArmed() const { return countNext_; }
    // The counting results emptied.
    void clearCount();
    // The records-folder options drawn as chosen: the archived games (退避後棋譜) or the games in progress.
    void showRecordsFolder(bool archive);

private:
    void buttonClicked(int Index) override { Command1_Click(Index); }
    void buttonMouseMoved(int Index) override { Command1_MouseMove(Index); }

    bool countNext_ = false;
    std::unique_ptr<TerritoryCounter> counter_; // made at the first press of "終局後計算"
};

} // namespace rupora::form1
