#pragma once
// The main window as the board sees it, made of plain fields: the tests set the panels' boxes and read
// back what the board told the window. LoadRecord reads `recordText` as Form1 reads the chosen file.
#include <QStringList>
#include <optional>
#include <vector>

#include "board/board_host.h"
#include "board/main_board.h"
#include "support/fakes.h"

namespace rupora::test {

class FakeBoardHost : public BoardHost {
public:
    // What the window shows.
    ScreenMode mode = ScreenMode::Recording;
    std::optional<bool> printHighlighted; // follows `mode` unless set
    bool listHasEntries = true;
    bool chosen = true;
    bool check2 = false, check3 = false, check4 = false;
    QString recordText;
    int orientation = 0;
    MainBoard* board = nullptr; // the board LoadRecord reads into

    // What the board told it.
    QString blackLabel = u"?"_qs, whiteLabel = u"?"_qs;
    int labelWrites = 0;
    QString comment = u"?"_qs;
    struct CommentWrite {
        QString text;
        int currentRow; // the board's current row when the box was written
    };
    std::vector<CommentWrite> commentWrites;
    std::optional<bool> commentEnabled;
    std::optional<bool> countingState;
    int loads = 0;
    FakeMessageBoxes boxes;

    ScreenMode screenMode() const override { return mode; }
    bool printItemHighlighted() const override {
        return printHighlighted.value_or(mode == ScreenMode::Print);
    }
    bool gameListHasEntries() const override { return listHasEntries; }
    bool gameChosen() const override { return chosen; }
    bool reviewNumbersTicked() const override { return check2; }
    bool printNumbersTicked() const override { return check3; }
    bool keepTakenStonesTicked() const override { return check4; }

    void setPrisonerLabels(const QString& black, const QString& white) override {
        blackLabel = black;
        whiteLabel = white;
        ++labelWrites;
    }
    void setCommentText(const QString& text) override {
        comment = text;
        commentWrites.push_back({text, board ? board->currentRow() : -1});
    }
    void setCommentEnabled(bool enabled) override { commentEnabled = enabled; }
    void setCountingState(bool countNext) override { countingState = countNext; }
    void LoadRecord() override {
        ++loads;
        comment.clear();
        if (board) board->ReadRecordText(recordText, orientation);
    }
    MessageBoxes& messageBoxes() override { return boxes; }
};

} // namespace rupora::test
