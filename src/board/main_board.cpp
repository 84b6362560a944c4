// The main board's state: reading a record into it, applying and taking back entries, prisoner counts.
#include "board/main_board.h"

#include <algorithm>

namespace rupora {

MainBoard::MainBoard(BoardHost& host, const SettingsValues& settings, Surface& picture1, Surface& picture6,
                     Surface& picture2)
    : host_(host), settings_(settings), picture1_(picture1), picture6_(picture6), picture2_(picture2),
      painter_(picture1, geometry_) {}

void MainBoard::setCurrentRow(int row) {
    currentRow_ = std::clamp(row, 0, kLastRow);
}

const MoveRow* MainBoard::row(int r) const {
    return r >= 1 && r <= kLastRow ? &moves_[r] : nullptr;
}

void MainBoard::ResetPosition() {
    board_.clear();
    blackTaken_ = whiteTaken_ = 0;
    navigationFlag_ = true;
    keptTakenStones_ = false;
}

RecordReadResult MainBoard::ReadRecordFile(const QString& path, int orientation) {
    ResetPosition();
    return ReadRecord(path, moves_, orientation, host_.printNumbersTicked());
}

RecordReadResult MainBoard::ReadRecordText(const QString& text, int orientation) {
    ResetPosition();
    return ParseRecord(text, moves_, orientation, host_.printNumbersTicked());
}

void MainBoard::ApplyEntry(int r) {
    const MoveRow* e = row(r);
    if (!e || !onBoard(e->x, e->y)) return; // the reader keeps such rows out; a damaged one is skipped
    if (e->isPlacement()) {
        board_.set(e->x, e->y, e->stoneNo);
        StoneOn(e->x, e->y, e->stoneNo);
    } else if (e->isTakingOff()) {
        const bool keep = host_.screenMode() == ScreenMode::Print && host_.keepTakenStonesTicked();
        if (!keep) {
            board_.set(e->x, e->y, kEmptyPoint);
            StoneOff(e->x, e->y);
        } else {
            keptTakenStones_ = true;
        }
        CountTakenStone(0, r);
    }
}

void MainBoard::TakeEntryBack(int r) {
    const MoveRow* e = row(r);
    if (!e || !onBoard(e->x, e->y)) return;
    if (e->isPlacement()) {
        board_.set(e->x, e->y, kEmptyPoint);
        StoneOff(e->x, e->y);
    } else if (e->isTakingOff()) {
        board_.set(e->x, e->y, e->stoneNo);
        StoneOn(e->x, e->y, e->stoneNo);
        CountTakenStone(1, r);
    }
}

void MainBoard::CountTakenStone(int direction, int r) {
    const MoveRow* e = row(r);
    if (!e) return;
    const int s = e->stoneNo;
    const bool black = s < 1 || (s + moves_.colourOffset) % 2 != 0;
    int& count = black ? blackTaken_ : whiteTaken_;
    count += direction == 0 ? 1 : -1;
    if (host_.gameListHasEntries())
        host_.setPrisonerLabels(QString::number(blackTaken_), QString::number(whiteTaken_));
}

} // namespace rupora
