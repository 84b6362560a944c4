#pragma once
// One running program per data folder: two programs on one folder would each append to records the
// other has read, and restore each other's backup copy.
#include <QLockFile>
#include <QString>
#include <memory>

namespace rupora {

inline const QString kLockFileName = QStringLiteral(".rupora.lock");

// The data folder's lock, held while this object lives.
struct DataFolderLock {
    enum class State {
        Locked,         // this program holds the lock
        ReadOnlyFolder, // no file can be made in the folder: the program runs without a lock, it could
                        // not change anything there either
        HeldByOther,    // a running program holds it
        CannotLock,     // the lock file cannot be written (a full disk, a disk error): `reason` says why
        Doubtful,       // a lock file whose holder cannot be checked: `reason` says what is wrong with it
    };
    std::unique_ptr<QLockFile> file;
    State state = State::CannotLock;
    QString reason; // Japanese, one sentence

    bool heldByOther() const { return state == State::HeldByOther; }
};

// Takes the data folder's lock; the folder is made when missing. A lock left behind by a program that no
// longer runs on this computer is taken over. A lock file that is not one this program writes (empty,
// other text, unreadable, a folder, a link), or one of a program on another computer that cannot be
// checked from here, is left alone and told as Doubtful.
DataFolderLock LockDataFolder(const QString& appFolder);

// Removes a Doubtful lock file (a link itself, never what it points to; a folder only when empty), after
// the user has confirmed that no other program uses the folder. False when it cannot be removed.
bool RemoveDoubtfulLock(const QString& appFolder);

// Told when the lock is held by another running program.
QString AlreadyRunningMessage(const QString& appFolder);
inline const QString kAlreadyRunningTitle = QStringLiteral("ルポラは起動しています");

} // namespace rupora
