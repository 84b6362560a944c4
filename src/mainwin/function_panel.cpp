#include "mainwin/function_panel.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "board/main_board.h"
#include "drawing/twips.h"
#include "mainwin/start_move.h"
#include "store/typed_digits.h"
#include "window_kit/fit_text.h"

namespace rupora::form1 {

void FunctionPanel::addPanelButtons(QWidget* panel, std::initializer_list<PanelButton> buttons,
                                    std::span<QPushButton*> into) {
    buttons_ = into;
    for (const PanelButton& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), panel);
        PlaceTw(button, b.x, b.y, b.width, b.height);
        // "操作説明" is as wide as its button in this desktop's font; on a hidden panel, once it is opened.
        FitCaptionWhenShown(button);
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { buttonClicked(i); });
        // The mouse over it tells the guide.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        into[b.index] = button;
    }
}

bool FunctionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        for (int i = 0; i < int(buttons_.size()); ++i)
            if (buttons_[i] && watched == buttons_[i]) {
                buttonMouseMoved(i);
                break;
            }
    return QObject::eventFilter(watched, event);
}

void FunctionPanel::tell(const Notice& notice) {
    platform_.boxes.show(notice.prompt, notice.title, MsgButtons::Ok, MsgIcon::None, host_.panelWindow());
}

bool FunctionPanel::ask(const Notice& notice, MsgButtons buttons) {
    return platform_.boxes.show(notice.prompt, notice.title, buttons, MsgIcon::None, host_.panelWindow()) ==
           MsgAnswer::Ok;
}

void FunctionPanel::tellNoGameChosen() {
    tell({QStringLiteral("対局を選択してください。"), QStringLiteral("対局が指定されていません。")});
}

void FunctionPanel::openInEditor(const QString& name) {
    platform_.editor.open(state_.AppFolder + u'/' + name);
}

void StepPanel::addStepButtons(QWidget* panel, std::span<QPushButton*> into) {
    addPanelButtons(panel,
                    {{0, u"最終形", 120, 60, 1275, 375},
                     {1, u"開 始", 1440, 60, 1275, 375},
                     {2, u"後 退", 120, 480, 1275, 375},
                     {3, u"前 進", 1440, 480, 1275, 375},
                     {4, u"操作説明", 2080, 2610, 720, 345}},
                    into);
    // A step button keeps the focus after a click; Enter repeats it, and holding Enter steps quickly.
    into[2]->setAutoDefault(true);
    into[3]->setAutoDefault(true);
}

bool StepPanel::stepButtonClick(int Index, const QString& helpFile) {
    if (!host_.gameChosen() && Index != PanelHelp) {
        tellNoGameChosen();
        return true;
    }
    MainBoard& board = host_.board();
    switch (Index) {
    case FinalPosition:
        host_.Redisplay();
        return true;
    case StartAt:
        startFieldChange();
        return true;
    case Back:
        board.StepBack(0);
        return true;
    case Forward:
        board.StepForward(board.moves().lastSavedRow);
        return true;
    case PanelHelp:
        openInEditor(helpFile);
        return true;
    default:
        return false;
    }
}

QLineEdit* StepPanel::makeStartField(QWidget* panel) {
    auto* field = new QLineEdit(panel);
    PlaceTw(field, 120, 930, 495, 315);
    field->setMaxLength(3); // a move number
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (IsNumberBeingTyped(text)) acceptedStart_ = text;
    });
    return field;
}

bool StepPanel::takeStartField(QLineEdit* field) {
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
    field->setText(acceptedStart_);
    host_.tellAfterTyping({QStringLiteral("「手から」には手の番号を数字で入れてください。\n"
                                          "「%1」は数字ではないので入れませんでした。")
                               .arg(text.trimmed()),
                           QStringLiteral("手から")});
    return false;
}

// The position at the move the field names: the record is read again, the board is built up to that
// move's entry and the move gets the last-move mark. A number beyond the game's last move is replaced by
// that move's number; a number no stone carries shows the empty board.
void StepPanel::ShowFromMove(QLineEdit* field) {
    if (!host_.gameChosen()) return;
    MainBoard& board = host_.board();
    int n = StartMoveNumber(field->text());
    host_.LoadRecord();
    const int highest = HighestStartMove(board.moves());
    if (n > highest) {
        n = highest;
        field->setText(QString::number(n));
    }
    const std::optional<int> row = board.SearchStoneNoRow(n);
    board.ReplayToRow(row.value_or(0));
    if (row) board.DrawLastMoveMark(board.moves()[*row].x, board.moves()[*row].y);
}

} // namespace rupora::form1
