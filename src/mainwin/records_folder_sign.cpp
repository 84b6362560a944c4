/*
 * Builds the sign and the window caption that name the archive folder, both from kArchiveName.
 */
#include "mainwin/records_folder_sign.h"

#include "board/edge_numbers.h"
#include "store/folders.h"

namespace rupora {

QString ArchiveInUseSign() {
    return kArchiveName + QStringLiteral("（退避した対局）を表示しています");
}

QString MainWindowTitle(const QString& caption, bool archive) {
    // A caption other than kMainCaption comes back unchanged, even while the archive is listed.
    if (!archive || caption != kMainCaption) return caption;
    return caption + QStringLiteral("　［") + kArchiveName + u'］';
}

} // namespace rupora
