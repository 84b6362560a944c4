/*
 * Stores a percentage as one line of text and accepts it on reading only if it is in the offered
 * list; saving does not check the list.
 */
#include "store/display_size.h"

#include <algorithm>

namespace rupora {

namespace {
QString filePath(const QString& appFolder) {
    return appFolder + u'/' + kDisplaySizeFileName;
}
} // namespace

std::optional<int> ReadDisplaySize(const QString& appFolder) {
    const std::optional<QString> text = readTextFile(filePath(appFolder));
    if (!text) return std::nullopt;
    bool ok = false;
    const int percent = text->trimmed().toInt(&ok);
    // A well-formed number is not enough: 110 parses but is refused like plain text.
    if (!ok || std::find(kDisplaySizes.begin(), kDisplaySizes.end(), percent) == kDisplaySizes.end())
        return std::nullopt;
    return percent;
}

SaveResult SaveDisplaySize(const QString& appFolder, int percent) {
    return saveTextFile(filePath(appFolder), QString::number(percent) + u'\n');
}

} // namespace rupora
