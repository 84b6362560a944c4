// Walking through the record on the main board: rebuilding a position, showing the game again, and
// stepping one entry back or forward with the last-move mark and the comment box following.
#include "board/main_board.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rupora {

namespace {
const QString kNoFurtherMovesPrompt = QStringLiteral("これより先の着手はありません。");
const QString kNoFurtherMovesTitle = QStringLiteral("最終着手の状態です。");
} // namespace

void MainBoard::showComment(int row) {
    // The comment without the spaces that pad it to its field.
    QString text = moves()[row].text;
    while (text.endsWith(u' '))
        text.chop(1);
    host_.setCommentText(text);
}

void MainBoard::markPlacement(std::optional<int> row) {
    if (!row || !position_.stands(*row)) return;
    const MoveRow& e = moves()[*row];
    DrawLastMoveMark(e.x, e.y);
}

void MainBoard::ReplayToRow(int limit) {
    limit = std::clamp(limit, 0, kLastRow);
    // The board shows no entry from here on until the rows are applied again, and the comment box is
    // emptied while the current row says so (the table may have just been read anew).
    currentRow_ = 0;
    host_.setPrisonerLabels(QString(), QString());
    host_.setCommentText(QString());
    const SurfaceBatch batch(picture1_);
    DrawEmptyBoard();
    // The rows are applied first and only the stones that stand at the end are drawn (each with the look
    // it had when it was placed, in the order placed): a long game draws about half the stones a
    // stone-by-stone replay would, and no stone is drawn only to be erased.
    const bool print = host_.screenMode() == ScreenMode::Print;
    const bool keep = print && host_.keepTakenStonesTicked();
    std::array<int, kBoardSize * kBoardSize> drawnRow{};
    bool prisonersChanged = false;
    for (int row = 1; row <= limit; ++row) {
        const RowEffect effect = position_.apply(row, keep);
        const MoveRow* e = position_.entry(row);
        if (effect == RowEffect::None) continue;
        if (e->x < 1 || e->x > kBoardSize || e->y < 1 || e->y > kBoardSize) continue;
        int& drawn = drawnRow[(e->y - 1) * kBoardSize + (e->x - 1)];
        if (effect == RowEffect::Placed) {
            drawn = row;
            // The print screen remembers for every stone, taken or not, whether it is numbered.
            if (print) moves().numberFlags.set(e->stoneNo, host_.printNumbersTicked() && e->stoneNo > 0);
            continue;
        }
        if (effect == RowEffect::Removed) drawn = 0;
        if (effect == RowEffect::KeptTaken) keptTakenStones_ = true;
        prisonersChanged = true;
    }
    std::vector<int> rows;
    for (const int row : drawnRow)
        if (row > 0) rows.push_back(row);
    std::ranges::sort(rows);
    for (const int row : rows) {
        currentRow_ = row;
        const MoveRow* e = position_.entry(row);
        StoneOn(e->x, e->y, e->stoneNo);
    }
    if (prisonersChanged) showPrisoners();
    currentRow_ = shownRow_ = limit;
    positionHidden_ = false;
    if (limit > 0)
        if (auto last = SearchLastStoneRow(limit)) showComment(*last);
    host_.positionShown();
}

void MainBoard::Redisplay() {
    if (!host_.gameChosen()) return;
    host_.LoadRecord();
    const int last = moves().lastSavedRow;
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

void MainBoard::RedrawCurrentRow() {
    const int row = currentRow_;
    // From an empty board: the rows applied again on the stones standing would count every taken stone
    // a second time.
    position_.clearBoard();
    keptTakenStones_ = false;
    ReplayToRow(row);
    markPlacement(SearchLastStoneRow(row));
}

void MainBoard::restoreShownRow() {
    const int shown = shownRow_;
    host_.LoadRecord();
    ReplayToRow(shown);
    markPlacement(SearchLastStoneRow(shown));
    navigationFlag_ = true;
}

void MainBoard::StepBack(int limit) {
    if (!navigationFlag_) {
        restoreShownRow();
        return;
    }
    const int c = currentRow_;
    if (c <= limit || c < 1) return;
    const MoveRow& e = moves()[c];
    if (e.isPlacement()) {
        TakeEntryBack(c);
        markPlacement(SearchLastStoneRow(c - 1));
        showComment(c);
    } else if (e.isTakingOff()) {
        TakeEntryBack(c);
    }
    currentRow_ = shownRow_ = c - 1;
    host_.positionShown();
}

void MainBoard::StepForward(int limit) {
    if (!navigationFlag_) {
        restoreShownRow();
        return;
    }
    int c = currentRow_;
    if (c >= std::min(limit, kLastRow)) {
        if (host_.screenMode() != ScreenMode::Recording)
            host_.messageBoxes().show(kNoFurtherMovesPrompt, kNoFurtherMovesTitle, MsgButtons::Ok,
                                      MsgIcon::None, host_.askingWindow());
        return;
    }
    ++c;
    currentRow_ = shownRow_ = c;
    const MoveRow& e = moves()[c];
    if (e.isPlacement()) {
        position_.apply(c);
        moves().numberFlags.set(e.stoneNo, host_.printNumbersTicked());
        StoneOn(e.x, e.y, e.stoneNo);
        markPlacement(c);
        // The previous last move loses its mark, if its stone still stands.
        if (auto previous = SearchLastStoneRow(c - 1))
            if (position_.stands(*previous)) RedrawStone(*previous);
        showComment(c);
    } else if (e.isTakingOff()) {
        ApplyEntry(c);
    }
    host_.positionShown();
}

void MainBoard::RedrawStone(int row) {
    const MoveRow* e = position_.entry(row);
    if (!e) return;
    // On the print screen the stone keeps the number it was drawn with: stepping on from a position
    // built without numbers must not number the stone that only loses its mark.
    if (host_.screenMode() == ScreenMode::Print)
        drawStone(e->x, e->y, e->stoneNo, moves().numberFlags.get(e->stoneNo));
    else
        StoneOn(e->x, e->y, e->stoneNo);
}

} // namespace rupora
