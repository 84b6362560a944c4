// The comment of the current move: the comment box Text3, the description list Combo2 and the terms
// list Combo3.
#include <QComboBox>
#include <QLineEdit>

#include "mainwin/comment_text.h"
#include "mainwin/form1.h"
#include "store/cp932.h"
#include "window_kit/fit_text.h"

namespace rupora {

// Every change of the box goes into the comment of the current row, with two exceptions: row 0 is the
// header, and a saved row's comment is the one in its file (the box is emptied and refilled by every
// redisplay, and an erase must not find a comment blanked in memory). A change that brings in a character
// code page 932 lacks, or makes the comment longer than the field keeps, is refused whole: the box goes
// back at once to its text and cursor before, and the reason is told after the change's event has
// returned (an input method's commit arrives here too; text still being composed never does).
void Form1::Text3_Change() {
    if (writingComment_) return; // writeComment stores it
    const QString text = Text3->text();
    std::optional<Notice> refusal;
    if (auto bad = firstUnencodable(text))
        refusal = Notice{unencodableMessage(*bad), QStringLiteral("コメント")};
    else if (!FitsCommentField(text))
        refusal = Notice{CommentTooLongPrompt(int(acceptedComment_.size())), kCommentLengthTitle};
    if (refusal) {
        const int cursor = acceptedCursor_;
        writeComment(acceptedComment_);
        Text3->setCursorPosition(cursor);
        typingNotice_.post(*refusal);
        return;
    }
    acceptedComment_ = text;
    acceptedCursor_ = Text3->cursorPosition();
    storeComment();
}

bool Form1::commentFits(const QString& text) {
    if (FitsCommentField(text)) return true;
    tell({CommentTooLongPrompt(int(acceptedComment_.size())), kCommentLengthTitle});
    return false;
}

// The program writes the box; the row takes the text even when the box held it already.
void Form1::writeComment(const QString& text) {
    writingComment_ = true;
    Text3->setText(text);
    writingComment_ = false;
    acceptedComment_ = Text3->text();
    acceptedCursor_ = Text3->cursorPosition();
    storeComment();
}

// The box shows the comment of the last placement; after the stones it captured were taken off, the
// comment still belongs to that placement, not to a taking-off row nobody sees a comment of.
void Form1::storeComment() {
    int r = board_->currentRow();
    if (r >= 1 && board_->moves()[r].isTakingOff())
        if (const std::optional<int> placed = board_->SearchLastStoneRow(r)) r = *placed;
    if (r >= 1 && r > board_->moves().lastSavedRow) board_->moves()[r].setText(CommentField(Text3->text()));
}

// A comma only warns: the text stays as it is, and a comma that is saved goes into the record as "，".
void Form1::Text3_LostFocus() {
    if (HasComma(Text3->text())) tell({kCommaPrompt, kCommaTitle});
}

// A phrase or term that would not fit the comment field is refused, the box keeping its text.
void Form1::Combo2_Click(int index) {
    if (index < 0) return;
    ShowPhrasesWhole(Combo2);
    if (!commentFits(Combo2->itemText(index))) return;
    writeComment(Combo2->itemText(index));
}

void Form1::Combo3_Click(int index) {
    if (index < 0) return;
    ShowPhrasesWhole(Combo3);
    const QString text = WithTerm(Text3->text(), Combo3->itemText(index));
    if (!commentFits(text)) return;
    writeComment(text);
}

void Form1::ShowMoveDescription(const QStringList& phrases) {
    Combo2->clear();
    Combo2->addItems(phrases);
    Combo2->setCurrentIndex(phrases.isEmpty() ? -1 : 0);
    if (phrases.isEmpty()) Combo2->clearEditText();
    // "123の左下大ケイマ" is wider than the box: its beginning, the stone number, stays in view.
    ShowPhrasesWhole(Combo2);
    writeComment(phrases.value(0));
}

} // namespace rupora
