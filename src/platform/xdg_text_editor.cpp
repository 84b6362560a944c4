#include "platform/xdg_text_editor.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace rupora {

void XdgTextEditor::open(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        boxes_.show(QStringLiteral("ファイルが見つかりません。\n%1").arg(path),
                    QStringLiteral("ファイルを開けません"), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
        boxes_.show(QStringLiteral("テキストエディタを起動できませんでした。xdg-open（xdg-"
                                   "utils）が入っているか確かめてください。\n%1")
                        .arg(path),
                    QStringLiteral("ファイルを開けません"), MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace rupora
