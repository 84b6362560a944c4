#pragma once
// Temporary files of saves that were cut off. The writer (PendingSave, store/text_file.h) puts the bytes
// into a temporary file of a name only this program makes (".<file>.rupora-save-XXXXXX") beside the file
// and renames it over the file; a program killed in between leaves it behind.
#include <QString>
#include <QStringList>

namespace rupora {

// Removes the temporary files of cut-off saves from the data folder and the folders in it (three levels
// down), and returns their paths. Only plain files of the writer's own name (IsTemporarySaveName) are
// removed: every other name may be the user's, "第１局.txt.Backup" or "用語.txt.Sicher" as much as any.
// Call it only while holding the data folder's lock, when no save of another program can be under way.
QStringList RemoveUnfinishedSaves(const QString& appFolder);

// As RemoveUnfinishedSaves, and in the same one walk whether a name in the data folder or the two levels
// of folders in it is not UTF-8, or the data folder holds a link (which that walk does not follow). Only
// then can the search for code page 932 names (transfer/name_repair.h) find anything there, so that a
// start that finds none goes through the data folder once.
struct UnfinishedSavesWalk {
    QStringList removed;
    bool namesToLookAt = false;
};
UnfinishedSavesWalk RemoveUnfinishedSavesNotingNames(const QString& appFolder);

} // namespace rupora
