#include "platform/print_flow.h"

#include <QDir>

namespace rupora {

bool SaveAsPdf(Platform& platform, const PrintJob& job, const QString& pdfName, const QString& title) {
    const QString path = platform.files.pdfSavePath(QDir::home().filePath(pdfName));
    if (path.isEmpty()) return false;
    const PrintResult saved = job(PrintTarget::pdfFile(path));
    if (!saved.ok()) {
        platform.boxes.show(saved.message(), title, MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    platform.boxes.show(
        QStringLiteral("PDF ファイルに保存しました。\n%1").arg(QDir::toNativeSeparators(path)), title);
    return true;
}

bool PrintOrOfferPdf(Platform& platform, const PrintJob& job, const QString& pdfName, const QString& title) {
    const PrintResult printed = platform.printer.hasPrinter()
                                    ? job(PrintTarget::defaultPrinter())
                                    : PrintResult::fail(PrintResult::Status::NoPrinter, QString());
    if (printed.ok()) return true;
    const QString offer = printed.message() + QStringLiteral("\n\n代わりに PDF ファイルに保存しますか？");
    if (platform.boxes.show(offer, title, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return false;
    return SaveAsPdf(platform, job, pdfName, title);
}

QString PdfFileName(const QStringList& parts) {
    QString name = parts.join(u'_');
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'_';
    return name + QStringLiteral(".pdf");
}

} // namespace rupora
