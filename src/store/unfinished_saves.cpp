/*
 * Walks the data folder and deletes files whose names look like the atomic writer's temporary
 * files. The name alone decides, so IsUnfinishedSave is strict: it would rather leave a leftover
 * than take a user's file. RemoveIn collects the paths it really deleted.
 */
#include "store/unfinished_saves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace rupora {

namespace {

// "NAME.txt.AbCdEf": a stored file's name, a dot and six letters of mixed case (the atomic writer's
// temporary name). Read without a regular expression: the start need not load the regex engine for it.
bool IsUnfinishedSave(const QString& name) {
    constexpr int kLetters = 6;
    // For "a.txt.AbCdEf", 12 characters long, dot is 5, the stored name is "a.txt" and its own dot
    // is at 1.
    const int dot = int(name.size()) - kLetters - 1;
    if (dot < 0 || name[dot] != u'.') return false;
    const QStringView letters = QStringView(name).mid(dot + 1);
    bool lower = false, upper = false;
    for (const QChar c : letters) {
        if (c.unicode() >= 0x80 || !c.isLetter()) return false;
        (c.isLower() ? lower : upper) = true;
    }
    const QStringView stored = QStringView(name).left(dot);
    const int extension = int(stored.lastIndexOf(u'.'));
    // Turns away a stored name without a dot (-1) and one that is nothing but an extension, such
    // as ".txt" (0).
    if (extension <= 0) return false;
    static constexpr QStringView kKinds[] = {u"txt", u"dat", u"sgf", u"pdf"};
    const QStringView kind = stored.mid(extension + 1);
    const bool known = std::any_of(std::begin(kKinds), std::end(kKinds),
                                   [&](QStringView k) { return kind.compare(k, Qt::CaseInsensitive) == 0; });
    return known && lower && upper;
}

void RemoveIn(const QString& folder, int levelsBelow, QStringList& removed) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        // Links are neither followed nor deleted, so the walk cannot leave the folder through one.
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
