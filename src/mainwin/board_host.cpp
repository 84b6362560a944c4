// The main window as the board sees it, and the reading of the chosen game.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "drawing/picture_box.h"
#include "mainwin/form1.h"
#include "mainwin/records_folder_sign.h"
#include "store/game_header.h"
#include "store/kept_sgf_info.h"

namespace rupora {

bool Form1::gameListHasEntries() const {
    return List2->count() > 0;
}

bool Form1::gameChosen() const {
    return List2->currentRow() >= 0;
}

bool Form1::reviewNumbersTicked() const {
    return review_.numbersTicked();
}

bool Form1::printNumbersTicked() const {
    return print_.numbersTicked();
}

bool Form1::keepTakenStonesTicked() const {
    return print_.keepTakenStonesTicked();
}

// The move shown follows every change of the board.
void Form1::positionShown() {
    if (board_) review_.showMoveShown();
}

void Form1::setPrisonerLabels(const QString& black, const QString& white) {
    Label3[BlackPrisoners]->setText(black);
    Label3[WhitePrisoners]->setText(white);
}

void Form1::setCommentText(const QString& text) {
    writeComment(text);
}

void Form1::setCommentEnabled(bool enabled) {
    Text3->setEnabled(enabled);
}

QString Form1::chosenOpponent() const {
    return Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString();
}

QString Form1::chosenGame() const {
    const QListWidgetItem* item = List2->currentItem();
    return item && List2->currentRow() >= 0 ? item->text() : QString();
}

QString Form1::opponentShown() const {
    return Label14[1]->text();
}

QString Form1::handicapShown() const {
    return Label14[2]->text();
}

QString Form1::recordFile() const {
    return recordPath(state_.RecordsFolder, chosenOpponent(), chosenGame());
}

// Reads the chosen game's record into the board's move table, in the orientation chosen in List3, and
// shows its header. A record that is missing shows as an empty game, the header labels as they were.
void Form1::LoadRecord() {
    writeComment(QString());
    for (QComboBox* list : {Combo2, Combo3}) {
        list->setCurrentIndex(-1);
        list->clearEditText();
    }
    lastRead_ = board_->ReadRecordFile(recordFile(), review_.orientation());
    variationTried_ = false;
    if (!lastRead_.found) return;
    const MoveRow& header = board_->moves()[0];
    state_.GameHandicapCode = header.x;
    state_.GameKomiCode = header.y;
    state_.GameUserColour = board_->moves().userColour();
    state_.GameDateText = header.date;
    ShowGameHeader();
}

// A header line that cannot be read is said so in the game's label; the header variables then hold the
// empty header row, which names no colour, handicap or komi.
void Form1::ShowGameHeader() {
    const GameHeaderTexts texts =
        lastRead_.headerUnread()
            ? UnreadableHeaderTexts()
            : ShowGameHeaderTexts(chosenGame(), chosenOpponent(), state_.GameUserColour, state_.GameDateText,
                                  state_.GameHandicapCode, state_.GameKomiCode);
    Label14[0]->setText(texts.game);
    Label14[1]->setText(texts.opponent);
    Label14[2]->setText(texts.terms);
    // What an imported game's SGF file said (the players, the date, the result), over the header; the
    // labels themselves keep their texts, which the printed figure takes.
    const QStringList kept =
        KeptSgfInfoLines(KeptSgfInfoOf(state_.RecordsFolder, chosenOpponent(), chosenGame()));
    const QString tip =
        kept.isEmpty() ? QString() : QStringLiteral("SGF ファイルの情報\n") + kept.join(u'\n');
    for (QLabel* label : Label14)
        label->setToolTip(tip);
}

void Form1::DrawEmptyBoard() {
    board_->DrawEmptyBoard();
}

void Form1::ShowEdgeNumbers() {
    const EdgeNumbersLayout layout = board_->ShowEdgeNumbers(tallScreen_);
    setWindowTitle(MainWindowTitle(layout.caption, state_.archiveInUse()));
    Picture6->setVisible(layout.showTopStrip);
    Picture2->setVisible(layout.showLeftStrip);
}

void Form1::Redisplay() {
    board_->Redisplay();
}

} // namespace rupora
