#pragma once
// The part the recording, review and print panels share: the host they act through, their command
// buttons (a click runs the panel's Command_Click, the mouse over one its guide), the messages and the
// help files. StepPanel adds the step buttons and the start field of the review and print panels.
#include <QObject>
#include <QString>
#include <initializer_list>
#include <span>

#include "mainwin/panel_controls.h"
#include "mainwin/panel_host.h"
#include "platform/message_boxes.h"
#include "platform/platform.h"
#include "store/program_state.h"

class QPushButton;
class QLineEdit;

namespace rupora::form1 {

class FunctionPanel : public QObject {
public:
    FunctionPanel(PanelHost& host, ProgramState& state, Platform& platform)
        : host_(host), state_(state), platform_(platform) {}

protected:
    // A click of the button of `Index`, and the mouse moving over it.
    virtual void buttonClicked(int Index) = 0;
    virtual void buttonMouseMoved(int Index) = 0;
    // Makes command buttons of `panel` into `into` at their indexes (every call of a panel into the same
    // array).
    void addPanelButtons(QWidget* panel, std::initializer_list<PanelButton> buttons,
                         std::span<QPushButton*> into);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void tell(const Notice& notice);
    bool ask(const Notice& notice, MsgButtons buttons = MsgButtons::OkCancel);
    // "対局を選択してください。"
    void tellNoGameChosen();
    // Opens a file of the program folder in the text editor.
    void openInEditor(const QString& name);

    PanelHost& host_;
    ProgramState& state_;
    Platform& platform_;

private:
    std::span<QPushButton*> buttons_;
};

// The review and print panels: 最終形, 開 始, 後 退, 前 進, 操作説明 (indexes 0 to 4) and the start field
// "手から" below them.
class StepPanel : public FunctionPanel {
public:
    // Command2 (review panel) and Command3 (print panel): the same step buttons; 5 to 8 only in Command3.
    enum StepButton : int {
        FinalPosition = 0, // 最終形
        StartAt = 1,       // 開 始
        Back = 2,          // 後 退
        Forward = 3,       // 前 進
        PanelHelp = 4,     // 操作説明
        PrintFigure = 5,   // 印 字
        ScreenCopy = 6,    // 画面コピー
        SavePdf = 7,       // PDF
        ChoosePrinter = 8, // プリンタ
    };
    using FunctionPanel::FunctionPanel;

protected:
    void addStepButtons(QWidget* panel, std::span<QPushButton*> into);
    // A click of one of those step buttons: without a chosen game only 操作説明 works. Whether `Index` was
    // one of them; `helpFile` is the panel's help text.
    bool stepButtonClick(int Index, const QString& helpFile);
    // The panel's start field handler (Text1_Change, Text2_Change).
    virtual void startFieldChange() = 0;
    // A start field; what it holds is taken while a number may be being typed there.
    QLineEdit* makeStartField(QWidget* panel);
    // Whether the start field holds a number, or nothing yet. Full-width digits become ASCII digits; other
    // text is refused: the field goes back to its last text taken and the user is told.
    bool takeStartField(QLineEdit* field);
    // The position at the move the start field names.
    void ShowFromMove(QLineEdit* field);

private:
    QString acceptedStart_; // the start field's text before the user's last change
};

} // namespace rupora::form1
