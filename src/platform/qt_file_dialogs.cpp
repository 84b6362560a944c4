#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace rupora {

QString QtFileDialogs::pdfSavePath(const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("PDF に保存"),
                                                suggested, QStringLiteral("PDF ファイル (*.pdf)"));
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

} // namespace rupora
