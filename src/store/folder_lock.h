#pragma once
// One running program per data folder: two programs on one folder would each append to records the
// other has read, and restore each other's backup copy.
#include <QLockFile>
#include <QString>
#include <memory>

namespace rupora {

inline const QString kLockFileName = QStringLiteral(".rupora.lock");

// The data folder's lock, held while this object lives. `heldByOther` when another running program holds
// it. A lock left behind by a program that no longer runs is taken over. When no lock file can be made at
// all (a read-only folder), the program runs without one: it could not change anything there either.
struct DataFolderLock {
    std::unique_ptr<QLockFile> file;
    bool heldByOther = false;
};

// Takes the data folder's lock; the folder is made when missing.
DataFolderLock LockDataFolder(const QString& appFolder);

// Told when the lock is held by another running program.
QString AlreadyRunningMessage(const QString& appFolder);
inline const QString kAlreadyRunningTitle = QStringLiteral("ルポラは起動しています");

} // namespace rupora
