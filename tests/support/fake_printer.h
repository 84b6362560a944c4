#pragma once
// A printer that keeps its pages (needs Qt Gui: the screen copy is a QImage).
#include <QImage>
#include <QMarginsF>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/printer.h"
#include "printing/qt_printer.h"
#include "support/recording_surface.h"

namespace rupora {

// A printer that keeps each page instead of printing it: the drawing calls as a RecordingSurface lists them,
// or the image's size. `failures` makes the next jobs fail, in order.
class FakePrinter : public Printer {
public:
    struct Page {
        PageKind kind;
        PrintTarget target;
        QStringList calls; // a drawn page
        QSize imageSize;   // a page of printImage
    };
    std::vector<Page> pages;
    std::deque<PrintResult::Status> failures;
    bool printerPresent = true;
    QString printerName = QStringLiteral("FakePrinter");
    bool postcardPaper = true; // the default printer has postcards among its papers
    // Printers besides the default one, and those of them without postcards.
    QStringList otherPrinters;
    QStringList withoutPostcards;
    QStringList fonts = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")};

    // How often the program asked which printers there are and what they take (each a question to the
    // printing system on a real printer): hasPrinter, defaultPrinterName, printerNames, offersPaper.
    mutable int questions = 0;

    bool hasPrinter() const override {
        ++questions;
        return printerPresent;
    }
    QString defaultPrinterName() const override {
        ++questions;
        return printerPresent ? printerName : QString();
    }
    QStringList printerNames() const override {
        ++questions;
        return names();
    }
    bool offersPaper(PageKind kind, const QString& name = QString()) const override {
        ++questions;
        if (!isThere(name)) return false;
        if (name.isEmpty() || name == printerName) return kind != PageKind::Postcard || postcardPaper;
        return kind != PageKind::Postcard || !withoutPostcards.contains(name);
    }
    QStringList fontNames() const override { return fonts; }
    // The unprintable margins every printer reports, in twips (none: the whole sheet prints).
    QMarginsF unprintable;
    // Measured as the real printer measures it: window tests compare the preview with the paper.
    double lineHeight(const SurfaceFont& font) const override { return PaperLineHeight(font); }
    double textWidth(const QString& text, const SurfaceFont& font) const override {
        return PaperTextWidth(text, font);
    }
    QStringList brokenToWidth(const QString& text, const SurfaceFont& font, double width) const override {
        return PaperLinesOfWidth(text, font, width);
    }
    std::vector<std::optional<QRectF>> inkBoxes(PageKind kind,
                                                const std::vector<PageDrawing>& drawings) const override {
        return PaperInkBoxes(kind, drawings);
    }
    // How often the printable area was asked (the real printer asks the system once a turn of the event
    // loop, however often it is asked).
    mutable int areaQuestions = 0;
    std::optional<QRectF> printableArea(PageKind kind, const QString& name = QString()) const override {
        ++areaQuestions;
        if (!isThere(name)) return std::nullopt;
        return QRectF(QPointF(), PageSizeTwips(kind)).marginsRemoved(unprintable);
    }

private:
    // Whether the printer named (the default one: no name) is set up.
    bool isThere(const QString& name) const {
        return name.isEmpty() || name == printerName ? printerPresent : otherPrinters.contains(name);
    }
    QStringList names() const {
        return printerPresent ? QStringList{printerName} + otherPrinters : otherPrinters;
    }
    PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) override {
        PrintResult result = refusal(target);
        if (!result.ok()) return result;
        RecordingSurface page;
        draw(page, PageSizeTwips(kind));
        pages.push_back({kind, target, page.calls, {}});
        return result;
    }
    PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) override {
        PrintResult result = refusal(target);
        if (!result.ok()) return result;
        pages.push_back({kind, target, {}, image.size()});
        return result;
    }
    // The job's refusal, else done, naming where it went.
    PrintResult refusal(const PrintTarget& target) {
        if (!target.isPdf() && !target.printerName.isEmpty() && !names().contains(target.printerName))
            return PrintResult::fail(PrintResult::Status::PrinterGone, target.printerName);
        if (!target.isPdf() && target.printerName.isEmpty() && !printerPresent)
            return PrintResult::fail(PrintResult::Status::NoPrinter, {});
        if (failures.empty())
            return {PrintResult::Status::Ok, target.isPdf()                 ? target.pdfPath
                                             : target.printerName.isEmpty() ? printerName
                                                                            : target.printerName};
        const PrintResult::Status s = failures.front();
        failures.pop_front();
        return PrintResult::fail(s, target.isPdf() ? target.pdfPath : printerName);
    }
};

} // namespace rupora
