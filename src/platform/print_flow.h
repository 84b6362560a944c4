#pragma once
// The two ways every print of the program goes: to the printer chosen for it (the default printer until
// one is chosen), with the PDF offered when that
// cannot be done, or straight into a PDF file. The user is always told what did not happen; a print is
// never reported done that was not.
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "platform/platform.h"
#include "platform/printer_choice.h"

namespace rupora {

// One print job, sent where `target` says (the caller picks the page for a printer or for a file).
using PrintJob = std::function<PrintResult(const PrintTarget& target)>;

// What became of the page.
enum class PrintOutcome { NotDone, Printed, SavedAsPdf };

// The printer the user chose for `use` (PrinterSet.dat in `appFolder`), the default printer when none is
// chosen or the file cannot be read. A chosen printer that is not there any more is named and the default
// printer offered instead; nothing when the user cancels.
std::optional<PrintTarget> ChosenPrinter(Platform& platform, const QString& appFolder, PrinterUse use,
                                         const QString& title);

// Sends the job to `printer`. With no printer, or when the job fails, tells why and offers to save it as a
// PDF file instead (`pdfName`: the file name proposed in the home folder).
// `printedOn` is given the printer the job went to.
PrintOutcome PrintOrOfferPdf(Platform& platform, const PrintJob& job, const QString& pdfName,
                             const QString& title, const PrintTarget& printer = PrintTarget::defaultPrinter(),
                             QString* printedOn = nullptr);

// The paper a card goes on at `printer`: postcards when the printer has them (or when there is no
// printer, which PrintOrOfferPdf tells); else, when the user agrees, the printer's own paper, the card
// drawn from its top left corner. Nothing when the user cancels.
std::optional<PageKind> CardPaper(Platform& platform, const QString& title,
                                  const PrintTarget& printer = PrintTarget::defaultPrinter());

// The part of a card that the printer chosen for cards prints on, in twips from the card's corner: its
// postcards' printable area (its own paper's, drawn from the corner, when it has none); nothing when there is
// no such printer or it prints the whole card. `printerName` becomes the printer's name.
std::optional<QRectF> CardPrintableArea(const Platform& platform, const QString& appFolder,
                                        QString& printerName);

// The window's note after a job reached the printing system: "印字をプリンタ「…」に送りました。".
QString PrintedNote(const QString& printedOn);

// Asks where to save and saves the job as a PDF file; a successful save is confirmed with its path.
PrintOutcome SaveAsPdf(Platform& platform, const PrintJob& job, const QString& pdfName, const QString& title);

// A file name made of the parts joined by "_", with characters that cannot stand in a file name replaced.
QString PdfFileName(const QStringList& parts);

} // namespace rupora
