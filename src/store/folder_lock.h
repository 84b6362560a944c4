#pragma once
// One running program per data folder: two programs on one folder would each append to records the
// other has read, and restore each other's backup copy.
//
// The lock is `.rupora.lock` in the folder, held by `flock` while the program runs and removed when it
// ends. Its text (`store/lock_holder.h`) says which program on which computer took it and when, so that a
// lock no program holds can be told apart: one left by a program of this computer that is gone is taken
// over, one a sync client brought from another computer is named to the user.
#include <QByteArray>
#include <QString>
#include <optional>

#include "store/lock_holder.h"

namespace rupora {

inline const QString kLockFileName = QStringLiteral(".rupora.lock");

// The open lock file while this program holds it; it removes the file (if it is still the one it
// opened) when it goes.
class HeldLockFile {
public:
    HeldLockFile() = default;
    HeldLockFile(int handle, QByteArray path) : handle_(handle), path_(std::move(path)) {}
    HeldLockFile(HeldLockFile&& other) noexcept;
    HeldLockFile& operator=(HeldLockFile&& other) noexcept;
    ~HeldLockFile();

    bool held() const { return handle_ >= 0; }

private:
    void release();

    int handle_ = -1;
    QByteArray path_;
};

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
    HeldLockFile file;
    State state = State::CannotLock;
    QString reason; // Japanese, a phrase that ends a sentence "ロックファイル .rupora.lock は…。"
    // Doubtful: the program on another computer that took the lock, with the time it took it (the file's
    // time when the lock file, one of an earlier version, does not say).
    std::optional<LockHolder> otherComputer;

    bool isLocked() const { return file.held(); }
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

// The computer of a lock taken elsewhere as a message names it: "別のコンピュータ（yamada-pc）".
QString OtherComputerName(const LockHolder& holder);

} // namespace rupora
