#include "games/game_listing.h"

#include <QDir>
#include <algorithm>

namespace rupora {

QStringList ListOpponentNames(const QString& recordsFolder) {
    QStringList names = QDir(recordsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

QStringList ListGameNames(const QString& recordsFolder, const QString& opponent) {
    const QString folder = opponent.isEmpty() ? recordsFolder : recordsFolder + u'/' + opponent;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    QStringList names;
    for (const QString& file : files)
        names << file.chopped(4);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace rupora
