#include "games/game_listing.h"

#include <QDir>
#include <algorithm>

#include "store/record_file.h"

namespace rupora {

QStringList ListOpponentNames(const QString& recordsFolder) {
    QStringList names = QDir(recordsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

QStringList ListGameNames(const QString& recordsFolder, const QString& opponent) {
    const QString folder = opponent.isEmpty() ? recordsFolder : recordsFolder + u'/' + opponent;
    // Names are told by isRecordFileName, not a name filter: QDir matches a filter through a regular
    // expression, which would load the expression library at start for this alone.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    QStringList names;
    for (const QString& file : files)
        if (isRecordFileName(file)) names << file.chopped(4);
    std::sort(names.begin(), names.end());
    // "01.txt" beside "01.TXT" is one game: the program reads and writes "01.txt".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace rupora
