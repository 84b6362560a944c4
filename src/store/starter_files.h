#pragma once
// The help texts and the starter terms list that come with the program. They are kept in the program
// (UTF-8 in the source tree) and written into the program folder as code page 932 text, each only when
// the folder does not hold that file yet: a file the user has edited is never replaced.
#include <QString>
#include <QStringList>

namespace rupora {

// Copies every file of `sourceFolder` (for the program: ":/starter") that `appFolder` lacks. Returns the
// names written.
QStringList InstallStarterFiles(const QString& appFolder, const QString& sourceFolder);

} // namespace rupora
