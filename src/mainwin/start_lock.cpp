/*
 * Takes the data folder's lock when the program starts and speaks to the user when that does not
 * go smoothly. LockForStart tries once; a doubtful lock leads to a question and, on OK, to its
 * removal and one second try. The state of the last try then decides between handing the lock to
 * the caller and telling why the start ends. The other functions build the texts for this, and
 * Tell puts one on standard error and in a box.
 */
#include "mainwin/start_lock.h"

#include <QDir>
#include <cstdio>

#include "store/unfinished_saves.h"

namespace rupora {

namespace {

QString Folder(const QString& appFolder) {
    return QDir::toNativeSeparators(appFolder);
}

QString CannotLockMessage(const QString& appFolder, const QString& reason) {
    return QStringLiteral(
               "データフォルダにロックファイル .rupora.lock を作れないため、ルポラを起動できません。\n"
               "理由: %1。\n%2\n"
               "このファイルは、同じフォルダで二つのルポラが動いて棋譜がこわれるのを防ぐためのものです。"
               "原因を取り除いてから、もう一度起動してください。")
        .arg(reason, Folder(appFolder));
}

QString DoubtfulLockQuestion(const QString& appFolder, const QString& reason) {
    return QStringLiteral(
               "データフォルダのロックファイル .rupora.lock は%1。\n%2\n"
               "このファイルがある間は、ほかのルポラがこのフォルダを使っているものとして起動しません。\n\n"
               "このデータフォルダを使っているルポラがほかにないことを確かめてから OK を押してください。"
               "ロックファイルを取り除いて起動します。キャンセルを押すと終了します。")
        .arg(reason, Folder(appFolder));
}

// A lock that a sync client (or a shared disk) brought from another computer: its program may still run
// there, which no lock of this computer's can see.
QString OtherComputerQuestion(const QString& appFolder, const LockHolder& holder) {
    const QString thatProgram = holder.host.isEmpty() ? QStringLiteral("そのコンピュータのルポラ")
                                                      : QStringLiteral("%1 のルポラ").arg(holder.host);
    // The four texts go in with a single arg() call, which does not look for markers inside the
    // texts it inserts. With chained calls, a folder named "a%4" would have the program's name
    // written into its path.
    return QStringLiteral(
               "このデータフォルダは、%1 から%2のルポラが使っています。\n%3\n"
               "そのルポラがまだ動いているかどうかは、このコンピュータからは確かめられません。"
               "二つのルポラが同じフォルダを同時に使うと、一方で記録した着手が失われることがあります。"
               "あちらのルポラを終了すれば、同期（Syncthing、Nextcloud、Dropbox など）がすんだあとは、"
               "この確認なしに起動できます。\n\n"
               "%4が終了していて、このデータフォルダを使っているルポラがほかにないことを確かめてから OK を"
               "押してください。ロックファイル .rupora.lock "
               "を取り除いて起動します。キャンセルを押すと終了します。")
        .arg(LockTimeText(holder.since), OtherComputerName(holder), Folder(appFolder), thatProgram);
}

QString NotRemovedMessage(const QString& appFolder) {
    return QStringLiteral(
               "ロックファイル .rupora.lock を取り除けませんでした。\n%1\n"
               "ルポラを終了します。このファイルを手で移すか消してから、もう一度起動してください。")
        .arg(QDir::toNativeSeparators(appFolder + u'/' + kLockFileName));
}

void Tell(MessageBoxes& boxes, const QString& message, const QString& title) {
    // The message is an argument and not the format, so a percent sign in a folder name prints as
    // it stands.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    boxes.show(message, title, MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

std::optional<DataFolderLock> LockForStart(const QString& appFolder, MessageBoxes& boxes,
                                           bool* namesToLookAt) {
    // Set before the first return; only the Locked case below replaces it.
    if (namesToLookAt) *namesToLookAt = true;
    DataFolderLock lock = LockDataFolder(appFolder);
    if (lock.state == DataFolderLock::State::Doubtful) {
        const QString question = lock.otherComputer ? OtherComputerQuestion(appFolder, *lock.otherComputer)
                                                    : DoubtfulLockQuestion(appFolder, lock.reason);
        std::fprintf(stderr, "%s\n", qPrintable(question));
        // Taking a lock over may let two programs write one record: Enter keeps the lock as it is.
        if (boxes.show(question, kCannotStartTitle, MsgButtons::OkCancelSafe, MsgIcon::Warning) !=
            MsgAnswer::Ok)
            return std::nullopt;
        if (!RemoveDoubtfulLock(appFolder)) {
            Tell(boxes, NotRemovedMessage(appFolder), kCannotStartTitle);
            return std::nullopt;
        }
        // Removing the file does not yet give this program the lock, and another program may take
        // it in between, so the switch goes by the state of this second try.
        lock = LockDataFolder(appFolder);
    }
    switch (lock.state) {
    case DataFolderLock::State::Locked: {
        // The walk waits for a held lock: without one, a temporary file could belong to a save
        // that another program is still writing.
        const bool names = RemoveUnfinishedSavesNotingNames(appFolder).namesToLookAt;
        if (namesToLookAt) *namesToLookAt = names;
        return lock;
    }
    case DataFolderLock::State::ReadOnlyFolder:
        return lock;
    case DataFolderLock::State::HeldByOther:
        Tell(boxes, AlreadyRunningMessage(appFolder), kAlreadyRunningTitle);
        return std::nullopt;
    case DataFolderLock::State::CannotLock:
        Tell(boxes, CannotLockMessage(appFolder, lock.reason), kCannotStartTitle);
        return std::nullopt;
    case DataFolderLock::State::Doubtful: // a second doubtful file right after the first was removed
        Tell(boxes, NotRemovedMessage(appFolder), kCannotStartTitle);
        return std::nullopt;
    }
    // A state outside the cases above ends the start as well.
    return std::nullopt;
}

} // namespace rupora
