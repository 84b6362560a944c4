// Printing the address side: on postcards at the printer chosen for cards (the default printer until one is)
// (or, when it has none and the user agrees, on its own paper), or as a PDF page of the card's size; every
// place at the card's own coordinates, from the sheet's corner.
#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "address/address_box.h"
#include "address/address_fit.h"
#include "address/form5.h"
#include "address/form5_look.h"
#include "address/vertical_text.h"
#include "platform/painter_surface.h"
#include "platform/print_area.h"
#include "platform/printable_area_mark.h"
#include "platform/printer_choice_dialog.h"

namespace rupora {

using namespace form5;

namespace {

inline const QString kPrintTitle = QStringLiteral("印字実行");

} // namespace

AddressSide Form5::addressSide() const {
    AddressSide side;
    side.fontName = fontName();
    side.layout = layout_;
    for (int i = 0; i < kPostalBoxCount; ++i)
        side.postalBoxes[i] = Text1[i]->text();
    for (int i = 0; i < kAddressFieldCount; ++i)
        side.addressFields[i] = Text2[i]->text();
    side.postalFrames = Check1->isChecked();
    side.vertical = vertical_;
    return side;
}

PrintJob Form5::cardJob(PageKind paper) {
    return [this, paper](const PrintTarget& target) {
        const AddressSide side = addressSide();
        return platform_.printer.print(
            target.isPdf() ? PageKind::Postcard : paper,
            [&](Surface& page, QSizeF) { DrawAddressSide(page, side); }, target);
    };
}

QString Form5::pdfName() const {
    QStringList parts{QStringLiteral("宛名")};
    if (!opponent_.isEmpty()) parts.prepend(opponent_);
    return PdfFileName(parts);
}

// Every digit, the frames and every field are measured by their ink against the part of the card the printer
// prints on (the card itself in a PDF); what falls outside is named with how far.
bool Form5::fitsOrMadeToFit(PageKind paper, const PrintTarget& target) {
    const Printer& printer = platform_.printer;
    const PageKind kind = target.isPdf() ? PageKind::Postcard : paper;
    const QRectF card(0, 0, kCardWidth, kCardHeight);
    const QRectF area = PrintableOnSheet(printer, kind, target, card);
    const AddressSide side = addressSide();
    const std::vector<PartPast> past = PartsPast(printer, kind, area, AddressParts(side));
    if (past.empty()) return true;
    const std::optional<AddressSide> fitted = FittedAddressSide(side, printer, kind, area);
    const QString prompt = OutsidePrompt(
        QStringLiteral("次の行"), PrintableWhere(printer, target, QStringLiteral("はがき（100 × 148 ミリ）")),
        PrintableLimits(area, card, QStringLiteral("はがき")), PastLines(past, QStringLiteral("か所")),
        fitted ? AddressFitChanges(side, *fitted) + QStringLiteral("印字します（はがきの表示も変わります）。")
               : QString(),
        QString(), QStringLiteral("郵便番号の枠か宛名・住所の位置か文字サイズを変えてください。"));
    switch (platform_.boxes.show(prompt, kPrintTitle, OutsideButtons(fitted.has_value(), false),
                                 MsgIcon::Warning, this)) {
    case MsgAnswer::Fit:
        // As the 宛名・住所 buttons do: shown on the card, stored by "設定登録／変更".
        layout_ = fitted->layout;
        for (int i = kPostalBoxCount; i < kPlaceCount; ++i)
            heights_[i] = int(
                std::lround(PainterSurface::screenTextHeight({fontName(), layout_[i].points, false}, this)));
        placeAll();
        return true;
    case MsgAnswer::Ok:
        return true;
    default:
        return false;
    }
}

void Form5::Command5_Click() {
    PrintNote->clear();
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::Cards, kPrintTitle);
    if (!printer) return;
    const std::optional<PageKind> paper = CardPaper(platform_, kPrintTitle, *printer);
    if (!paper || !fitsOrMadeToFit(*paper, *printer)) return;
    QString printedOn;
    if (PrintOrOfferPdf(platform_, cardJob(*paper), pdfName(), kPrintTitle, *printer, &printedOn) ==
        PrintOutcome::Printed)
        PrintNote->setText(PrintedNote(printedOn));
}

void Form5::CommandPrinter_Click() {
    connect(OpenPrinterChoice(platform_, state_.AppFolder, this), &QDialog::accepted, this,
            [this] { showPrintableArea(); });
}

void Form5::showPrintableArea() {
    QString printer;
    const std::optional<QRectF> area = CardPrintableArea(platform_, state_.AppFolder, printer);
    PrintableArea->showArea(area, printer);
}

void Form5::CommandPdf_Click() {
    PrintNote->clear();
    if (!fitsOrMadeToFit(PageKind::Postcard, PrintTarget::pdfFile(QStringLiteral("（PDF）")))) return;
    SaveAsPdf(platform_, cardJob(PageKind::Postcard), pdfName(), kPrintTitle);
}

} // namespace rupora
