// The comment of the current move: the comment box Text3, the description list Combo2 and the terms
// list Combo3.
#include <QComboBox>
#include <QLineEdit>

#include "mainwin/comment_text.h"
#include "mainwin/form1.h"
#include "platform/fit_text.h"
#include "store/cp932.h"

namespace rupora {

// Every change of the box goes into the comment of the current row, with two exceptions: row 0 is the
// header, and a saved row's comment is the one in its file (the box is emptied and refilled by every
// redisplay, and an erase must not find a comment blanked in memory). A character that code page 932
// lacks is refused as it is typed, naming it, and a change (typed or pasted) that makes the comment
// longer than the field keeps is refused whole, saying so; either way the box goes back to its text
// before.
void Form1::Text3_Change() {
    if (writingComment_) return; // writeComment stores it
    if (auto bad = firstUnencodable(Text3->text())) {
        tell({unencodableMessage(*bad), QStringLiteral("コメント")});
        writeComment(acceptedComment_);
        return;
    }
    if (!commentFits(Text3->text())) {
        writeComment(acceptedComment_);
        return;
    }
    acceptedComment_ = Text3->text();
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
    storeComment();
}

void Form1::storeComment() {
    const int r = board_->currentRow();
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
