/*
 * Asks for the PDF's path with Qt's save dialog and returns it with a .pdf ending.
 */
#include "reply/pdf_file_chooser.h"

#include <QFileDialog>

namespace rupora {

std::optional<QString> QtPdfFileChooser::choose(QWidget* parent, const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("PDFファイルに保存"), suggested,
                                                QStringLiteral("PDFファイル (*.pdf)"));
    if (path.isEmpty()) return std::nullopt;
    // Case is ignored, so "card.PDF" does not become "card.PDF.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path;
}

} // namespace rupora
