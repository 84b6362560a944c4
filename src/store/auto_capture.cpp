/*
 * Keeps one on/off choice as a line of text: saving writes 1 or 0, and reading trims the line end
 * before comparing with "0".
 */
#include "store/auto_capture.h"

namespace rupora {

namespace {
QString filePath(const QString& appFolder) {
    return appFolder + u'/' + kAutoCaptureFileName;
}
} // namespace

bool ReadAutoCapture(const QString& appFolder) {
    const std::optional<QString> text = readTextFile(filePath(appFolder));
    return !text || text->trimmed() != u"0";
}

SaveResult SaveAutoCapture(const QString& appFolder, bool on) {
    return saveTextFile(filePath(appFolder), QStringLiteral("%1\n").arg(on ? 1 : 0));
}

} // namespace rupora
