/*
 * Words the messages about a game's record file: incomplete reading, questions before saving or
 * erasing, failed writes, and clicks that do not fit the position shown. The functions return text
 * and leave showing it, and acting on the answer, to the caller. PartialReadNotice and unreadLine
 * choose their words by problemLine, where 0 means that undecodableLine is the line to name.
 * EraseQuestion and SavedPlacementRow search the move table instead, over its saved rows only.
 */
#include "mainwin/record_notices.h"

#include "store/cp932.h"

namespace rupora {

namespace {

const QString kSaveTitle = QStringLiteral("着手記録");
const QString kEraseTitle = QStringLiteral("指定以降の抹消");
const QString kRestoreTitle = QStringLiteral("復元");

// Call it only for a read that was not whole: with problemLine 0 it takes an undecodable character
// for granted and names undecodableLine.
QString unreadLine(const RecordReadResult& read) {
    if (read.problemLine == 0) return QStringLiteral("%1行目：読み取れない文字").arg(read.undecodableLine);
    return QStringLiteral("%1行目：%2").arg(read.problemLine).arg(read.problem);
}

const QString kUndecodableText =
    QStringLiteral("棋譜ファイルの%1行目に、読み取れない文字があります（シフト JIS "
                   "以外の形式で保存されたファイルかもしれません）。\n"
                   "読み取れない文字は「\uFFFD」と表示されます。ファイルを確かめてください。");

} // namespace

std::optional<Notice> PartialReadNotice(const RecordReadResult& read, const QString& path) {
    if (!read.found || read.whole) return std::nullopt;
    // The path is joined on after arg() has run, so a percent sign in a file name is not taken for
    // a marker.
    if (read.problemLine == 0)
        return Notice{kUndecodableText.arg(read.undecodableLine) + u'\n' + path,
                      QStringLiteral("棋譜に読み取れない文字があります")};
    QString prompt = QStringLiteral("棋譜ファイルの%1行目を読めませんでした（%2）。\n"
                                    "読めなかった行は盤に表示されていません。ファイルを確かめてください。\n")
                         .arg(read.problemLine)
                         .arg(read.problem);
    if (read.undecodable) prompt += kUndecodableText.arg(read.undecodableLine) + u'\n';
    return Notice{prompt + path, QStringLiteral("棋譜を一部しか読めません")};
}

Notice ReadStoppedQuestion(const RecordReadResult& read, const QString& path) {
    // The line number goes in first, then problem and path in one pass, so a %3 inside the problem
    // text would not be replaced by the path.
    return {QStringLiteral(
                "この棋譜ファイルは%1行目から先を読めません（%2）。\n"
                "書き足した着手は読み戻せないため、記録しませんでした。盤の着手はそのまま残っています。\n"
                "ファイルをテキストエディタで開いて直しますか？\n%3")
                .arg(read.problemLine)
                .arg(read.problem, path),
            kSaveTitle};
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

Notice EraseQuestion(const MoveTable& table, int stoneNo) {
    int moves = 0;
    // Rows after lastSavedRow are not in the record and do not count, nor do rows that are not
    // placements. With stones 1 to 8 saved and one taking-off among them, erasing from stone 5
    // counts 4 moves.
    for (int r = 1; r <= table.lastSavedRow; ++r)
        if (table[r].isPlacement() && table[r].stoneNo >= stoneNo) ++moves;
    return {QStringLiteral("第 %1 手から後の %2 手を記録から消します。\n"
                           "消した後でも「復 元」で元に戻せます（ほかの対局を選んだ後でも一度だけ）。")
                .arg(stoneNo)
                .arg(moves),
            kEraseTitle};
}

Notice UnstorableCommentNotice(const QString& character, int stoneNo) {
    return {unencodableMessage(character) + QStringLiteral("\n（%1手目のコメント）").arg(stoneNo),
            kSaveTitle};
}

Notice SaveFailedNotice(const SaveResult& result) {
    // A missing file gets its own sentence around result.detail; the other failures use the text
    // of result.message().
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

// The move is not refused outright: the postcard decides, and the text promises that OK places the
// stone.
Notice SuicideQuestion() {
    return {QStringLiteral("この石を置くと、自分の石が取られる形（自殺手）になります。\n"
                           "はがきのとおりなら「OK」で置き、間違いなら「キャンセル」で置かずに戻ります。"),
            QStringLiteral("着手の入力")};
}

Notice KoRetakeQuestion() {
    return {QStringLiteral("取られたばかりのコウをすぐに取り返す手です。\n"
                           "はがきのとおりなら「OK」で置き、間違いなら「キャンセル」で置かずに戻ります。"),
            QStringLiteral("着手の入力")};
}

Notice HandicapStonesQuestion(int stones) {
    return {QStringLiteral("置石 %1 個を、いつもの位置に置きますか？\n"
                           "「OK」で置石を置きます（石はまだ記録されません）。"
                           "「キャンセル」では、クリックした所に石を置きます。")
                .arg(stones),
            QStringLiteral("置石")};
}

Notice HandicapByHandNotice(int stones) {
    return {QStringLiteral("置石が %1 個の対局です。置石は、盤をクリックして一つずつ置いてください。")
                .arg(stones),
            QStringLiteral("置石")};
}

QString CapturedStonesLeftPrompt(int count) {
    // Only the text is returned, not a Notice: the caller adds the title and the buttons, one of
    // which the text names as 「そのまま記録する」.
    return QStringLiteral("取られた石が %1 個、盤に残っています。\n"
                          "取り上げてから記録しますか？「そのまま記録する」では盤のとおりに記録します。")
        .arg(count);
}

Notice VariationNotSavedNotice() {
    return {QStringLiteral("検討画面で試した着手は記録できません。\n"
                           "「再表示」を押して記録済みの局面に戻してから、着手を入力してください。"),
            kSaveTitle};
}

Notice HiddenPositionEraseNotice() {
    return {QStringLiteral("盤に対局の局面が表示されていません。\n"
                           "「再表示」（検討・印刷画面では「最終形」）を押して局面を表示してから、"
                           "抹消する着手の石をクリックしてください。"),
            kEraseTitle};
}

Notice CountOnHiddenPositionNotice() {
    return {QStringLiteral("記録済みの最終の局面が表示されていません。\n"
                           "「再表示」を押して局面を表示してから「終局後計算」を押してください。"),
            QStringLiteral("終局後計算")};
}

std::optional<int> SavedPlacementRow(const MoveTable& table, int stoneNo) {
    // The bound is capped at kLastRow, so the index stays within it whatever lastSavedRow says. A
    // stone that is unknown or not yet saved gives nullopt.
    for (int r = 1; r <= std::min<int>(table.lastSavedRow, kLastRow); ++r)
        if (table[r].isPlacement() && table[r].stoneNo == stoneNo) return r;
    return std::nullopt;
}

} // namespace rupora
