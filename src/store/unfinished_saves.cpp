#include "store/unfinished_saves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/text_file.h"

namespace rupora {

namespace {

void RemoveIn(const QString& folder, int levelsBelow, QStringList& removed) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        if (info.isSymLink()) continue;
        if (info.isDir()) {
            if (levelsBelow > 0) RemoveIn(info.filePath(), levelsBelow - 1, removed);
        } else if (info.isFile() && IsTemporarySaveName(info.fileName()) && QFile::remove(info.filePath())) {
            removed << info.filePath();
        }
    }
}

} // namespace

QStringList RemoveUnfinishedSaves(const QString& appFolder) {
    QStringList removed;
    RemoveIn(appFolder, 3, removed);
    return removed;
}

} // namespace rupora
