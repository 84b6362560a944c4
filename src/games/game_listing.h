#pragma once
// The opponents and games of a records folder, as the windows list them. There is no index file: an
// opponent is a sub-folder of the records folder, a game is a "<game>.txt" file in the opponent's
// folder. Every window that lists opponents or games (the main window, registration, archive) reads
// them through these two functions, so all lists show the same names in the same order.
#include <QString>
#include <QStringList>

namespace rupora {

// The names of the sub-folders of `recordsFolder`, in ascending name order (UTF-16 code unit order,
// as a sorted directory listing gives them). Hidden folders (a leading dot) are not listed. A missing
// folder gives an empty list.
QStringList ListOpponentNames(const QString& recordsFolder);

// The games of `opponent`: the record files "*.txt" (the extension in any case, isRecordFileName) in
// `recordsFolder`/`opponent`, without their extension, in ascending name order, each name once. With an empty
// `opponent` the records folder itself is listed (it normally holds no record files). Hidden files are not
// listed.
QStringList ListGameNames(const QString& recordsFolder, const QString& opponent);

} // namespace rupora
