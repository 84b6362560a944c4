// The review panel (Picture3(1)): the final position, the position at a chosen move, one step back or
// forward, stone numbers, and the eight orientations. The start field is shared with the print panel.
//
// Places of the controls, in twips:
//   Command2(0) "最終形"  120, 60; 1275 × 375        Command2(1) "開 始"   1440, 60; 1275 × 375
//   Command2(2) "後 退"   120, 480; 1275 × 375       Command2(3) "前 進"   1440, 480; 1275 × 375
//   Text1 120, 930; 495 × 315, Label7 "手から" 660, 975   Check2 "石数字" 1440, 930; 1275 × 315
//   List3 (orientation) 120, 1320; 2595 × 1170
//   MoveShown "12 手目 / 80" 120, 2640; 1900 × 285    Command2(4) "操作説明" 2080, 2610; 720 × 345
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "drawing/twips.h"
#include "mainwin/form1.h"
#include "mainwin/panel_controls.h"
#include "mainwin/start_move.h"
#include "store/typed_digits.h"

namespace rupora {

namespace {
inline const QString kReviewHelpFile = QStringLiteral("検討説明.txt");
} // namespace

void Form1::buildReviewPanel(QWidget* panel) {
    addStepButtons(panel, Command2, &Form1::Command2_Click);
    Text1 = makeStartField(panel, acceptedStart_[0]);
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
    Label7 = new QLabel(QStringLiteral("手から"), panel);
    PlaceTw(Label7, 660, 975, 600, 255);
    Check2 = new QCheckBox(QStringLiteral("石数字"), panel);
    PlaceTw(Check2, 1440, 930, 1275, 315);
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });

    List3 = new QListWidget(panel);
    PlaceTw(List3, 120, 1320, 2595, 1170);
    connect(List3, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List3_Click();
    });
    // Which move the board shows while the user steps through the game, in the panel's free bottom row.
    MoveShown = new QLabel(panel);
    PlaceTw(MoveShown, 120, 2640, 1900, 285);
    MoveShown->setAccessibleName(QStringLiteral("表示中の手"));
}

// The move shown follows every change of the board; nothing while no game's position is shown.
void Form1::positionShown() {
    if (!MoveShown || !board_) return;
    const bool shown = gameChosen() && !board_->positionHidden();
    MoveShown->setText(shown ? ShownMoveText(board_->moves(), board_->currentRow()) : QString());
}

bool Form1::stepButtonClick(int Index, void (Form1::*startFieldChange)(), const QString& helpFile) {
    if (!gameChosen() && Index != PanelHelp) {
        tellNoGameChosen();
        return true;
    }
    switch (Index) {
    case FinalPosition:
        Redisplay();
        return true;
    case StartAt:
        (this->*startFieldChange)();
        return true;
    case Back:
        board_->StepBack(0);
        return true;
    case Forward:
        board_->StepForward(board_->moves().lastSavedRow);
        return true;
    case PanelHelp:
        openInEditor(helpFile);
        return true;
    default:
        return false;
    }
}

void Form1::Command2_Click(int Index) {
    stepButtonClick(Index, &Form1::Text1_Change, kReviewHelpFile);
}

void Form1::Text1_Change() {
    if (takeStartField(Text1, acceptedStart_[0])) ShowFromMove(Text1);
}

bool Form1::takeStartField(QLineEdit* field, const QString& accepted) {
    const QString text = field->text();
    if (IsNumberBeingTyped(text)) {
        const QString digits = HalfWidthNumberText(text);
        if (digits != text) {
            const int cursor = field->cursorPosition();
            field->setText(digits);
            field->setCursorPosition(cursor);
        }
        return true;
    }
    field->setText(accepted);
    typingNotice_.post({QStringLiteral("「手から」には手の番号を数字で入れてください。\n"
                                       "「%1」は数字ではないので入れませんでした。")
                            .arg(text.trimmed()),
                        QStringLiteral("手から")});
    return false;
}

// The position at the move the field names: the record is read again, the board is built up to that
// move's entry and the move gets the last-move mark. A number beyond the game's last move is replaced by
// that move's number; a number no stone carries shows the empty board.
void Form1::ShowFromMove(QLineEdit* field) {
    if (!gameChosen()) return;
    int n = StartMoveNumber(field->text());
    LoadRecord();
    const int highest = HighestStartMove(board_->moves());
    if (n > highest) {
        n = highest;
        field->setText(QString::number(n));
    }
    const std::optional<int> row = board_->SearchStoneNoRow(n);
    board_->ReplayToRow(row.value_or(0));
    if (row) board_->DrawLastMoveMark(board_->moves()[*row].x, board_->moves()[*row].y);
}

// An orientation is chosen: the game is read again through it and shown at its end.
// The game is read again in the new orientation; the move shown stays the one the user stepped to.
void Form1::List3_Click() {
    const int shown = board_->currentRow();
    Text1_Change();
    Redisplay();
    if (gameChosen() && shown < board_->moves().lastSavedRow) {
        board_->setCurrentRow(shown);
        board_->RedrawCurrentRow();
    }
}

// Stone numbers on the review screen; the recording screen follows for the rest of the run (the
// settings file is not written).
// The position shown is drawn again with or without numbers; the move shown stays where it is (a
// redisplay would jump to the last move and drop the stones tried on this screen).
void Form1::Check2_Click() {
    state_.ShowStoneNumbers = Check2->isChecked() ? 1 : 0;
    if (gameChosen()) board_->RedrawCurrentRow();
}

} // namespace rupora
