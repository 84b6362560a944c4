/*
 * Takes a print job to a printer or a PDF file, asking the user when the wish cannot be met as it
 * stands. ChosenPrinter and CardPaper settle target and paper beforehand and return nothing on a
 * cancel; PrintOrOfferPdf then runs the job and, if it fails, offers SaveAsPdf. CardPrintableArea
 * finds printer and paper without asking.
 */
#include "platform/print_flow.h"

#include <QDir>

namespace rupora {

PrintOutcome SaveAsPdf(Platform& platform, const PrintJob& job, const QString& pdfName,
                       const QString& title) {
    const QString path = platform.files.pdfSavePath(QDir::home().filePath(pdfName));
    // An empty path is taken as a cancel: the job does not run and no box follows.
    if (path.isEmpty()) return PrintOutcome::NotDone;
    const PrintResult saved = job(PrintTarget::pdfFile(path));
    if (!saved.ok()) {
        platform.boxes.show(saved.message(), title, MsgButtons::Ok, MsgIcon::Warning);
        return PrintOutcome::NotDone;
    }
    platform.boxes.show(
        QStringLiteral("PDF ファイルに保存しました。\n%1").arg(QDir::toNativeSeparators(path)), title);
    return PrintOutcome::SavedAsPdf;
}

std::optional<PrintTarget> ChosenPrinter(Platform& platform, const QString& appFolder, PrinterUse use,
                                         const QString& title) {
    const PrinterChoiceFile file = ReadPrinterChoices(appFolder);
    const QString& chosen = file.choices[use];
    // An empty choice passes straight through, because a target with an empty name means the
    // default printer.
    if (chosen.isEmpty() || platform.printer.printerNames().contains(chosen))
        return PrintTarget::printer(chosen);
    const QString fallback = platform.printer.defaultPrinterName();
    const QString question =
        QStringLiteral("%1用に選んであるプリンタ「%2」が見つかりません。\n\n"
                       "通常使うプリンタ%3に印刷しますか？\n"
                       "（「プリンタ選択」、印刷画面では「プリンタ」で選び直すことができます。）")
            .arg(use == PrinterUse::Cards ? QStringLiteral("はがき") : QStringLiteral("Ａ４"), chosen,
                 fallback.isEmpty() ? QString() : QStringLiteral("「%1」").arg(fallback));
    // The stored choice is only read here, so the question returns on later calls while the
    // printer stays missing and chosen.
    if (platform.boxes.show(question, title, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return std::nullopt;
    return PrintTarget::defaultPrinter();
}

PrintOutcome PrintOrOfferPdf(Platform& platform, const PrintJob& job, const QString& pdfName,
                             const QString& title, const PrintTarget& printer, QString* printedOn) {
    // The job finds its printer, or says there is none (NoPrinter): the printing system is asked once.
    const PrintResult printed = job(printer);
    if (printed.ok()) {
        // Written on success alone; otherwise the caller's string keeps what it held.
        if (printedOn) *printedOn = printed.detail;
        return PrintOutcome::Printed;
    }
    const QString offer = printed.message() + QStringLiteral("\n\n代わりに PDF ファイルに保存しますか？");
    if (platform.boxes.show(offer, title, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return PrintOutcome::NotDone;
    // The job runs a second time, now with a PDF target, so it must be repeatable and look at its
    // target on each run.
    return SaveAsPdf(platform, job, pdfName, title);
}

std::optional<PageKind> CardPaper(Platform& platform, const QString& title, const PrintTarget& printer) {
    // offersPaper also says false when the printer is absent, so hasPrinter tells a missing
    // default printer from one without postcards.
    const QString& name = printer.printerName;
    // Without a printer the job says so and offers the PDF, a postcard page: asked only then.
    if (platform.printer.offersPaper(PageKind::Postcard, name) ||
        (name.isEmpty() && !platform.printer.hasPrinter()))
        return PageKind::Postcard;
    const QString question =
        QStringLiteral("プリンタ「%1」には、はがき（100×148 ミリ）の用紙がありません。\n\n"
                       "プリンタに設定されている用紙に印字しますか？\n"
                       "はがきの内容は用紙の左上の角から、はがきと同じ位置に印字されます。\n"
                       "（キャンセルして「PDF に保存」を使うこともできます。）")
            .arg(name.isEmpty() ? platform.printer.defaultPrinterName() : name);
    if (platform.boxes.show(question, title, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return std::nullopt;
    return PageKind::PrinterDefault;
}

std::optional<QRectF> CardPrintableArea(const Platform& platform, const QString& appFolder,
                                        QString& printerName) {
    const QString chosen = ReadPrinterChoices(appFolder).choices[PrinterUse::Cards];
    // A chosen printer that is gone gives way to the default one without a word, where
    // ChosenPrinter would ask.
    const QString name = platform.printer.printerNames().contains(chosen) ? chosen : QString();
    printerName = name.isEmpty() ? platform.printer.defaultPrinterName() : name;
    const PageKind paper = platform.printer.offersPaper(PageKind::Postcard, name) ? PageKind::Postcard
                                                                                  : PageKind::PrinterDefault;
    const std::optional<QRectF> area = platform.printer.printableArea(paper, name);
    const QRectF card(QPointF(), PageSizeTwips(PageKind::Postcard));
    // An area holding the whole card is reported as nothing, so a result means that some of the
    // card is lost. On larger paper with margins of 240, a card 5670 wide keeps 240 to 5670: only
    // the left and top strips fall away.
    if (!area || area->contains(card)) return std::nullopt;
    return area->intersected(card);
}

QString PrintedNote(const QString& printedOn) {
    return QStringLiteral("印字をプリンタ「%1」に送りました。").arg(printedOn);
}

QString PdfFileName(const QStringList& parts) {
    QString name = parts.join(u'_');
    // The replacing runs over the joined name, before the extension is added: "1/2" and "a:b"
    // become "1_2_a_b.pdf".
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'_';
    return name + QStringLiteral(".pdf");
}

} // namespace rupora
