// The opponent and game lists and the choice between games in progress and archived games.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "board/edge_numbers.h"
#include "games/game_listing.h"
#include "games/record_lists.h"
#include "mainwin/form1.h"
#include "mainwin/record_notices.h"
#include "mainwin/records_folder_sign.h"

namespace rupora {

namespace {

void SetRowQuietly(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void SetIndexQuietly(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

} // namespace

void Form1::ListOpponents() {
    const QSignalBlocker quietOpponents(Combo1);
    const QSignalBlocker quietGames(List2);
    Combo1->clear();
    List2->clear();
    gameRow_ = -1;
    Combo1->addItems(ListOpponentNames(state_.RecordsFolder));
    Combo1->setCurrentIndex(-1);
}

void Form1::ListGames() {
    const QSignalBlocker quiet(List2);
    FillGameList(List2, state_.RecordsFolder, chosenOpponent());
    List2->setCurrentRow(-1);
    gameRow_ = -1;
}

void Form1::ClearGameTexts() {
    review_.clearStartField();
    print_.clearStartField();
    writeComment(QString());
    for (int i : {BlackPrisoners, WhitePrisoners})
        Label3[i]->clear();
    for (QLabel* label : Label14) {
        label->clear();
        label->setToolTip(QString());
    }
    recording_.clearCount();
}

void Form1::ShowRecordsFolderChoice() {
    const bool archive = state_.archiveInUse();
    recording_.showRecordsFolder(archive);
    // The options are on the recording panel only: the sign and the caption name the archive on all.
    RecordsFolderSign->setVisible(archive);
    setWindowTitle(MainWindowTitle(
        EdgeNumbers(tallScreen_, state_.ShowBoardNumbers, state_.AltTopPitch).caption, archive));
}

void Form1::Option1_Click() {
    if (!SettleUnsavedEntries(UnsavedRoad::OtherGame)) {
        ShowRecordsFolderChoice();
        return;
    }
    state_.RecordsFolder = state_.InProgressFolder;
    ListOpponents();
    ListGames();
    state_.ReplyNeedsRebuild = true;
    ShowRecordsFolderChoice();
    DrawEmptyBoard();
}

void Form1::Option2_Click() {
    if (!SettleUnsavedEntries(UnsavedRoad::OtherGame)) {
        ShowRecordsFolderChoice();
        return;
    }
    state_.RecordsFolder = state_.ArchiveFolder;
    ListOpponents();
    ListGames();
    state_.ReplyNeedsRebuild = true;
    ShowRecordsFolderChoice();
    DrawEmptyBoard();
}

// Every choice in the lists reads a game anew (or none). Entries not saved are settled first, with the
// lists showing the game they belong to, so that "着手記録" writes them into its record; "キャンセル" leaves
// the lists there and reads nothing.
void Form1::Combo1_Click() {
    if (HasUnsavedEntries()) {
        const int wanted = Combo1->currentIndex();
        SetIndexQuietly(Combo1, rememberedOpponent_);
        if (!SettleUnsavedEntries(UnsavedRoad::OtherGame)) return;
        SetIndexQuietly(Combo1, wanted);
    }
    ListGames();
    DrawEmptyBoard();
    ClearGameTexts();
    rememberedOpponent_ = Combo1->currentIndex();
    state_.ReplyNeedsRebuild = true;
}

void Form1::List2_Click() {
    const int wanted = List2->currentRow();
    if (wanted < 0) return;
    if (HasUnsavedEntries()) {
        SetRowQuietly(List2, gameRow_);
        if (!SettleUnsavedEntries(UnsavedRoad::OtherGame)) {
            // A mouse press asked from inside the list's own handling: once the box returns, the list
            // still selects the pressed row. The game shown is chosen again after that.
            QTimer::singleShot(0, this, [this] {
                if (gameRow_ >= 0) SetRowQuietly(List2, gameRow_);
            });
            return;
        }
        SetRowQuietly(List2, wanted);
    }
    gameRow_ = wanted;
    state_.SelectedGameIndex = wanted;
    ClearGameTexts();
    Redisplay();
    // The backup copy belonged to the game shown before (or to this one, chosen again); the game's own
    // backup of its last change still undoes it.
    DeleteBackup(backupPath(state_.AppFolder));
    backupCopyWritten_.reset();
    recording_.setRestoreEnabled(HasGameBackup());
    if (auto notice = PartialReadNotice(lastRead_, recordFile())) tell(*notice);
    OfferConflictComparison();
}

} // namespace rupora
