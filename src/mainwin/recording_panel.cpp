// The recording panel (Picture3(0)): board clicks, saving the new moves, the help and terms files.
//
// Places of the controls, in twips:
//   Command1(0) "再表示" 120, 60; 1275 × 375          Command1(1) "着手記録" 1440, 60; 1275 × 375
//   Option1 "対局中棋譜" 120, 495; 1275 × 315        Option2 "退避後棋譜" 1440, 495; 1275 × 315
//   Label15 "記録済み棋譜データの変更" 120, 900; 2595 × 255, Label4 and Label11 in its place
//   Command1(3) "一手" 120, 1170; 840 × 375   Command1(4) "指定以降" 998, 1170   Command1(5) "復 元" 1875,
//   1170 Command1(6) "終局後計算" 120, 1620; 1275 × 375    Command1(9) "対戦記録" 1440, 1620; 1275 × 375
//   Label5(0) "黒" 120, 2055, Label5(1) 360, 2055    Label5(2) "白" 1440, 2055, Label5(3) 1680, 2055
//   Label12 120, 2310; 2595 × 255
//   Command1(7) "操作説明" 120, 2610; 1275 × 345      Command1(10) "用語編集" 1440, 2610; 1275 × 345
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "access/spoken_notice.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "mainwin/board_entries.h"
#include "mainwin/comment_text.h"
#include "mainwin/form1.h"
#include "mainwin/panel_controls.h"
#include "mainwin/position_words.h"
#include "mainwin/record_changes.h"
#include "mainwin/record_notices.h"
#include "mainwin/territory_count.h"
#include "store/auto_capture.h"
#include "store/record_change.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

inline const QString kRecordingHelpFile = QStringLiteral("着手説明.txt");
inline const QString kTermsFile = QStringLiteral("用語.txt");

} // namespace

void Form1::buildRecordingPanel(QWidget* panel) {
    addPanelButtons(panel,
                    {{0, u"再表示", 120, 60, 1275, 375},
                     {1, u"着手記録", 1440, 60, 1275, 375},
                     {3, u"一手", 120, 1170, 840, 375},
                     {4, u"指定以降", 998, 1170, 840, 375},
                     {5, u"復 元", 1875, 1170, 840, 375},
                     {6, u"終局後計算", 120, 1620, 1275, 375},
                     {9, u"対戦記録", 1440, 1620, 1275, 375},
                     {7, u"操作説明", 120, 2610, 1275, 345},
                     {10, u"用語編集", 1440, 2610, 1275, 345}},
                    Command1, &Form1::Command1_Click);
    Command1[Restore]->setEnabled(false); // nothing to restore yet

    Option1 = new QRadioButton(QStringLiteral("対局中棋譜"), panel);
    PlaceTw(Option1, 120, 495, 1275, 315);
    Option2 = new QRadioButton(QStringLiteral("退避後棋譜"), panel);
    PlaceTw(Option2, 1440, 495, 1275, 315);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    ShowRecordsFolderChoice(); // games in progress

    Label15 = MakeLabel(panel, QStringLiteral("記録済み棋譜データの変更"), 120, 900, 2595, 255);
    Label15->setAlignment(Qt::AlignCenter);
    // The erase prompt lies over the heading, in yellow, while erase mode is on.
    Label4 = MakeLabel(panel, QStringLiteral("指定の着手以降を抹消する"), 120, 900, 2595, 255);
    Label4->setAlignment(Qt::AlignCenter);
    SetColours(Label4, QColor(255, 255, 0), Qt::black);
    Label4->hide();
    Label11 = MakeLabel(panel, QStringLiteral("指定の一手を抹消する"), 120, 900, 2595, 255);
    Label11->setAlignment(Qt::AlignCenter);
    Label11->hide();

    Label5[0] = MakeLabel(panel, QStringLiteral("黒"), 120, 2055, 240, 255);
    Label5[1] = MakeLabel(panel, QString(), 360, 2055, 1035, 255);
    Label5[2] = MakeLabel(panel, QStringLiteral("白"), 1440, 2055, 240, 255);
    Label5[3] = MakeLabel(panel, QString(), 1680, 2055, 1035, 255);
    Label12 = MakeLabel(panel, QString(), 120, 2310, 2595, 255);
}

void Form1::Command1_Click(int Index) {
    if (!gameChosen() && Index <= CountGame) {
        tellNoGameChosen();
        return;
    }
    switch (Index) {
    case ShowAgain:
        if (SettleUnsavedEntries(UnsavedRoad::ShowAgain)) Redisplay();
        break;
    case SaveMoves:
        SaveNewMoves();
        break;
    case OneMove:
        break; // "一手": no correction of a single move; the button does nothing
    case EraseFrom:
        ReviseLabelDisp();
        break;
    case Restore:
        RestoreRecord();
        break;
    case CountGame:
        CountTerritory(kCountReach);
        break;
    case RecordingHelp:
        openInEditor(kRecordingHelpFile);
        break;
    case ResultsLog:
        AppendResultLog();
        break;
    case EditTerms:
        openInEditor(kTermsFile);
        break;
    default:
        break;
    }
}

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
        if (Button == 1 && point && !Label4->isHidden()) {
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
        if (!Label4->isHidden()) { // erase mode, also while another panel is shown
            Label4->hide();
            EraseFromMove(point->column, point->row);
            Command1[Restore]->setEnabled(true);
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

// "着手記録": appends the entries after the last saved row, dated today, after copying the record to the
// backup copy. Nothing is written when a comment holds a character that cannot be stored, when the user
// declines to write over a record that was not read whole, or when the record file has gone; the user
// is told, and the entries stay on the board. Entries tried on the review screen are never saved. Whether
// the entries were written.
bool Form1::SaveNewMoves() {
    if (variationTried_) {
        tell(VariationNotSavedNotice());
        return false;
    }
    // Taken stones the user left on the board (automatic taking-off is off): taken off first on the word.
    if (!ReadAutoCapture(state_.AppFolder) && board_->currentRow() > board_->moves().lastSavedRow) {
        const int left = LeftCapturedStones(*board_);
        if (left > 0) {
            const MsgAnswer answer = platform_.boxes.show(CapturedStonesLeftPrompt(left), kSaveMovesTitle,
                                                          MsgButtons::TakeOffKeepCancel, MsgIcon::None, this);
            if (answer == MsgAnswer::Cancel) return false;
            if (answer == MsgAnswer::Ok) TakeOffLeftCapturedStones(*board_, screenMode_);
        }
    }
    MoveTable& moves = board_->moves();
    const int first = moves.lastSavedRow + 1, last = board_->currentRow();
    if (auto bad = FindUnstorableComment(moves, first, last)) {
        tell(UnstorableCommentNotice(bad->character, moves[bad->row].stoneNo));
        return false;
    }
    if (moves.readStopped && last >= first) {
        if (ask(ReadStoppedQuestion(lastRead_, recordFile()))) platform_.editor.open(recordFile());
        return false;
    }
    bool overPartialRead = false;
    if (!moves.readWhole) {
        // With nothing new only the backup copy is written.
        if (last >= first && !ask(SaveOverPartialReadQuestion(lastRead_))) return false;
        overPartialRead = true;
    }
    // The record may have changed on disk since it was read (another computer's moves, brought by a
    // sync client): it is written only over what the board was read from.
    if (lastRead_.found) {
        RecordChange change = CompareRecord(recordFile(), lastRead_.bytes);
        if (change.kind == RecordChange::Kind::Appended)
            return SaveAfterAddedEntries(change, overPartialRead);
        if (change.kind == RecordChange::Kind::Rewritten) {
            tell(RewrittenElsewhereNotice(recordFile()));
            return false;
        }
    }
    RecordSeen seen{lastRead_.bytes};
    return WriteNewEntries(moves, last, overPartialRead, seen);
}

// Appends rows lastSavedRow + 1 … `last` of `table` over the record as `seen`, then shows the game again.
bool Form1::WriteNewEntries(const MoveTable& table, int last, bool overPartialRead, RecordSeen& seen) {
    const QByteArray before = seen.bytes;
    const SaveResult saved = AppendEntries(recordFile(), backupPath(state_.AppFolder), table, last,
                                           platform_.clock.today(), overPartialRead, &seen);
    if (!saved.ok()) {
        tell(saved.status == SaveResult::Status::ChangedOnDisk ? RewrittenElsewhereNotice(recordFile())
                                                               : SaveFailedNotice(saved));
        return false;
    }
    restorable_ = seen;
    backupCopyWritten_ = before;
    if (seen.bytes != before) KeepGameBackup(before, seen.bytes);
    state_.ReplyNeedsRebuild = true;
    Redisplay();
    Command1[Restore]->setEnabled(true);
    Say(this, RecordedInWords(table, last));
    return true;
}

} // namespace rupora
