#pragma once
// Folders private to the user. The data folder holds opponents' names and home addresses: the folders
// the program makes in it are readable, writable and searchable by the user alone (0700), as the files it
// writes are 0600 (PendingSave, store/text_file.h).
#include <QString>
#include <optional>

namespace rupora {

// Makes `folder` and every folder missing on its way, each 0700 (less what the process's file mode mask
// takes away). Folders that are there, and links to folders, are left as they are. True when the folder
// is there afterwards, made now or not.
bool MakePrivateFolder(const QString& folder);

// The permission bits (0755, say) of `folder`, the folder a link there leads to, when accounts other
// than its user's (its group, everyone) may read, write or enter it; nothing when it is private or
// cannot be looked at.
std::optional<unsigned> OpenFolderMode(const QString& folder);

// Takes every permission of the group and of everyone off `folder` (0755 becomes 0700). Empty when done,
// else why not, in Japanese.
QString MakeFolderPrivate(const QString& folder);

} // namespace rupora
