#pragma once
// Temporary files of saves that were cut off. QSaveFile writes "<file>.XXXXXX" (six random letters)
// beside the file and renames it over the file; a program killed in between leaves it behind.
#include <QString>
#include <QStringList>

namespace rupora {

// Removes the temporary files of cut-off saves from the data folder and the folders in it (three levels
// down), and returns their paths. Only plain files whose name is that of a file this program stores
// (.txt, .dat, .sgf, .pdf) followed by a dot and six letters of both cases are removed: a name such as
// "第１局.txt.backup" is the user's. Call it only while holding the data folder's lock, when no save of
// another program can be under way.
QStringList RemoveUnfinishedSaves(const QString& appFolder);

} // namespace rupora
