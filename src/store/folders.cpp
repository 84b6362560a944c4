#include "store/folders.h"

#include <QDir>

namespace rupora {

QString ResolveAppFolder(const QString& executableFolder) {
    QString folder = qEnvironmentVariable("RUPORA_HOME");
    if (folder.isEmpty()) folder = executableFolder;
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    return folder;
}

void MakeDataFolders(const QString& appFolder) {
    QDir().mkpath(appFolder);
    for (const QString& name : {kInProgressName, kArchiveName, kAddressName})
        QDir(appFolder).mkdir(name);
}

} // namespace rupora
