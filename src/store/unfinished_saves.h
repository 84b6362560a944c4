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

} // namespace rupora
