#pragma once
// The printer service on Qt: every page is a PDF made in memory (QPdfWriter) through a paper PainterSurface
// on a painter scaled to twips, its text maps mended (platform/pdf_text_map.h); then saved whole as a file,
// or handed to the printing system as a job on the system's default printer or the one named
// (platform/cups_job.h). QPrinter and QPrinterInfo say which printers there are, their papers and margins.
#include <QObject>
#include <QPageSize>
#include <functional>
#include <map>
#include <utility>

#include "platform/printer.h"

class QPainter;

namespace rupora {

// The height of one line of text on a PDF page, in whole twips (what QtPrinter::lineHeight gives).
double PaperLineHeight(const SurfaceFont& font);
// The width of `text` on a PDF page, in twips (what QtPrinter::textWidth gives).
double PaperTextWidth(const QString& text, const SurfaceFont& font);
// What QtPrinter::brokenToWidth and QtPrinter::inkBoxes give.
QStringList PaperLinesOfWidth(const QString& text, const SurfaceFont& font, double width);
std::vector<std::optional<QRectF>> PaperInkBoxes(PageKind kind, const std::vector<PageDrawing>& drawings);

class QtPrinter : public Printer {
public:
    bool hasPrinter() const override;
    QString defaultPrinterName() const override;
    QStringList printerNames() const override;
    bool offersPaper(PageKind kind, const QString& printerName = QString()) const override;
    QStringList fontNames() const override;
    double lineHeight(const SurfaceFont& font) const override;
    double textWidth(const QString& text, const SurfaceFont& font) const override;
    QStringList brokenToWidth(const QString& text, const SurfaceFont& font, double width) const override;
    std::vector<std::optional<QRectF>> inkBoxes(PageKind kind,
                                                const std::vector<PageDrawing>& drawings) const override;
    std::optional<QRectF> printableArea(PageKind kind, const QString& printerName = QString()) const override;

    // What a printer says of a paper: its queue (empty: no such printer), its own name and size for the
    // paper (none: it has no such paper) and the part of the sheet it prints on, in twips.
    struct QueuePaper {
        QString queue;
        std::optional<QPageSize> paper;
        QRectF printable;
    };
    using PaintPage = std::function<void(QPainter& painter, QSizeF sheet, QRectF printable)>;

private:
    PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) override;
    PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) override;
    PrintResult run(PageKind kind, const PrintTarget& target, const PaintPage& paint);
    // Each costs the printing system a few milliseconds (the queue, its PPD, a QPrinter for the margins),
    // and one press of 印 字 wants them for the figure, its fitting and the job: asked once a turn of the
    // event loop.
    const QueuePaper& queuePaper(PageKind kind, const QString& printerName) const;
    mutable std::map<std::pair<int, QString>, QueuePaper> asked_;
    mutable QObject turn_;
};

} // namespace rupora
