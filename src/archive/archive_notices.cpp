/*
 * Builds the Japanese wording that the archive operations hand back when a game or an opponent is
 * deleted or moved, and the questions for the same actions. The functions only put strings
 * together: they touch no file and read no errno, so what they claim has to be true when the
 * caller picks them. One set of texts serves both directions of a move, with the verb and the two
 * folder names chosen from the direction. Failure texts take a finished reason sentence, which
 * FailureReason makes from an error number, and end by saying what was changed or that nothing
 * was.
 */
#include "archive/archive_notices.h"

#include "games/game_words.h"
#include "store/system_reason.h"

#include <cerrno>
#include <cstring>

namespace rupora {

namespace {

// A full sentence without a line break; the texts that end with it put the "\n" in front
// themselves.
const QString kUnchanged = QStringLiteral("何も変更していません。");

// "退避" or "復帰".
QString Verb(ArchiveDirection direction) {
    return direction == ArchiveDirection::Archive ? QStringLiteral("退避") : QStringLiteral("復帰");
}
// The folder a game goes to.
QString TargetName(ArchiveDirection direction) {
    return direction == ArchiveDirection::Archive ? QStringLiteral("退避後の棋譜")
                                                  : QStringLiteral("対局中の棋譜");
}
// The mirror of TargetName: for Archive the source is 「対局中の棋譜」 and the target 「退避後の棋譜」, otherwise
// the two change places. The names must stay opposite, since several messages show both.
QString SourceName(ArchiveDirection direction) {
    return direction == ArchiveDirection::Archive ? QStringLiteral("対局中の棋譜")
                                                  : QStringLiteral("退避後の棋譜");
}
QString GameOf(const QString& opponent, const QString& game) {
    return GameOfText(opponent, game);
}
// What changed, or that nothing did.
QString Changed(const QString& changed) {
    // An empty string means that the failed move left no trace, as RemoveMadeFolder returns when
    // it had nothing to remove or removed it.
    return changed.isEmpty() ? kUnchanged : changed;
}

} // namespace

QString GameOfText(const QString& opponent, const QString& game) {
    return OpponentsGameText(opponent, game);
}
// The text is never empty, and MoveGame relies on that: it takes an empty string from
// RemoveMadeFolder to mean that no folder stayed behind.
QString FolderLeftText(const QString& folder) {
    return QStringLiteral("作った空のフォルダーを削除できずに残しました。\n%1").arg(folder);
}
QString GameInBothText(ArchiveDirection direction, const QString& source, const QString& target) {
    // The two folder names follow the direction and pair with the paths below them, but the
    // promise at the end does not: ResolveInterruptedMoves removes the archive's name of the file
    // whichever way the move was going.
    return QStringLiteral(
               "棋譜は「%1」と「%2」の両方にあります（同じファイルです）。この画面を次に開いたとき、"
               "「対局中の棋譜」の方に残します。\n%3\n%4")
        .arg(SourceName(direction), TargetName(direction), source, target);
}
Notice InterruptedMovesNotice(const QStringList& games) {
    // The first string is the message and the second the title, here and in the notices below;
    // both are plain strings, so the compiler does not notice when they are swapped.
    return {
        QStringLiteral("前回の退避または復帰が途中で終わっていたため、次の棋譜が「対局中の棋譜」と「退避後の"
                       "棋譜」の両方にありました（同じファイルです）。「対局中の棋譜」に残し、「退避後の"
                       "棋譜」からは外しました。\n%1")
            .arg(games.join(u'\n')),
        QStringLiteral("棋譜を一か所にまとめました。")};
}

Notice NoOpponentChosenNotice() {
    return {QStringLiteral("対局者を選択してください。"), QStringLiteral("対局者が指定されていません。")};
}
Notice NoGameChosenNotice() {
    return {QStringLiteral("対局名を選択してください。"), QStringLiteral("対局名が指定されていません。")};
}

Notice DeleteGameQuestion(const QString& opponent, const QString& game) {
    return {GameOf(opponent, game) + QStringLiteral("を消去します。よろしいですか？"),
            QStringLiteral("棋譜データ消去の確認")};
}
Notice GameDeletedNotice(const QString& opponent, const QString& game) {
    return {GameOf(opponent, game) + QStringLiteral("を消去しました。"),
            QStringLiteral("棋譜データを消去しました。")};
}
Notice DeleteOpponentQuestion(const QString& opponent) {
    // The "0 個" is fixed text, not a count, so the question is true only for a folder that
    // CheckOpponentDeletable has let through. DeleteOpponent checks again after the answer, and
    // its rmdir fails on a folder that has been filled meanwhile.
    return {opponent + QStringLiteral(" さんを消去します。フォルダーは空で、消去されるファイルはありません"
                                      "（0 個）。消去は元に戻せません。よろしいですか？"),
            QStringLiteral("対局者消去の確認")};
}
Notice OpponentDeletedNotice(const QString& opponent) {
    return {opponent + QStringLiteral(" さんを消去しました。"), QStringLiteral("対局者を消去しました。")};
}

Notice MoveGameQuestion(ArchiveDirection direction, const QString& opponent, const QString& game) {
    return {GameOf(opponent, game) + u'を' + Verb(direction) + QStringLiteral("します。よろしいですか？"),
            QStringLiteral("棋譜データ") + Verb(direction) + QStringLiteral("の確認")};
}
Notice GameMovedNotice(ArchiveDirection direction, const QString& opponent, const QString& game) {
    return {GameOf(opponent, game) + u'を' + Verb(direction) + QStringLiteral("しました。"),
            QStringLiteral("棋譜データを") + Verb(direction) + QStringLiteral("しました。")};
}
Notice MoveOpponentQuestion(ArchiveDirection direction, const QString& opponent) {
    return {opponent + QStringLiteral(" さんを") + Verb(direction) +
                QStringLiteral("します。よろしいですか？"),
            QStringLiteral("対局者") + Verb(direction) + QStringLiteral("の確認")};
}
Notice OpponentMovedNotice(ArchiveDirection direction, const QString& opponent) {
    return {opponent + QStringLiteral(" さんを") + Verb(direction) + QStringLiteral("しました。"),
            QStringLiteral("対局者を") + Verb(direction) + QStringLiteral("しました。")};
}

Notice SameFolderNotice(ArchiveDirection direction) {
    // Source and target are the same folder here, so the list already shows the place the move
    // would lead to. For Archive it reads: the list is 「退避後の棋譜」, choose 「対局中の棋譜」 to do 退避.
    return {QStringLiteral("いま一覧にあるのは「%1」です。%2するには、右上の「%3」を選んでください。\n%4")
                .arg(TargetName(direction), Verb(direction), SourceName(direction), kUnchanged),
            Verb(direction) + QStringLiteral("できません。")};
}
Notice GameVanishedNotice(const QString& opponent, const QString& game) {
    // Promises that the list is refreshed, so it belongs with Status::OutOfDate, as CheckGame
    // returns it.
    return {GameOf(opponent, game) +
                QStringLiteral("の棋譜ファイルが見つかりません。ほかで移動または削除されたよう"
                               "です。一覧を新しくします。\n") +
                kUnchanged,
            QStringLiteral("棋譜が見つかりません。")};
}
Notice OpponentVanishedNotice(const QString& opponent) {
    return {opponent +
                QStringLiteral(" さんのフォルダーが見つかりません。ほかで移動または削除されたようです。"
                               "一覧を新しくします。\n") +
                kUnchanged,
            QStringLiteral("対局者が見つかりません。")};
}
// Takes no direction and names both deleting and moving, because CheckOpponentFolder returns it
// for either, and PrepareTargetFolder for a link on the target side.
Notice LinkedFolderNotice(const QString& path) {
    return {QStringLiteral(
                "次のフォルダーはシンボリックリンクのため、その中のファイルは消去も移動もしません。\n%1\n%2")
                .arg(path, kUnchanged),
            QStringLiteral("操作できません。")};
}
Notice TargetHoldsGameNotice(ArchiveDirection direction, const QString& opponent, const QString& game,
                             const QString& target) {
    // The call to arg binds to the literal alone, before the +, so a "%1" inside an opponent's or
    // game's name is not taken for a place marker.
    return {GameOf(opponent, game) + QStringLiteral("の棋譜は「%1」にすでにあります。上書きしないため、%2"
                                                    "しませんでした。\n%3\n%4")
                                         .arg(TargetName(direction), Verb(direction), target, kUnchanged),
            Verb(direction) + QStringLiteral("できません。")};
}
Notice GamesAppearedNotice(const QString& opponent) {
    return {opponent +
                QStringLiteral(" さんのフォルダーに棋譜があります。対局を一つずつ選んで操作してくださ"
                               "い。一覧を新しくします。\n") +
                kUnchanged,
            QStringLiteral("対局者に棋譜があります。")};
}
Notice NotRecordsNotice(const QString& opponent, const QStringList& names) {
    constexpr qsizetype kListed = 10;
    // first() must not be asked for more names than there are, hence the min. With 12 names ten
    // are listed and "（ほか 2 個）" follows; with exactly ten there is no such line.
    QString listed = names.first(std::min(kListed, names.size())).join(u'\n');
    if (names.size() > kListed) listed += QStringLiteral("\n（ほか %1 個）").arg(names.size() - kListed);
    // The total goes in first and by itself; the names and the closing sentence then go in
    // together in one pass. A file name containing "%3" therefore stays as it is.
    return {opponent + QStringLiteral(" さんのフォルダーに棋譜でないファイルやフォルダーが %1 個あるため、"
                                      "消去しません。必要なものかどうか確かめて、ほかへ移してから消去して"
                                      "ください。\n%2\n%3")
                           .arg(names.size())
                           .arg(listed, kUnchanged),
            QStringLiteral("対局者を消去できません。")};
}
Notice GameDeleteFailedNotice(const QString& opponent, const QString& game, const QString& path,
                              const QString& reason) {
    // "Nothing changed" holds because DeleteGame removes the backup and the kept SGF information
    // only after the record itself is gone.
    return {GameOf(opponent, game) +
                QStringLiteral("を消去できませんでした。\n%1\n%2\n%3").arg(path, reason, kUnchanged),
            QStringLiteral("消去できませんでした。")};
}
Notice FolderNotRemovedNotice(const QString& opponent, const QString& path, const QString& reason) {
    return {opponent + QStringLiteral(" さんのフォルダーを削除できませんでした。\n%1\n%2\n%3")
                           .arg(path, reason, kUnchanged),
            QStringLiteral("消去できませんでした。")};
}
Notice TargetFolderFailedNotice(ArchiveDirection direction, const QString& path, const QString& reason) {
    return {QStringLiteral("%1先のフォルダーを作れませんでした。\n%2\n%3\n%4")
                .arg(Verb(direction), path, reason, kUnchanged),
            Verb(direction) + QStringLiteral("できませんでした。")};
}
Notice GameMoveFailedNotice(ArchiveDirection direction, const QString& opponent, const QString& game,
                            const QString& reason, const QString& changed) {
    return {
        GameOf(opponent, game) +
            QStringLiteral("を%1できませんでした。\n%2\n%3").arg(Verb(direction), reason, Changed(changed)),
        Verb(direction) + QStringLiteral("できませんでした。")};
}
Notice OpponentMoveFailedNotice(ArchiveDirection direction, const QString& opponent, const QString& path,
                                const QString& reason, const QString& changed) {
    // An opponent is moved by making the target folder and removing the source one, so the step
    // that fails here is the removal. MoveOpponent does not look for files beforehand; a folder
    // that still holds some shows up as the "not empty" reason.
    return {opponent + QStringLiteral(" さんのフォルダーを「%1」から削除できなかったため、%2できませんでした"
                                      "。\n%3\n%4\n%5")
                           .arg(SourceName(direction), Verb(direction), path, reason, Changed(changed)),
            Verb(direction) + QStringLiteral("できませんでした。")};
}

// Takes the number as an argument, so callers must save errno before any further call can
// overwrite it, as MoveGame does before it removes the folder it made. PrepareTargetFolder also
// passes ENOTDIR without a failed system call, to get the sentence for a file standing where the
// folder should be.
QString FailureReason(int error) {
    switch (error) {
    // rmdir may report a folder with contents by either of these numbers, so they share one
    // sentence.
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("フォルダーが空ではありません。");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みの権限がありません。");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です。");
    case ENOSPC:
        return QStringLiteral("ディスクに空きがありません。");
    case EXDEV:
        return QStringLiteral("別のディスクへは移せません。");
    case ENOENT:
        return QStringLiteral("見つかりません。");
    case EISDIR:
        return QStringLiteral("ファイルではなくフォルダーです。");
    case ENOTDIR:
        return QStringLiteral("フォルダーではありません。");
    default:
        // The full stop is added so that this reason ends like the sentences above; the notices
        // put it on a line of its own without punctuation.
        return SystemReason(error) + u'。';
    }
}

} // namespace rupora
