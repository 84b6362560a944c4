#pragma once
// Many files written together, each as PendingSave writes one: until its rename a file is as it was (or
// not there), after it the file holds every byte, never part of them. What a batch saves is the wait for
// the disk: a save of one file waits for the disk once, for its bytes and the file system's journal; a
// batch writes every temporary file first, asks the system to write all of them out, and only then syncs
// each, so that the disk takes them together and most syncs find their bytes already there. The files are
// then renamed over their targets in the order they were added, and each folder a file went into is synced
// once, so that the new names are on the disk too. Every result is checked, file by file: a file whose
// write, sync or close fails is left out alone (the others go in) and reported. At most kOpenFiles
// temporary files are open at a time: a larger batch syncs them in groups as it goes, and renames every
// file at its commit all the same.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "store/text_file.h"

namespace rupora {

struct SaveBatchOutcome {
    std::vector<SaveResult> files; // the outcome of each file, in the order they were added
    // The folders whose new names could not be synced: their files are in place, whole, but a power cut
    // could still take the new names away. Empty when every folder was synced.
    QStringList unsyncedFolders;

    // What to tell the user of the unsynced folders; empty when there are none.
    QString folderMessage() const;
};

class SaveBatch {
public:
    static constexpr int kOpenFiles = 64;

    SaveBatch() = default;
    ~SaveBatch(); // a file not committed leaves no trace; its old file stays as it was
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Writes `bytes` into a temporary file beside `path` at once (its write errors, a symbolic link at
    // `path`, are found now and kept for the outcome). With `after`, the index of an earlier file of the
    // batch, the file is put in place only when that one is; with IfThere::Keep, never over a file that
    // is there by then (Status::Exists). Its index in the outcome.
    int add(const QString& path, const QByteArray& bytes, int after = -1, IfThere ifThere = IfThere::Replace);
    int size() const { return int(entries_.size()); }
    // How the write of file `index` went so far: a failed write is known at once.
    const SaveResult& written(int index) const { return entries_[size_t(index)].result; }

    // Brings every file to the disk and in place, as the header says; the batch is empty again.
    SaveBatchOutcome commit();

private:
    struct Entry {
        std::unique_ptr<PendingSave> save;
        SaveResult result; // of the write, then of the sync and the rename
        int after = -1;
        IfThere ifThere = IfThere::Replace;
    };
    // Syncs the files written since the last sync, their writeback started together.
    void syncWritten();

    std::vector<Entry> entries_;
    size_t unsynced_ = 0; // the first entry not synced yet
};

} // namespace rupora
