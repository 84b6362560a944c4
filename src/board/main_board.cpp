// The main board's state: reading a record into it, applying and taking back entries, prisoner counts.
// The position itself lives in Position; this adds the drawing and the window's labels.
#include "board/main_board.h"

#include <algorithm>

namespace rupora {

// The painter is built from geometry_, so geometry_ must stay declared before painter_ in the
// class. Host, settings and surfaces are held by reference and must outlive the board.
MainBoard::MainBoard(BoardHost& host, const SettingsValues& settings, Surface& picture1, Surface& picture6,
                     Surface& picture2)
    : host_(host), settings_(settings), picture1_(picture1), picture6_(picture6), picture2_(picture2),
      painter_(picture1, geometry_) {}

void MainBoard::setCurrentRow(int row) {
    currentRow_ = std::clamp(row, 0, kLastRow);
    host_.positionShown();
}

// The picture and the current and shown rows are left as they were; ReplayToRow brings them into
// line afterwards.
void MainBoard::ResetPosition() {
    position_.clearBoard();
    navigationFlag_ = true;
    keptTakenStones_ = false;
}

RecordReadResult MainBoard::ReadRecordFile(const QString& path, int orientation) {
    ResetPosition();
    return ReadRecord(path, position_.moves(), orientation, host_.printNumbersTicked());
}

RecordReadResult MainBoard::ReadRecordText(const QString& text, int orientation) {
    ResetPosition();
    return ParseRecord(text, position_.moves(), orientation, host_.printNumbersTicked());
}

void MainBoard::ApplyEntry(int row) {
    const bool keep = host_.screenMode() == ScreenMode::Print && host_.keepTakenStonesTicked();
    // The position changes before anything is drawn, so StoneOff finds the array up to date when
    // it mends the neighbours. The entry is used only after an effect that has a stone, since
    // RowEffect::None returns first.
    const RowEffect effect = position_.apply(row, keep);
    const MoveRow* e = position_.entry(row);
    switch (effect) {
    case RowEffect::None:
        return;
    case RowEffect::Placed:
        StoneOn(e->x, e->y, e->stoneNo);
        return;
    case RowEffect::Removed:
        StoneOff(e->x, e->y);
        break;
    case RowEffect::KeptTaken:
        keptTakenStones_ = true;
        break;
    }
    showPrisoners();
}

// The effect names what happened on the board, not the kind of row: Removed means a placement was
// undone, Placed that a taken stone came back. Only the latter refreshes the prisoner labels.
void MainBoard::TakeEntryBack(int row) {
    const RowEffect effect = position_.takeBack(row);
    const MoveRow* e = position_.entry(row);
    if (effect == RowEffect::Removed) {
        StoneOff(e->x, e->y);
    } else if (effect == RowEffect::Placed) {
        StoneOn(e->x, e->y, e->stoneNo);
        showPrisoners();
    }
}

// Changes the count alone; neither the picture nor the current row follows.
void MainBoard::CountTakenStone(int direction, int row) {
    if (!position_.entry(row)) return;
    position_.countTaken(row, direction == 0);
    showPrisoners();
}

void MainBoard::showPrisoners() {
    if (host_.gameListHasEntries())
        host_.setPrisonerLabels(QString::number(blackTaken()), QString::number(whiteTaken()));
}

} // namespace rupora
