// Printing the address side: on the default printer's own paper, every place moved up and left by the
// 3 mm the printable area is taken to begin inside the card; or as a PDF page of the card's size, printable
// to its edges, every place at the card's own coordinates.
#include <QCheckBox>

#include "address/address_box.h"
#include "address/form5.h"
#include "address/form5_look.h"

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
    return side;
}

PrintJob Form5::cardJob() {
    return [this](const PrintTarget& target) {
        const AddressSide side = addressSide();
        return platform_.printer.print(
            target.isPdf() ? PageKind::Postcard : PageKind::PrinterDefault,
            [&](Surface& page, QSizeF) { DrawAddressSide(page, side, target.isPdf() ? 0 : kPrintableInset); },
            target);
    };
}

QString Form5::pdfName() const {
    QStringList parts{QStringLiteral("宛名")};
    if (!opponent_.isEmpty()) parts.prepend(opponent_);
    return PdfFileName(parts);
}

void Form5::Command5_Click() {
    PrintOrOfferPdf(platform_, cardJob(), pdfName(), kPrintTitle);
}

void Form5::CommandPdf_Click() {
    SaveAsPdf(platform_, cardJob(), pdfName(), kPrintTitle);
}

} // namespace rupora
