// A press on the board: a stone placed or taken off, an entry taken back, the erase of "指定以降".
#include <QComboBox>

#include "mainwin/board_entries.h"
#include "mainwin/form1.h"
#include "mainwin/record_notices.h"
#include "store/auto_capture.h"

namespace rupora {

void Form1::Picture1_MouseDown(int Button, double X, double Y) {
    if (Combo1->count() == 0) {
        tell({QStringLiteral("メニューの「登録」で対局を登録してください。"),
              QStringLiteral("対局の登録がされていません。")});
        return;
    }
    if (!gameChosen()) {
        tellNoGameChosen();
        return;
    }
    const std::optional<BoardPoint> point = BoardPointAt(X, Y, board_->geometry());
    // A board drawn empty over the stones of the chosen game (after a change of screen, another window,
    // the return to this one) takes no click that would act on them: the recording screen would record
    // the taking-off of a stone the user cannot see, and an erase would cut the record at one. The user
    // shows the game again first; erase mode stays on meanwhile.
    if (board_->positionHidden() && (Button == 1 || Button == 2)) {
        if (Button == 1 && point && recording_.eraseModeOn()) {
            tell(HiddenPositionEraseNotice());
            return;
        }
        if (screenMode_ == ScreenMode::Recording) {
            tell(NotAtLastSavedPositionNotice());
            return;
        }
    }
    if (Button == 1) {
        if (!point) return;
        if (recording_.eraseModeOn()) { // also while another panel is shown
            recording_.endEraseMode();
            EraseFromMove(point->column, point->row);
            recording_.setRestoreEnabled(true);
            return;
        }
        // New entries follow the last saved one: a position stepped back to on another screen, one with
        // entries tried on the review screen, or one that kept taken stones on the print screen, is shown
        // again first.
        if (screenMode_ == ScreenMode::Recording && (variationTried_ || board_->keptTakenStones() ||
                                                     board_->currentRow() < board_->moves().lastSavedRow)) {
            tell(NotAtLastSavedPositionNotice());
            return;
        }
        if (offerHandicapStones()) return;
        PlaceOrRemoveStone(point->column, point->row);
        // The print screen takes no entries, so its position stays the recorded one.
        if (screenMode_ != ScreenMode::Print) board_->setNavigationFlag(false);
    } else if (Button == 2) {
        if (TakeBackLastEntry(*board_, screenMode_) && screenMode_ == ScreenMode::Review)
            variationTried_ = true;
        if (screenMode_ != ScreenMode::Print) board_->setNavigationFlag(false);
    }
}

// The first click on a handicap game without entries offers its handicap stones on their usual points,
// once for each game in a run. Whether the click was taken by the offer.
bool Form1::offerHandicapStones() {
    const int stones = HandicapStonesToPlace(*board_);
    if (screenMode_ != ScreenMode::Recording || stones == 0 || handicapOfferedFor_.contains(recordFile()))
        return false;
    handicapOfferedFor_.insert(recordFile());
    if (StandardHandicapPoints(stones).empty()) {
        tell(HandicapByHandNotice(stones));
        return false;
    }
    if (!ask(HandicapStonesQuestion(stones))) return false;
    PlaceStandardHandicap(*board_, screenMode_);
    return true;
}

void Form1::PlaceOrRemoveStone(int column, int row) {
    const ClickEntry entry =
        rupora::PlaceOrRemoveStone(*board_, screenMode_, {column, row}, printNumbersTicked());
    if (screenMode_ == ScreenMode::Review &&
        (entry.made == EntryMade::Placement || entry.made == EntryMade::TakingOff))
        variationTried_ = true;
    if (entry.made != EntryMade::Placement) return;
    // A suicide and the at-once retaking of a ko are placed only on the user's word: a card may record
    // what the program does not know.
    if ((PlacedSuicide(*board_, {column, row}) && !ask(SuicideQuestion(), MsgButtons::OkCancelSafe)) ||
        (PlacedKoRetake(*board_, {column, row}) && !ask(KoRetakeQuestion(), MsgButtons::OkCancelSafe))) {
        TakeBackLastEntry(*board_, screenMode_);
        return;
    }
    ShowMoveDescription(entry.phrases);
    if (ReadAutoCapture(state_.AppFolder)) TakeOffCapturedStones(*board_, screenMode_, {column, row});
}

} // namespace rupora
