/*
 * Words the messages for a record that changed on disk while the user worked on it, or whose
 * backup could not be kept. The notice functions only pair a text with a title; nothing here
 * touches a file or opens a box, so the caller must act as the text says. EntriesInWords turns
 * table rows into words of the kind passed in as `words` and `mine`, and AddedLine puts them into
 * the opening sentence that several notices share.
 */
#include "mainwin/record_changes.h"

#include "reply/reply_text.h"

namespace rupora {

namespace {

const QString kSaveTitle = QStringLiteral("着手記録");
const QString kEraseTitle = QStringLiteral("指定以降の抹消");
const QString kRestoreTitle = QStringLiteral("復元");
constexpr int kNamedEntries = 10;

// Only W gives 白; every other character gives 黒.
QString ColourName(QChar colour) {
    return colour == u'W' ? QStringLiteral("白") : QStringLiteral("黒");
}

QString AddedLine(int added, const QString& words) {
    return QStringLiteral("この対局の記録に、ほかで %1 手が加わりました: %2").arg(added).arg(words);
}

} // namespace

QString EntriesInWords(std::span<const MoveRow> entries, int colourOffset) {
    QStringList words;
    // span::first must not be asked for more than the span holds, so the count is capped before
    // the call. An empty span gives an empty text.
    for (const MoveRow& e : entries.first(std::min(entries.size(), size_t(kNamedEntries)))) {
        const QString point = ColumnLabel(e.x) + u'・' + RowLabel(e.y);
        if (e.isTakingOff())
            words << QStringLiteral("取り上げ %1（%2）").arg(e.stoneNo).arg(point);
        else
            words << QStringLiteral("%1 %2 %3")
                         .arg(e.stoneNo)
                         .arg(ColourName(colourOf(e.stoneNo, colourOffset)), point);
    }
    QString text = words.join(u'、');
    // With 13 entries, ten are named and the text ends in "…ほか 3 手"; with exactly ten, nothing is
    // added.
    if (entries.size() > size_t(kNamedEntries))
        text += QStringLiteral("…ほか %1 手").arg(entries.size() - size_t(kNamedEntries));
    return text;
}

Notice AddedElsewhereSameNotice(int added, const QString& words) {
    return {AddedLine(added, words) +
                QStringLiteral("\nこの画面で入力した着手と同じなので、書き足しはしませんでした。"),
            kSaveTitle};
}

Notice AddedElsewhereFollowQuestion(int added, const QString& words, int alreadyRecorded, int following,
                                    const QString& mine) {
    QString prompt = AddedLine(added, words) + u'\n';
    // Zero leaves this sentence out, so the prompt goes straight from the added entries to the
    // question.
    if (alreadyRecorded > 0)
        prompt += QStringLiteral("この画面で入力した最初の %1 手はその中にあります。\n").arg(alreadyRecorded);
    prompt += QStringLiteral("この画面の %1 手（%2）を、その後に続けて記録しますか？\n"
                             "「キャンセル」では何も書き込まず、盤の着手はそのまま残ります。")
                  .arg(following)
                  .arg(mine);
    return {prompt, kSaveTitle};
}

Notice AddedElsewhereNotFollowingNotice(int added, const QString& words, const QString& mine) {
    // .arg(mine) belongs to the second literal alone, since the call binds tighter than +, so the
    // line built by AddedLine is not searched for markers again.
    return {AddedLine(added, words) +
                QStringLiteral("\nこの画面で入力した着手は、その後に続けると石の色が変わるか、石のある点に"
                               "打つことになるため、記録しませんでした。\n"
                               "盤には今の記録を表示しました。入力していた着手: %1\n"
                               "はがきを確かめて、必要な着手を入力し直してください。")
                    .arg(mine),
            kSaveTitle};
}

Notice RewrittenElsewhereNotice(const QString& path) {
    return {QStringLiteral("この対局の記録は、読み込んだ後にほかで書き換えられました（短くなった、"
                           "書き換えられた、または読めない行が加わった）。\n"
                           "上書きしないよう、何も書き込みませんでした。盤の着手はそのまま残っています。\n"
                           "ファイルを確かめてください。\n%1")
                .arg(path),
            kSaveTitle};
}

Notice EraseOnChangedRecordNotice(int added, const QString& words) {
    // Without added entries the change is told as a rewrite, and `words` is ignored.
    const QString what = added > 0
                             ? AddedLine(added, words)
                             : QStringLiteral("この対局の記録は、表示した後にほかで書き換えられました。");
    return {what + QStringLiteral(
                       "\n記録は変えていません。「再表示」で読み直してから、もう一度指定してください。"),
            kEraseTitle};
}

Notice RestoreOnChangedRecordNotice(int added, const QString& words) {
    const QString what = added > 0
                             ? AddedLine(added, words)
                             : QStringLiteral("この対局の記録は、前の記録・抹消の後にほかで変更されました。");
    return {what + QStringLiteral("\n元に戻すとそれが消えるため、復元しませんでした。"
                                  "前の記録は、ほかの対局を選ぶまで Tmp.txt に残ります。"),
            kRestoreTitle};
}

Notice RestoreOverLaterChangeNotice() {
    return {QStringLiteral("この対局の記録は、最後の「着手記録」か「指定以降」の後に変わっています。\n"
                           "元に戻すとその後の変更が消えるため、復元しませんでした。"),
            kRestoreTitle};
}

Notice GameBackupNotSavedNotice(const SaveResult& result) {
    // The record itself was written; only the copy for "復 元" failed, so the text opens with the
    // success.
    return {
        QStringLiteral("記録しました。ただし、この変更を後で「復 元」で戻すための控えを保存できませんでした"
                       "（ほかの対局を選ぶまでは戻せます）。\n") +
            result.message(),
        kSaveTitle};
}

} // namespace rupora
