/*
 * Puts a group of files on the disk in three stages: add writes each temporary file at once,
 * syncWritten syncs those not yet synced, and commit renames them in order and then syncs their
 * folders. unsynced_ divides entries_ into those already synced and those still waiting. A failure
 * stays in its entry's result, and the later stages pass that entry over.
 */
#include "store/save_batch.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fcntl.h>
#include <unistd.h>

namespace rupora {

namespace {

// Syncs a folder's entries: the names renamed into it reach the disk.
bool syncFolder(const QString& folder) {
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    bool ok = ::fsync(handle) == 0;
    if (::close(handle) != 0) ok = false;
    return ok;
}

} // namespace

QString SaveBatchOutcome::folderMessage() const {
    if (unsyncedFolders.isEmpty()) return {};
    return QStringLiteral("ファイルは書き込みましたが、フォルダの変更をディスクに書き込めませんでした。"
                          "電源が切れると、書き込んだファイルが失われることがあります。\n") +
           unsyncedFolders.join(u'\n');
}

SaveBatch::~SaveBatch() = default;

int SaveBatch::add(const QString& path, const QByteArray& bytes, int after, IfThere ifThere) {
    if (int(entries_.size() - unsynced_) >= kOpenFiles) syncWritten();
    Entry& entry = entries_.emplace_back();
    entry.save = std::make_unique<PendingSave>(path);
    // The new entry is already in the vector, so its own index is size minus 1: the third file,
    // index 2, may wait for 0 or 1, and any other value becomes -1, no condition.
    entry.after = after >= 0 && after < int(entries_.size()) - 1 ? after : -1;
    entry.ifThere = ifThere;
    entry.result = entry.save->writeUnsynced(bytes);
    return int(entries_.size()) - 1;
}

void SaveBatch::syncWritten() {
    for (size_t i = unsynced_; i < entries_.size(); ++i)
        if (entries_[i].result.ok()) entries_[i].save->startWriteback();
    for (size_t i = unsynced_; i < entries_.size(); ++i)
        if (entries_[i].result.ok()) entries_[i].result = entries_[i].save->sync();
    unsynced_ = entries_.size();
}

SaveBatchOutcome SaveBatch::commit() {
    syncWritten();

    SaveBatchOutcome outcome;
    QStringList folders; // in the order their first file went in
    QSet<QString> seen;
    for (Entry& entry : entries_) {
        // The file waited for has a lower index, so its rename has already been tried and its
        // result is final; a failure thus runs down a whole chain.
        if (entry.result.ok() && entry.after >= 0 && !entries_[size_t(entry.after)].result.ok())
            entry.result = SaveResult::fail(SaveResult::Status::IoError, entry.save->path());
        if (entry.result.ok()) entry.result = entry.save->commit(entry.ifThere);
        if (entry.result.ok()) {
            const QString folder = QFileInfo(entry.save->path()).path();
            if (!seen.contains(folder)) {
                seen.insert(folder);
                folders << folder;
            }
        }
        outcome.files.push_back(entry.result);
    }
    for (const QString& folder : folders)
        if (!syncFolder(folder)) outcome.unsyncedFolders << folder;
    // Destroying the entries removes the temporary files that were not renamed, and indices start
    // from 0 again.
    entries_.clear();
    unsynced_ = 0;
    return outcome;
}

} // namespace rupora
