#include "platform/qt_printer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/cups_job.h"
#include "platform/painter_surface.h"
#include "platform/pdf_text_map.h"
#include "store/text_file.h"

namespace rupora {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr int kPdfResolution = 1200;
inline const QString kJobTitle = QStringLiteral("rupora");

// Draws a page on a painter in twips from the sheet's corner; `printable` is the printer's printable area
// in twips from the same corner.
using PaintPage = QtPrinter::PaintPage;

QPageSize PageSizeOf(PageKind kind) {
    // Qt's Postcard is the Japanese postcard, 100 × 148 millimetres.
    return QPageSize(kind == PageKind::Postcard ? QPageSize::Postcard : QPageSize::A4);
}

QPageLayout::Orientation OrientationOf(PageKind kind) {
    return kind == PageKind::A4Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF ToTwips(const QRectF& points) {
    return QRectF(points.topLeft() * kTwipsPerPoint, points.size() * kTwipsPerPoint);
}

// The printer named, or the default one for an empty name; a null one when it is not there.
QPrinterInfo PrinterNamed(const QString& name) {
    return name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
}

// The paper of `kind` as the printer has it (its own name and size for it), the printer's own paper for
// PrinterDefault; nothing when the printer has no such paper.
std::optional<QPageSize> PrinterPaper(const QPrinterInfo& info, PageKind kind) {
    if (kind == PageKind::PrinterDefault) {
        const QPageSize own = info.defaultPageSize();
        return own.isValid() ? own : PageSizeOf(PageKind::A4Portrait);
    }
    const QPageSize wanted = PageSizeOf(kind);
    const QList<QPageSize> sizes = info.supportedPageSizes();
    const auto same = std::find_if(sizes.begin(), sizes.end(),
                                   [&](const QPageSize& s) { return s.isEquivalentTo(wanted); });
    if (same != sizes.end()) return *same;
    if (info.supportsCustomPageSizes() || sizes.isEmpty()) return wanted;
    return std::nullopt;
}

// The sheet of `paper` as the printing system sizes it: its millimetres in whole points, rounded as CUPS
// rounds them (a postcard 283 × 420, where Qt's own table has 284 × 419). A page of that size is printed as
// it is: of any other, the printing system centres the page on the sheet.
QPageSize PrinterSheet(const QPageSize& paper) {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const auto points = [](double millimetres) { return std::round(millimetres * 72 / 25.4); };
    return QPageSize(QSizeF(points(mm.width()), points(mm.height())), QPageSize::Point, paper.name(),
                     QPageSize::ExactMatch);
}

// The margins the printer's driver gives for `paper`, in points: a layout's minimum margins. The margins
// of QPrinter's own page layout are not the printer's: Qt starts them at 10 points on a printer that
// declares none and keeps those of the paper first set when the paper changes.
QMarginsF PrinterMargins(const QPrinterInfo& info, const QPageSize& paper) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(paper);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF m = layout.minimumMargins();
    return QMarginsF(std::max(0.0, m.left()), std::max(0.0, m.top()), std::max(0.0, m.right()),
                     std::max(0.0, m.bottom()));
}

// The printable part of the sheet in twips. A sheet across keeps the widest margin on every side: the
// driver's margins are those of the paper upright.
QRectF PrintableTwips(const QPrinterInfo& info, const QPageSize& paper,
                      QPageLayout::Orientation orientation) {
    QMarginsF m = PrinterMargins(info, paper);
    if (orientation == QPageLayout::Landscape) {
        const double most = std::max({m.left(), m.top(), m.right(), m.bottom()});
        m = QMarginsF(most, most, most, most);
    }
    const QPageLayout layout(PrinterSheet(paper), orientation, QMarginsF());
    return ToTwips(layout.fullRect(QPageLayout::Point).marginsRemoved(m));
}

// One page in `layout` as a PDF in memory, its text maps mended; empty when it could not be painted.
QByteArray PdfPage(const QPageLayout& layout, const PaintPage& paint, std::optional<QRectF> printable) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kPdfResolution);
        if (!pdf.setPageLayout(layout)) return {};
        QPainter painter;
        if (!painter.begin(&pdf)) return {};
        painter.scale(pdf.resolution() / kTwipsPerInch, pdf.resolution() / kTwipsPerInch);
        const QRectF sheet = ToTwips(layout.fullRect(QPageLayout::Point));
        paint(painter, sheet.size(), printable.value_or(sheet));
        if (!painter.end()) return {};
    }
    // The text maps give back the characters drawn, whatever font stood in (platform/pdf_text_map.h).
    return MendPdfTextMaps(buffer.data());
}

PrintResult ToPrinter(PageKind kind, const PaintPage& paint, const QString& name,
                      const QtPrinter::QueuePaper& asked) {
    if (asked.queue.isEmpty())
        return name.isEmpty() ? PrintResult::fail(PrintResult::Status::NoPrinter, QString())
                              : PrintResult::fail(PrintResult::Status::PrinterGone, name);
    const QString& queue = asked.queue;
    // The job's own paper: the printer's stored settings stay as they are.
    if (!asked.paper) return PrintResult::fail(PrintResult::Status::PageRefused, queue);
    const QPageLayout::Orientation orientation = OrientationOf(kind);
    // Drawn from the sheet's corner as a PDF file is: the printer's margins move nothing.
    const QByteArray pdf =
        PdfPage(QPageLayout(PrinterSheet(*asked.paper), orientation, QMarginsF()), paint, asked.printable);
    if (pdf.isEmpty()) return PrintResult::fail(PrintResult::Status::CannotStart, queue);
    const CupsJobResult sent =
        SendPdfToCups(queue, pdf, asked.paper->key(), orientation == QPageLayout::Landscape, kJobTitle);
    if (!sent.ok)
        return PrintResult::fail(PrintResult::Status::NotFinished,
                                 QStringLiteral("%1: %2").arg(queue, sent.error));
    return {PrintResult::Status::Ok, queue};
}

PrintResult ToPdf(PageKind kind, const PaintPage& paint, const QString& path) {
    // The whole sheet is printable in a file.
    const PageKind sheet = kind == PageKind::PrinterDefault ? PageKind::A4Portrait : kind;
    const QByteArray pdf =
        PdfPage(QPageLayout(PageSizeOf(sheet), OrientationOf(sheet), QMarginsF()), paint, std::nullopt);
    if (pdf.isEmpty()) return PrintResult::fail(PrintResult::Status::CannotStart, path);
    const SaveResult saved = saveFileBytes(path, pdf);
    if (!saved.ok()) return PrintResult::fail(PrintResult::Status::NotSaved, path);
    return {};
}

// Measures with a painter on a PDF writer in memory, scaled to twips: what a line takes on any printed
// page.
template <typename Measure> auto OnPaper(Measure&& measure) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    QPainter painter(&pdf);
    painter.scale(pdf.resolution() / kTwipsPerInch, pdf.resolution() / kTwipsPerInch);
    auto value = measure(painter);
    painter.end();
    return value;
}

} // namespace

double PaperLineHeight(const SurfaceFont& font) {
    return std::round(OnPaper([&](QPainter& painter) {
        return PainterSurface(painter, PainterSurface::Kind::Paper).textHeight(font);
    }));
}

double PaperTextWidth(const QString& text, const SurfaceFont& font) {
    return OnPaper([&](QPainter& painter) {
        return PainterSurface(painter, PainterSurface::Kind::Paper).textWidth(text, font);
    });
}

QStringList PaperLinesOfWidth(const QString& text, const SurfaceFont& font, double width) {
    return OnPaper([&](QPainter& painter) {
        QTextLayout layout(text, PainterSurface::paperFont(font), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The blanks where a line was broken stand for the break.
        for (int i = 0; i + 1 < lines.size(); ++i)
            while (lines[i].size() > 1 && lines[i].back().isSpace())
                lines[i].chop(1);
        return lines.isEmpty() ? QStringList{text} : lines;
    });
}

std::vector<std::optional<QRectF>> PaperInkBoxes(PageKind kind, const std::vector<PageDrawing>& drawings) {
    return OnPaper([&](QPainter& painter) {
        std::vector<std::optional<QRectF>> boxes;
        for (const PageDrawing& draw : drawings) {
            std::optional<QRectF> ink;
            PainterSurface measured(painter, ink);
            draw(measured, PageSizeTwips(kind));
            boxes.push_back(ink);
        }
        return boxes;
    });
}

double QtPrinter::textWidth(const QString& text, const SurfaceFont& font) const {
    return PaperTextWidth(text, font);
}

double QtPrinter::lineHeight(const SurfaceFont& font) const {
    return PaperLineHeight(font);
}

QStringList QtPrinter::brokenToWidth(const QString& text, const SurfaceFont& font, double width) const {
    return PaperLinesOfWidth(text, font, width);
}

std::vector<std::optional<QRectF>> QtPrinter::inkBoxes(PageKind kind,
                                                       const std::vector<PageDrawing>& drawings) const {
    return PaperInkBoxes(kind, drawings);
}

const QtPrinter::QueuePaper& QtPrinter::queuePaper(PageKind kind, const QString& printerName) const {
    const auto key = std::make_pair(int(kind), printerName);
    if (const auto known = asked_.find(key); known != asked_.end()) return known->second;
    // Kept for this turn of the event loop only: a box the press opens lets the user change printers.
    if (asked_.empty()) QTimer::singleShot(0, &turn_, [this] { asked_.clear(); });
    QueuePaper& answer = asked_[key];
    const QPrinterInfo info = PrinterNamed(printerName);
    if (info.isNull()) return answer;
    answer.queue = info.printerName();
    answer.paper = PrinterPaper(info, kind);
    if (answer.paper) answer.printable = PrintableTwips(info, *answer.paper, OrientationOf(kind));
    return answer;
}

std::optional<QRectF> QtPrinter::printableArea(PageKind kind, const QString& printerName) const {
    const QueuePaper& asked = queuePaper(kind, printerName);
    if (!asked.paper) return std::nullopt;
    return asked.printable;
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

PrintResult QtPrinter::run(PageKind kind, const PrintTarget& target, const PaintPage& paint) {
    if (target.isPdf()) return ToPdf(kind, paint, target.pdfPath);
    return ToPrinter(kind, paint, target.printerName, queuePaper(kind, target.printerName));
}

PrintResult QtPrinter::printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) {
    return run(kind, target, [&](QPainter& painter, QSizeF sheet, QRectF) {
        PainterSurface page(painter, PainterSurface::Kind::Paper);
        draw(page, sheet);
    });
}

PrintResult QtPrinter::printPicture(const QImage& image, PageKind kind, const PrintTarget& target) {
    return run(kind, target, [&](QPainter& painter, QSizeF, QRectF printable) {
        if (image.isNull()) return;
        const QSizeF size = QSizeF(image.size()).scaled(printable.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(printable.topLeft(), size), image);
    });
}

} // namespace rupora
