/*
 * Copies the files of one folder that another lacks, in name order, turning UTF-8 into code page
 * 932 on the way.
 */
#include "store/starter_files.h"

#include "store/text_file.h"

#include <QDir>
#include <QFile>

namespace rupora {

QStringList InstallStarterFiles(const QString& appFolder, const QString& sourceFolder) {
    QStringList written;
    const QDir source(sourceFolder);
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        const QString target = appFolder + u'/' + name;
        if (QFileInfo::exists(target)) continue;
        auto bytes = readFileBytes(source.filePath(name));
        if (!bytes) continue;
        // A failed save leaves the target absent, so the next call tries that file again.
        if (saveTextFile(target, QString::fromUtf8(*bytes)).ok()) written << name;
    }
    return written;
}

} // namespace rupora
