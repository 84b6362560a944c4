/*
 * Keeps one user name as the first line of a small text file, its white space trimmed and
 * collapsed both on reading and on saving.
 */
#include "sgf/sgf_user_name.h"

#include <QFileInfo>

namespace rupora {

QString SgfUserNamePath(const QString& appFolder) {
    return appFolder + u'/' + kSgfUserNameFileName;
}

SgfUserName ReadSgfUserName(const QString& appFolder) {
    const QString path = SgfUserNamePath(appFolder);
    if (!QFileInfo::exists(path)) return {};
    const std::optional<QString> text = readTextFile(path);
    // U+FFFD stands where bytes could not be decoded, so such a file is reported as unreadable
    // instead of giving a damaged name.
    if (!text || text->contains(QChar(0xFFFD))) return {{}, true};
    return {text->section(u'\n', 0, 0).simplified()};
}

SaveResult SaveSgfUserName(const QString& appFolder, const QString& name) {
    return saveTextFile(SgfUserNamePath(appFolder), name.simplified() + u'\n');
}

} // namespace rupora
