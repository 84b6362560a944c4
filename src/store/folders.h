#pragma once
// The program folder and the data folders in it.
#include <QString>

namespace rupora {

inline const QString kInProgressName = QStringLiteral("対局中棋譜");
inline const QString kArchiveName = QStringLiteral("退避後棋譜");
inline const QString kAddressName = QStringLiteral("Address");

// The folder that holds the program's data: $RUPORA_HOME when it is set and not empty, else the folder
// of the executable. Never ends in a slash.
QString ResolveAppFolder(const QString& executableFolder);

// Makes AppFolder (when missing) and its three data folders, each only when missing. Failures are passed
// over: the program starts anyway.
void MakeDataFolders(const QString& appFolder);

} // namespace rupora
