// Printing the address side: on postcards at the default printer (or, when it has none and the user
// agrees, on its own paper), or as a PDF page of the card's size; every place at the card's own
// coordinates, from the sheet's corner.
#include <QCheckBox>

#include "address/address_box.h"
#include "address/form5.h"
#include "address/form5_look.h"

namespace rupora {

using namespace form5;

namespace {

inline const QString kPrintTitle = QStringLiteral("印字実行");
// A line ending closer than this to the card's right edge is cut off by most printers.
constexpr double kCardBorder = 3 * 56.7;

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
        const double right =
            place.left + platform_.printer.textWidth(text, {side.fontName, place.points, false});
        if (right > kCardWidth - kCardBorder)
            over << QStringLiteral("・%1行目「%2」（%3 ミリまで）")
                        .arg(i + 1)
                        .arg(text)
                        .arg(right / 56.7, 0, 'f', 1);
    }
    if (over.isEmpty()) return true;
    const QString question =
        QStringLiteral("次の行は、はがき（幅 100 ミリ）の右端に収まらず、端が切れて印字されます。\n%1\n\n"
                       "このまま印字しますか？\n"
                       "直すときは「キャンセル」を押し、文字サイズか位置を変えてください。")
            .arg(over.join(u'\n'));
    return platform_.boxes.show(question, kPrintTitle, MsgButtons::OkCancel, MsgIcon::Warning) ==
           MsgAnswer::Ok;
}

void Form5::Command5_Click() {
    if (!fieldsFitOrAccepted()) return;
    if (const std::optional<PageKind> paper = CardPaper(platform_, kPrintTitle))
        PrintOrOfferPdf(platform_, cardJob(*paper), pdfName(), kPrintTitle);
}

void Form5::CommandPdf_Click() {
    if (!fieldsFitOrAccepted()) return;
    SaveAsPdf(platform_, cardJob(PageKind::Postcard), pdfName(), kPrintTitle);
}

} // namespace rupora
