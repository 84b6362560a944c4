/*
 * Decides at the start whether the program may run in its data folder, by taking the folder's lock
 * and turning each lock state into a lock for the caller or a message and no lock. A doubtful lock
 * file is put to the user first, and on OK it is removed and the lock is tried a second time. The
 * state after that goes through the same switch as a first try, and the question is not asked
 * again.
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
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the reason
    // stays plain text.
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

QString NotRemovedMessage(const QString& appFolder) {
    return QStringLiteral(
               "ロックファイル .rupora.lock を取り除けませんでした。\n%1\n"
               "ルポラを終了します。このファイルを手で移すか消してから、もう一度起動してください。")
        .arg(QDir::toNativeSeparators(appFolder + u'/' + kLockFileName));
}

void Tell(MessageBoxes& boxes, const QString& message, const QString& title) {
    // Written before the box opens, so the message is on standard error even while the box waits
    // for an answer.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    boxes.show(message, title, MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

std::optional<DataFolderLock> LockForStart(const QString& appFolder, MessageBoxes& boxes) {
    DataFolderLock lock = LockDataFolder(appFolder);
    if (lock.state == DataFolderLock::State::Doubtful) {
        const QString question = DoubtfulLockQuestion(appFolder, lock.reason);
        std::fprintf(stderr, "%s\n", qPrintable(question));
        if (boxes.show(question, kCannotStartTitle, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
            return std::nullopt;
        if (!RemoveDoubtfulLock(appFolder)) {
            Tell(boxes, NotRemovedMessage(appFolder), kCannotStartTitle);
            return std::nullopt;
        }
        // Removing the file gives no lock in itself, and another program may have taken the folder
        // meanwhile, so the new state decides below.
        lock = LockDataFolder(appFolder);
    }
    switch (lock.state) {
    case DataFolderLock::State::Locked:
        // Done only with the lock held; the read-only case below holds none and leaves the folder
        // alone.
        RemoveUnfinishedSaves(appFolder);
        return lock;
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
    return std::nullopt;
}

} // namespace rupora
