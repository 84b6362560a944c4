#include "mainwin/record_notices.h"

#include "store/cp932.h"

namespace rupora {

namespace {

const QString kSaveTitle = QStringLiteral("着手記録");
const QString kEraseTitle = QStringLiteral("指定以降の抹消");
const QString kRestoreTitle = QStringLiteral("復元");

QString unreadLine(const RecordReadResult& read) {
    return QStringLiteral("%1行目：%2").arg(read.problemLine).arg(read.problem);
}

} // namespace

std::optional<Notice> PartialReadNotice(const RecordReadResult& read, const QString& path) {
    if (!read.found || read.whole) return std::nullopt;
    return Notice{QStringLiteral("棋譜ファイルの%1行目を読めませんでした（%2）。\n"
                                 "読めなかった行は盤に表示されていません。ファイルを確かめてください。\n%3")
                      .arg(read.problemLine)
                      .arg(read.problem, path),
                  QStringLiteral("棋譜を一部しか読めません")};
}

Notice SaveOverPartialReadQuestion(const RecordReadResult& read) {
    return {QStringLiteral("この棋譜ファイルには読めなかった行があります（%1）。\n"
                           "新しい着手はファイルの最後に書き足されます。記録してよろしいですか？")
                .arg(unreadLine(read)),
            kSaveTitle};
}

Notice EraseOverPartialReadQuestion(const RecordReadResult& read) {
    return {QStringLiteral("この棋譜ファイルには読めなかった行があります（%1）。\n"
                           "抹消すると、読めなかった行もファイルから消えます。抹消してよろしいですか？")
                .arg(unreadLine(read)),
            kEraseTitle};
}

Notice UnstorableCommentNotice(const QString& character, int stoneNo) {
    return {unencodableMessage(character) + QStringLiteral("\n（%1手目のコメント）").arg(stoneNo),
            kSaveTitle};
}

Notice SaveFailedNotice(const SaveResult& result) {
    if (result.status == SaveResult::Status::Missing)
        return {QStringLiteral("棋譜ファイルが見つからないため、着手を記録できませんでした。\n%1")
                    .arg(result.detail),
                kSaveTitle};
    return {QStringLiteral("着手を記録できませんでした。\n") + result.message(), kSaveTitle};
}

Notice EraseFailedNotice(const SaveResult& result) {
    if (result.status == SaveResult::Status::Missing)
        return {
            QStringLiteral("棋譜ファイルが見つからないため、抹消できませんでした。\n%1").arg(result.detail),
            kEraseTitle};
    return {QStringLiteral("抹消できませんでした。\n") + result.message(), kEraseTitle};
}

Notice RestoreFailedNotice(const SaveResult& result) {
    return {QStringLiteral("棋譜を元に戻せませんでした。\n") + result.message(), kRestoreTitle};
}

Notice NotAtLastSavedPositionNotice() {
    return {QStringLiteral("記録済みの最終の局面が表示されていません。\n"
                           "「再表示」を押してから着手を入力してください。"),
            QStringLiteral("着手の入力")};
}

Notice VariationNotSavedNotice() {
    return {QStringLiteral("検討画面で試した着手は記録できません。\n"
                           "「再表示」を押して記録済みの局面に戻してから、着手を入力してください。"),
            kSaveTitle};
}

std::optional<int> SavedPlacementRow(const MoveTable& table, int stoneNo) {
    for (int r = 1; r <= std::min<int>(table.lastSavedRow, kLastRow); ++r)
        if (table[r].isPlacement() && table[r].stoneNo == stoneNo) return r;
    return std::nullopt;
}

} // namespace rupora
