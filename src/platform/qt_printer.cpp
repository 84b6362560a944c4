#include "platform/qt_printer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/painter_surface.h"
#include "platform/pdf_text_map.h"
#include "store/text_file.h"

namespace rupora {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr int kPdfResolution = 1200;

// Draws a page on a painter in twips from the sheet's corner; `printable` is the printer's printable area
// in twips from the same corner.
using PaintPage = std::function<void(QPainter& painter, QSizeF sheet, QRectF printable)>;

QPageSize PageSizeOf(PageKind kind) {
    // Qt's Postcard is the Japanese postcard, 100 × 148 millimetres.
    return QPageSize(kind == PageKind::Postcard ? QPageSize::Postcard : QPageSize::A4);
}

QPageLayout::Orientation OrientationOf(PageKind kind) {
    return kind == PageKind::A4Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Paints one page on `device`, which is set up for the job and draws from the sheet's corner: the painter
// is scaled to draw in twips.
PrintResult PaintOnePage(QPagedPaintDevice& device, int resolution, const PaintPage& paint,
                         const QString& where) {
    QPainter painter;
    if (!painter.begin(&device)) return PrintResult::fail(PrintResult::Status::CannotStart, where);
    painter.scale(resolution / kTwipsPerInch, resolution / kTwipsPerInch);
    QPageLayout layout = device.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    layout.setMode(QPageLayout::StandardMode); // the printable area, though the page is drawn whole
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    paint(painter, sheet.size() * kTwipsPerPoint,
          QRectF(printable.topLeft() * kTwipsPerPoint, printable.size() * kTwipsPerPoint));
    if (!painter.end()) return PrintResult::fail(PrintResult::Status::NotFinished, where);
    return {};
}

// The printer named, or the default one for an empty name; a null one when it is not there.
QPrinterInfo PrinterNamed(const QString& name) {
    return name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
}

PrintResult ToPrinter(PageKind kind, const PaintPage& paint, const QString& name) {
    const QPrinterInfo info = PrinterNamed(name);
    if (info.isNull())
        return name.isEmpty() ? PrintResult::fail(PrintResult::Status::NoPrinter, QString())
                              : PrintResult::fail(PrintResult::Status::PrinterGone, name);
    QPrinter printer(info, QPrinter::HighResolution);
    // Drawn from the sheet's corner as a PDF page is: the printer's margins move nothing.
    printer.setFullPage(true);
    // The job's own paper: the printer's stored settings stay as they are.
    if (kind != PageKind::PrinterDefault) {
        if (!printer.setPageSize(PageSizeOf(kind)) || !printer.setPageOrientation(OrientationOf(kind)))
            return PrintResult::fail(PrintResult::Status::PageRefused, info.printerName());
    }
    if (!printer.isValid()) return PrintResult::fail(PrintResult::Status::CannotStart, info.printerName());
    PrintResult done = PaintOnePage(printer, printer.resolution(), paint, info.printerName());
    if (done.ok() && printer.printerState() == QPrinter::Error)
        return PrintResult::fail(PrintResult::Status::NotFinished, info.printerName());
    return done;
}

PrintResult ToPdf(PageKind kind, const PaintPage& paint, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kPdfResolution);
        // The whole sheet is printable in a file.
        const PageKind sheet = kind == PageKind::PrinterDefault ? PageKind::A4Portrait : kind;
        if (!pdf.setPageLayout(QPageLayout(PageSizeOf(sheet), OrientationOf(sheet), QMarginsF())))
            return PrintResult::fail(PrintResult::Status::PageRefused, path);
        PrintResult done = PaintOnePage(pdf, pdf.resolution(), paint, path);
        if (!done.ok()) return done;
    }
    // The text maps give back the characters drawn, whatever font stood in (platform/pdf_text_map.h).
    const SaveResult saved = saveFileBytes(path, MendPdfTextMaps(buffer.data()));
    if (!saved.ok()) return PrintResult::fail(PrintResult::Status::NotSaved, path);
    return {};
}

PrintResult Run(PageKind kind, const PrintTarget& target, const PaintPage& paint) {
    return target.isPdf() ? ToPdf(kind, paint, target.pdfPath) : ToPrinter(kind, paint, target.printerName);
}

} // namespace

namespace {

// Measures with a paper surface on a PDF writer in memory: what a line takes on any printed page.
template <typename Measure> double OnPaper(Measure&& measure) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    QPainter painter(&pdf);
    painter.scale(pdf.resolution() / kTwipsPerInch, pdf.resolution() / kTwipsPerInch);
    const double value = measure(PainterSurface(painter, PainterSurface::Kind::Paper));
    painter.end();
    return value;
}

} // namespace

double PaperLineHeight(const SurfaceFont& font) {
    return std::round(OnPaper([&](const PainterSurface& paper) { return paper.textHeight(font); }));
}

double PaperTextWidth(const QString& text, const SurfaceFont& font) {
    return OnPaper([&](const PainterSurface& paper) { return paper.textWidth(text, font); });
}

double QtPrinter::textWidth(const QString& text, const SurfaceFont& font) const {
    return PaperTextWidth(text, font);
}

double QtPrinter::lineHeight(const SurfaceFont& font) const {
    return PaperLineHeight(font);
}

bool QtPrinter::hasPrinter() const {
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString QtPrinter::defaultPrinterName() const {
    return QPrinterInfo::defaultPrinterName();
}

QStringList QtPrinter::printerNames() const {
    return QPrinterInfo::availablePrinterNames();
}

bool QtPrinter::offersPaper(PageKind kind, const QString& printerName) const {
    const QPrinterInfo info = PrinterNamed(printerName);
    if (info.isNull()) return false;
    if (kind == PageKind::PrinterDefault) return true;
    const QPageSize wanted = PageSizeOf(kind);
    const QList<QPageSize> sizes = info.supportedPageSizes();
    return info.supportsCustomPageSizes() || std::any_of(sizes.begin(), sizes.end(), [&](const QPageSize& s) {
               return s.isEquivalentTo(wanted);
           });
}

QStringList QtPrinter::fontNames() const {
    // Qt embeds the fonts it prints with: the printer prints every font the system has.
    return QFontDatabase::families();
}

PrintResult QtPrinter::printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) {
    return Run(kind, target, [&](QPainter& painter, QSizeF sheet, QRectF) {
        PainterSurface page(painter, PainterSurface::Kind::Paper);
        draw(page, sheet);
    });
}

PrintResult QtPrinter::printPicture(const QImage& image, PageKind kind, const PrintTarget& target) {
    return Run(kind, target, [&](QPainter& painter, QSizeF, QRectF printable) {
        if (image.isNull()) return;
        const QSizeF size = QSizeF(image.size()).scaled(printable.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(printable.topLeft(), size), image);
    });
}

} // namespace rupora
