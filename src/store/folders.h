#pragma once
// The program folder and the data folders in it.
#include <QString>

namespace rupora {

inline const QString kInProgressName = QStringLiteral("対局中棋譜");
inline const QString kArchiveName = QStringLiteral("退避後棋譜");
inline const QString kAddressName = QStringLiteral("Address");

// The shared files of an installed program, `<executable folder>/../share/rupora`, when that folder holds
// the help texts (`starter/`); empty for a program started from its build tree.
QString InstalledShareFolder(const QString& executableFolder);

// The folder that holds the program's data: $RUPORA_HOME when it is set and not empty; else, for an
// installed program, `rupora` in the user's data folder ($XDG_DATA_HOME, ~/.local/share); else the folder
// of the executable. Never ends in a slash.
QString ResolveAppFolder(const QString& executableFolder);

// Where the help texts and the starter terms list are copied from: the installed share folder's
// `starter/`, else the copy built into the program (":/starter").
QString StarterSourceFolder(const QString& executableFolder);

// Makes AppFolder (when missing) and its three data folders, each only when missing. Failures are passed
// over: the program starts anyway.
void MakeDataFolders(const QString& appFolder);

} // namespace rupora
