/*
 * Picks the data folder and the source of the starter files from where the executable lies, with
 * InstalledShareFolder's check for `starter` steering both choices unless RUPORA_HOME names the
 * data folder.
 */
#include "store/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/private_folders.h"

namespace rupora {

QString InstalledShareFolder(const QString& executableFolder) {
    // cleanPath folds the ".." as text, without following links: /usr/bin gives /usr/share/rupora.
    const QString share = QDir::cleanPath(executableFolder + QStringLiteral("/../share/rupora"));
    return QFileInfo(share + QStringLiteral("/starter")).isDir() ? share : QString();
}

QString ResolveAppFolder(const QString& executableFolder) {
    QString folder = qEnvironmentVariable("RUPORA_HOME");
    if (folder.isEmpty() && !InstalledShareFolder(executableFolder).isEmpty())
        folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rupora");
    if (folder.isEmpty()) folder = executableFolder;
    // A relative RUPORA_HOME is tied to the current folder here, so a later change of directory
    // does not move the result.
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    return folder;
}

QString StarterSourceFolder(const QString& executableFolder) {
    const QString share = InstalledShareFolder(executableFolder);
    return share.isEmpty() ? QStringLiteral(":/starter") : share + QStringLiteral("/starter");
}

void MakeDataFolders(const QString& appFolder) {
    // Comes first because the three folders lie inside it.
    MakePrivateFolder(appFolder);
    for (const QString& name : {kInProgressName, kArchiveName, kAddressName})
        MakePrivateFolder(appFolder + u'/' + name);
}

} // namespace rupora
