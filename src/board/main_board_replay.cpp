// Walking through the record on the main board: rebuilding a position, showing the game again, and
// stepping one entry back or forward with the last-move mark and the comment box following.
#include "board/main_board.h"

#include <algorithm>

namespace rupora {

namespace {
const QString kNoFurtherMovesPrompt = QStringLiteral("これより先の着手はありません。");
const QString kNoFurtherMovesTitle = QStringLiteral("最終着手の状態です。");
} // namespace

std::optional<int> MainBoard::SearchLastStoneRow(int TheRow) const {
    for (int i = std::min(TheRow, kLastRow); i >= 1; --i)
        if (moves_[i].isPlacement()) return i;
    return std::nullopt;
}

std::optional<int> MainBoard::SearchStoneNoRow(int TheNo) const {
    const int last = std::clamp<int>(moves_.lastSavedRow, 0, kLastRow);
    for (int i = 1; i <= last; ++i)
        if (moves_[i].stoneNo == TheNo) return i;
    return std::nullopt;
}

void MainBoard::showComment(int r) {
    // The comment without the spaces that pad it to its field.
    QString text = moves_[r].text;
    while (text.endsWith(u' '))
        text.chop(1);
    host_.setCommentText(text);
}

void MainBoard::markPlacement(std::optional<int> r) {
    if (!r) return;
    const MoveRow& e = moves_[*r];
    if (board_.at(e.x, e.y) == e.stoneNo) DrawLastMoveMark(e.x, e.y);
}

void MainBoard::ReplayToRow(int N) {
    N = std::clamp(N, 0, kLastRow);
    // The board shows no entry from here on until the rows are applied again, and the comment box is
    // emptied while the current row says so (the table may have just been read anew).
    currentRow_ = 0;
    host_.setPrisonerLabels(QString(), QString());
    host_.setCommentText(QString());
    DrawEmptyBoard();
    for (int r = 1; r <= N; ++r) {
        currentRow_ = r;
        ApplyEntry(r);
    }
    currentRow_ = shownRow_ = N;
    if (N > 0)
        if (auto last = SearchLastStoneRow(N)) showComment(*last);
}

void MainBoard::Redisplay() {
    if (!host_.gameChosen()) return;
    host_.LoadRecord();
    const int last = moves_.lastSavedRow;
    ReplayToRow(last);
    markPlacement(SearchLastStoneRow(last));
    if (host_.screenMode() == ScreenMode::Recording) {
        host_.setCountingState(true);
        host_.setCommentEnabled(true);
        host_.setCommentText(QString());
    } else {
        host_.setCommentEnabled(false);
    }
}

void MainBoard::restoreShownRow() {
    const int shown = shownRow_;
    host_.LoadRecord();
    ReplayToRow(shown);
    markPlacement(SearchLastStoneRow(shown));
    navigationFlag_ = true;
}

void MainBoard::StepBack(int Limit) {
    if (!navigationFlag_) {
        restoreShownRow();
        return;
    }
    const int c = currentRow_;
    if (c <= Limit || c < 1) return;
    const MoveRow& e = moves_[c];
    if (e.isPlacement()) {
        TakeEntryBack(c);
        markPlacement(SearchLastStoneRow(c - 1));
        showComment(c);
    } else if (e.isTakingOff()) {
        TakeEntryBack(c);
    }
    currentRow_ = shownRow_ = c - 1;
}

void MainBoard::StepForward(int Limit) {
    if (!navigationFlag_) {
        restoreShownRow();
        return;
    }
    int c = currentRow_;
    if (c >= std::min(Limit, kLastRow)) {
        if (host_.screenMode() != ScreenMode::Recording)
            host_.messageBoxes().show(kNoFurtherMovesPrompt, kNoFurtherMovesTitle, MsgButtons::Ok);
        return;
    }
    ++c;
    currentRow_ = shownRow_ = c;
    const MoveRow& e = moves_[c];
    if (e.isPlacement()) {
        board_.set(e.x, e.y, e.stoneNo);
        moves_.numberFlags.set(e.stoneNo, host_.printNumbersTicked());
        StoneOn(e.x, e.y, e.stoneNo);
        markPlacement(c);
        // The previous last move loses its mark, if its stone still stands.
        if (auto previous = SearchLastStoneRow(c - 1)) {
            const MoveRow& p = moves_[*previous];
            if (board_.at(p.x, p.y) == p.stoneNo) RedrawStone(*previous);
        }
        showComment(c);
    } else if (e.isTakingOff()) {
        ApplyEntry(c);
    }
}

void MainBoard::RedrawStone(int r) {
    const MoveRow* e = row(r);
    if (!e) return;
    StoneOn(e->x, e->y, e->stoneNo);
}

} // namespace rupora
