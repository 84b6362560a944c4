#include "store/unfinished_saves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rupora {

namespace {

bool IsUnfinishedSave(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral(R"(^.+\.(txt|dat|sgf|pdf)\.([A-Za-z]{6})$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) return false;
    const QString letters = match.captured(2);
    return letters != letters.toLower() && letters != letters.toUpper();
}

void RemoveIn(const QString& folder, int levelsBelow, QStringList& removed) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        if (info.isSymLink()) continue;
        if (info.isDir()) {
            if (levelsBelow > 0) RemoveIn(info.filePath(), levelsBelow - 1, removed);
        } else if (info.isFile() && IsUnfinishedSave(info.fileName()) && QFile::remove(info.filePath())) {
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
