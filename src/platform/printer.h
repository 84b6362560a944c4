#pragma once
// The printer service: one page drawn in twips, sent to the system's default printer or saved as a PDF
// file, through the same call. Made once by main() and shared by every window through Platform; tests use
// FakePrinter (platform/fakes.h).
//
//   const PrintResult done = platform.printer.print(PageKind::A4Portrait, [&](Surface& page, QSizeF sheet) {
//       page.text(0, 0, u"第一譜"_qs, font, kBlack); // twips from the sheet's corner
//   });
//   if (!done.ok()) platform.boxes.show(done.message(), title);
//
// A job never changes the printer's stored settings: the paper and orientation are set for the job only.
// A printed page and its PDF are the same page: both are drawn from the sheet's corner, whatever margins
// the printer reports (printableArea() says what they are, for telling the user what falls into them).
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/surface.h"

QT_BEGIN_NAMESPACE
class QImage;
QT_END_NAMESPACE

namespace rupora {

enum class PageKind {
    A4Portrait,     // the game figure
    A4Landscape,    // the screen copy
    Postcard,       // 100 × 148 mm, upright: both sides of a postcard
    PrinterDefault, // the printer's own paper and orientation (A4 upright in a PDF file)
};

// The whole sheet of a page kind in twips (56.7 to a millimetre); PrinterDefault counts as A4 upright.
QSizeF PageSizeTwips(PageKind kind);

// Where a job goes: a printer (the system's default one unless named), or a PDF file written whole
// (temporary file renamed over).
struct PrintTarget {
    QString pdfPath;     // empty: a printer
    QString printerName; // empty: the default printer

    static PrintTarget defaultPrinter() { return {}; }
    static PrintTarget printer(const QString& name) { return {QString(), name}; }
    static PrintTarget pdfFile(const QString& path) { return {path, QString()}; }
    bool isPdf() const { return !pdfPath.isEmpty(); }
};

// What became of a job. Nothing is reported done that did not reach the printing system or the file.
struct [[nodiscard]] PrintResult {
    enum class Status {
        Ok,
        NoPrinter,   // no default printer is set up
        PrinterGone, // the printer named for the job is not there (any more)
        PageRefused, // the printer does not take the page size or orientation
        CannotStart, // the job or its first page could not be started
        NotFinished, // the end of the document failed: the job may not have been printed
        NotSaved,    // the PDF file could not be written
    };
    Status status = Status::Ok;
    QString detail; // the printer's name, the file's path or the system's words (done: where it went)

    bool ok() const { return status == Status::Ok; }
    // Japanese, for a message box.
    QString message() const;
    static PrintResult fail(Status s, const QString& d) { return {s, d}; }
};

// Draws one page in twips from the sheet's corner; `sheet` is the sheet's size.
using PageDrawing = std::function<void(Surface& page, QSizeF sheet)>;

class Printer {
public:
    using PageDrawing = rupora::PageDrawing;

    virtual ~Printer() = default;

    virtual bool hasPrinter() const = 0;
    // Empty when there is no default printer.
    virtual QString defaultPrinterName() const = 0;
    // Every printer the system has, the default one among them.
    virtual QStringList printerNames() const = 0;
    // Whether the printer (the default one when `printerName` is empty) has paper of `kind` (its own paper
    // always); false without that printer.
    virtual bool offersPaper(PageKind kind, const QString& printerName = QString()) const = 0;
    // The names of the fonts the printer can print.
    virtual QStringList fontNames() const = 0;
    // The height of one line of text in `font` on paper, in whole twips. A print job and a saved PDF go
    // through the same engine, so both use this height; the reply's preview spaces its lines by it too.
    virtual double lineHeight(const SurfaceFont& font) const = 0;
    // The width of `text` in `font` on paper, in twips.
    virtual double textWidth(const QString& text, const SurfaceFont& font) const = 0;
    // `text` broken into lines that are each at most `width` twips wide in `font` on paper, where the rules
    // of line breaking allow (never before 、。」 and the like; a word too long for the width is broken in
    // it).
    virtual QStringList brokenToWidth(const QString& text, const SurfaceFont& font, double width) const = 0;
    // For each drawing, the box of the ink it puts on a sheet of `kind` (letters by their outlines, lines
    // with their width), in twips from the sheet's corner; nothing for a drawing that leaves no ink.
    virtual std::vector<std::optional<QRectF>> inkBoxes(PageKind kind,
                                                        const std::vector<PageDrawing>& drawings) const = 0;

    // Where the printer (the default one when `printerName` is empty) can print on a sheet of `kind`, in
    // twips from the sheet's corner: the sheet less the unprintable margins its driver reports for that
    // paper (CUPS: the PPD's ImageableArea); the whole sheet for a printer that reports none. Nothing
    // without that printer.
    virtual std::optional<QRectF> printableArea(PageKind kind,
                                                const QString& printerName = QString()) const = 0;

    // One page of `kind` drawn by `draw`.
    PrintResult print(PageKind kind, const PageDrawing& draw,
                      const PrintTarget& target = PrintTarget::defaultPrinter()) {
        return printPage(kind, draw, target);
    }
    // `image` on one page of `kind`, as large as the printable area allows, its proportions kept, at the
    // printable area's top left (the whole sheet in a PDF file).
    PrintResult printImage(const QImage& image, PageKind kind,
                           const PrintTarget& target = PrintTarget::defaultPrinter()) {
        return printPicture(image, kind, target);
    }

private:
    virtual PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) = 0;
    virtual PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) = 0;
};

} // namespace rupora
