// Printing the address side: on postcards at the printer chosen for cards (the default printer until one is)
// (or, when it has none and the user agrees, on its own paper), or as a PDF page of the card's size; every
// place at the card's own coordinates, from the sheet's corner.
#include <QCheckBox>

#include "address/address_box.h"
#include "address/form5.h"
#include "address/form5_look.h"
#include "address/vertical_text.h"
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

bool Form5::fieldsFitOrAccepted() {
    const AddressSide side = addressSide();
    QStringList over;
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const FieldPlace& place = side.layout[kPostalBoxCount + i];
        const QString& text = side.addressFields[i];
        if (text.isEmpty()) continue;
        // Across: where the line ends on the right; down: where the column ends at the bottom.
        const double end =
            side.vertical
                ? place.top + ColumnLength(text, place.points)
                : place.left + platform_.printer.textWidth(text, {side.fontName, place.points, false});
        if (end > (side.vertical ? kCardHeight : kCardWidth) - kCardBorder)
            over << PastEdgeLine(i + 1, text, end);
    }
    return printPastEdgeAccepted(over,
                                 side.vertical ? QStringLiteral("はがき（高さ 148 ミリ）の下端")
                                               : QStringLiteral("はがき（幅 100 ミリ）の右端"),
                                 QStringLiteral("文字サイズか位置を変えてください"));
}

void Form5::Command5_Click() {
    if (!fieldsFitOrAccepted()) return;
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::Cards, kPrintTitle);
    if (!printer) return;
    if (const std::optional<PageKind> paper = CardPaper(platform_, kPrintTitle, *printer))
        PrintOrOfferPdf(platform_, cardJob(*paper), pdfName(), kPrintTitle, *printer);
}

void Form5::CommandPrinter_Click() {
    OpenPrinterChoice(platform_, state_.AppFolder, this);
}

void Form5::CommandPdf_Click() {
    if (!fieldsFitOrAccepted()) return;
    SaveAsPdf(platform_, cardJob(PageKind::Postcard), pdfName(), kPrintTitle);
}

} // namespace rupora
