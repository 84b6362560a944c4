// Entries on the board that "着手記録" has not written, and the question before anything drops them.
#include "mainwin/form1.h"

namespace rupora {

// Unsaved entries are the rows after the last saved row up to the current row of the game the board holds:
// stones placed and taken off on the recording screen that "着手記録" has not yet written. Each carries
// its comment, so a comment of an unsaved entry counts with it; the comment box writes into no saved row,
// so there is no other comment change waiting to be saved. Entries tried on the review screen are no moves
// of the game and can never be saved; they do not count. Without a chosen game nothing can be saved, and
// a game list filled anew holds no game the board shows.
bool Form1::HasUnsavedEntries() const {
    return gameChosen() && gameRow_ >= 0 && !variationTried_ &&
           board_->currentRow() > board_->moves().lastSavedRow;
}

namespace {

QString UnsavedQuestion(Form1::UnsavedRoad road) {
    QString consequence;
    switch (road) {
    case Form1::UnsavedRoad::OtherGame:
        consequence = QStringLiteral("対局を選び直すと、その着手は消えます。");
        break;
    case Form1::UnsavedRoad::ShowAgain: // asked in a question of its own
    case Form1::UnsavedRoad::OtherScreen:
        consequence = QStringLiteral("検討・印刷の画面に移ると、その着手は消えます。");
        break;
    case Form1::UnsavedRoad::OtherWindow:
        consequence = QStringLiteral("ほかの画面に移ると、その着手は消えます。");
        break;
    case Form1::UnsavedRoad::Return:
        consequence = QStringLiteral("この画面に戻ると対局が読み直され、その着手は消えます。");
        break;
    case Form1::UnsavedRoad::Exit:
        consequence = QStringLiteral("記録しないで終了すると、その着手は消えます。");
        break;
    }
    return QStringLiteral("保存されていない着手があります。\n") + consequence +
           QStringLiteral("\n先に「着手記録」をしますか？");
}

} // namespace

bool Form1::SettleUnsavedEntries(UnsavedRoad road) {
    if (!HasUnsavedEntries()) return true;
    // "再表示" goes back to the recorded position at once, as its guide says: stones being tried out are
    // dropped on the word "戻す" (the default), never written.
    if (road == UnsavedRoad::ShowAgain) {
        const int count = board_->currentRow() - board_->moves().lastSavedRow;
        return platform_.boxes.show(
                   QStringLiteral("記録していない %1 手を消して、記録した最終形に戻します。").arg(count),
                   QStringLiteral("再表示"), MsgButtons::RevertCancel, MsgIcon::None, this) == MsgAnswer::Ok;
    }
    const QString title =
        road == UnsavedRoad::Exit ? QStringLiteral("終了の確認") : QStringLiteral("保存されていない着手");
    switch (platform_.boxes.show(UnsavedQuestion(road), title, MsgButtons::SaveDiscardCancel,
                                 MsgIcon::Warning, this)) {
    case MsgAnswer::Save:
        return SaveNewMoves();
    case MsgAnswer::Discard:
        // Dropped at once (the game is read again), so that nothing asks about them later, at the return
        // from the window opened, say. At the end of the program they stay on the board until it ends: a
        // text window may still keep it running.
        if (road != UnsavedRoad::Exit) Redisplay();
        return true;
    default:
        return false;
    }
}

} // namespace rupora
