#include "mainwin/review_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "board/main_board.h"
#include "drawing/twips.h"
#include "mainwin/guide_texts.h"
#include "mainwin/start_move.h"

namespace rupora::form1 {

namespace {
inline const QString kReviewHelpFile = QStringLiteral("検討説明.txt");
} // namespace

void ReviewPanel::build(QWidget* panel) {
    addStepButtons(panel, Command2);
    Text1 = makeStartField(panel);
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
    Text1->setAccessibleName(QStringLiteral("何手目から表示"));
    List3->setAccessibleName(QStringLiteral("盤の向き"));
    Label7->setBuddy(Text1);
}

void ReviewPanel::showMoveShown() {
    if (!MoveShown) return;
    const bool shown = host_.gameChosen() && !host_.board().positionHidden();
    MoveShown->setText(shown ? ShownMoveText(host_.board().moves(), host_.board().currentRow()) : QString());
}

void ReviewPanel::Command2_Click(int Index) {
    stepButtonClick(Index, kReviewHelpFile);
}

void ReviewPanel::Command2_MouseMove(int Index) {
    if (const std::optional<QString> text = GuideText(GuideControl::ReviewButton, Index, state_.ShowGuide))
        host_.showGuide(*text);
}

void ReviewPanel::Text1_Change() {
    if (takeStartField(Text1)) ShowFromMove(Text1);
}

void ReviewPanel::clearStartField() {
    Text1->clear();
}

// The game is read again in the new orientation; the move shown stays the one the user stepped to.
void ReviewPanel::List3_Click() {
    MainBoard& board = host_.board();
    const int shown = board.currentRow();
    Text1_Change();
    host_.Redisplay();
    if (host_.gameChosen() && shown < board.moves().lastSavedRow) {
        board.setCurrentRow(shown);
        board.RedrawCurrentRow();
    }
}

void ReviewPanel::fillOrientations() {
    const QSignalBlocker quiet(List3);
    List3->clear();
    List3->addItems({QStringLiteral("原型"), QStringLiteral("〃左右対称"), QStringLiteral("90度回転"),
                     QStringLiteral("〃左右対称"), QStringLiteral("180度回転"), QStringLiteral("〃左右対称"),
                     QStringLiteral("270度回転"), QStringLiteral("〃左右対称")});
    List3->setCurrentRow(0);
}

int ReviewPanel::orientation() const {
    return List3->currentRow();
}

void ReviewPanel::chooseAsPlayed(bool showAgain) {
    if (showAgain) {
        List3->setCurrentRow(0);
        return;
    }
    const QSignalBlocker quiet(List3);
    List3->setCurrentRow(0);
}

// Stone numbers on the review screen; the recording screen follows for the rest of the run (the
// settings file is not written). The position shown is drawn again with or without numbers; the move
// shown stays where it is (a redisplay would jump to the last move and drop the stones tried on this
// screen).
void ReviewPanel::Check2_Click() {
    state_.ShowStoneNumbers = Check2->isChecked() ? 1 : 0;
    if (host_.gameChosen()) host_.board().RedrawCurrentRow();
}

bool ReviewPanel::numbersTicked() const {
    return Check2->isChecked();
}

} // namespace rupora::form1
