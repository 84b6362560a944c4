// Printing the address side: every character and field at its twips on the printer's own paper, the red
// frames when asked for; the PDF on a page of the card's size with the card's own coordinates.
#include <QDir>
#include <QFileInfo>

#include "form5_fixture.h"
#include <QComboBox>

#include "drawing/painter_surface.h"
#include "printing/printer_choice_dialog.h"
#include "printing/qt_printer.h"
#include "support/pdf_text.h"

using namespace rupora;
using rupora::test::Form5Test;

namespace {

QString TextCall(double x, double y, const QString& text, const QString& font, double points) {
    return QStringLiteral("text %1 %2 \"%3\" %4 %5 0,0,0")
        .arg(RecordingSurface::n(x), RecordingSurface::n(y), text, font, RecordingSurface::n(points));
}

// Postal-code digit i of the default layout in its box's room: Japan Post's box, 0.8 mm inside its widest
// line (address_side_test has the millimetres).
QString DigitCall(int i, const QString& digit, const QString& font) {
    const QRectF room = PostalDigitRoom(DefaultCardLayout(), i);
    return QStringLiteral("textInBox %1 %2 %3 %4 \"%5\" %6 18 0,0,0")
        .arg(RecordingSurface::n(room.left()), RecordingSurface::n(room.top()),
             RecordingSurface::n(room.width()), RecordingSurface::n(room.height()), digit, font);
}

} // namespace

class Form5PrintTest : public Form5Test {
protected:
    // 山田's address with the sender's lines, the first field moved right by one step.
    Form5& prepared() {
        writeOpponents();
        home.write(u"MyAddress.txt"_qs, u"大阪市北区梅田1-1\r\n鈴木一郎\r\n"_qs);
        Form5& f = openAddress();
        QTest::mouseClick(f.Command2[1], Qt::LeftButton);
        return f;
    }
    const QStringList fields = {u"東京都千代田区"_qs, u"丸の内1-1, 2F"_qs, u"山田太郎様"_qs,
                                u"大阪市北区梅田1-1"_qs, u"鈴木一郎"_qs};
};

TEST_F(Form5PrintTest, PrintsEveryCharacterAndFieldAtItsTwips) {
    Form5& f = prepared();
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u);
    const FakePrinter::Page& page = printer.pages[0];
    EXPECT_EQ(page.kind, PageKind::Postcard) << "on a postcard";
    EXPECT_FALSE(page.target.isPdf());
    EXPECT_TRUE(boxes.shown.empty());
    const QString font = u"ＭＳ Ｐ明朝"_qs; // nothing chosen in the font list
    const double s = 0;                     // the card's own places, as in a PDF
    const QStringList expected = {
        DigitCall(0, u"1"_qs, font),
        DigitCall(1, u"0"_qs, font),
        DigitCall(2, u"0"_qs, font),
        DigitCall(3, u"0"_qs, font),
        DigitCall(4, u"0"_qs, font),
        DigitCall(5, u"0"_qs, font),
        DigitCall(6, u"5"_qs, font),
        TextCall(740 - s, 2500 - s, fields[0], font, 13.5),
        TextCall(680 - s, 2920 - s, fields[1], font, 13.5),
        TextCall(1425 - s, 3960 - s, fields[2], font, 18),
        TextCall(1425 - s, 5700 - s, fields[3], font, 11.25),
        TextCall(1425 - s, 6045 - s, fields[4], font, 11.25),
    };
    EXPECT_EQ(page.calls, expected);

    // With boxes, in the chosen font: four red sides around each box, the hyphen at the fourth.
    clickRow(f.List1, 0);
    clickCheck(f.Check1);
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 2u);
    const QStringList& framed = printer.pages[1].calls;
    EXPECT_EQ(framed.size(), expected.size() + 7 * 4 + 1);
    EXPECT_TRUE(framed[0].startsWith(u"textInBox "_qs) && framed[0].endsWith(u"\"1\" ＭＳ 明朝 18 0,0,0"_qs))
        << framed[0].toStdString();
    // The first three boxes bold, the last four fine, all vermilion; their places are measured on a
    // rendered page (postal_frames_test).
    EXPECT_TRUE(framed[1].startsWith(u"line "_qs) && framed[1].endsWith(u" 255,69,0 pen 12"_qs))
        << framed[1].toStdString();
    EXPECT_TRUE(framed.last().startsWith(u"text"_qs));
    EXPECT_EQ(framed.filter(u" 255,69,0 pen 7"_qs).size(), 4 * 4);
}

TEST_F(Form5PrintTest, WithNoPrinterThePdfIsOfferedOnACardPageWithTheCardsCoordinates) {
    printer.printerPresent = false;
    Form5& f = prepared();
    const QString pdf = home.file(u"宛名.pdf"_qs);
    files.answers = {pdf};
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"PDF ファイルに保存しますか"_qs));
    EXPECT_EQ(files.suggested, QStringList{QDir::homePath() + u"/山田_宛名.pdf"_qs});
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].kind, PageKind::Postcard);
    EXPECT_EQ(printer.pages[0].target.pdfPath, pdf);
    EXPECT_EQ(printer.pages[0].calls[0], DigitCall(0, u"1"_qs, u"ＭＳ Ｐ明朝"_qs));
}

TEST_F(Form5PrintTest, AFailedPrintIsToldAndNothingElseHappens) {
    Form5& f = prepared();
    printer.failures = {PrintResult::Status::NotFinished};
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_TRUE(printer.pages.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"印刷を完了できませんでした"_qs));
    EXPECT_TRUE(files.suggested.isEmpty());
}

// Through the real printer service into a PDF file: a 100 × 148 mm page, each text where the card puts it
// (1 point = 20 twips).
TEST_F(Form5PrintTest, ThePdfFileHoldsTheCardAtItsPlaces) {
    writeOpponents();
    home.write(u"MyAddress.txt"_qs, u"大阪市北区梅田1-1\r\n鈴木一郎\r\n"_qs);
    state.AppFolder = home.path();
    QtPrinter real;
    Platform withRealPrinter{boxes, editor, clock, real, files};
    Form5 f(state, withRealPrinter, [] { return u"山田"_qs; });
    f.show();
    const QString pdf = home.file(u"宛名.pdf"_qs);
    files.answers = {pdf};
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf))
        << (boxes.shown.empty() ? "" : boxes.shown.back().prompt.toStdString());
    const auto pages = test::ReadPdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 100 / 25.4 * 72, 1);
    EXPECT_NEAR(pages[0].height, 148 / 25.4 * 72, 1);
    auto at = [&](const QString& text, double xTw, double yTw) {
        SCOPED_TRACE(text.toStdString());
        int found = 0;
        for (const test::PdfWord& w : pages[0].words)
            if (w.text == text && std::abs(w.xMin - xTw / 20) < 1.5 && std::abs(w.yMin - yTw / 20) < 1.5)
                ++found;
        EXPECT_EQ(found, 1) << "at (" << xTw << ", " << yTw << ") twips";
    };
    // The digits across the middle of their boxes.
    for (const auto& [digit, box] : {std::pair{u"1"_qs, 0}, std::pair{u"5"_qs, 6}}) {
        const test::PdfWord* w = pages[0].find(digit);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR((w->xMin + w->xMax) / 2, (PostalBoxLeft(box) + kPostalBoxWidth / 2) / 20, 1);
    }
    at(u"東京都千代田区"_qs, 680, 2500);
    at(u"山田太郎様"_qs, 1425, 3960);
    at(u"鈴木一郎"_qs, 1425, 6045);
}

// An address line with its building, 26 characters in the default 13.5 points, runs past the card's right
// edge: the user is told which line and how far before anything is printed or saved, and decides;
// "合わせて印字" makes that line smaller until it fits, shown so on the card.
TEST_F(Form5PrintTest, ALineTooLongForTheCardIsToldBeforePrintingAndMadeToFit) {
    const QString line = u"東京都千代田区丸の内一丁目一番地　丸の内ビルディング"_qs;
    home.write(u"Address/山田.txt"_qs, u"1000005\r\n"_qs + line + u"\r\n\r\n\r\n山田太郎様\r\n\r\n"_qs);
    writeGame(u"山田"_qs, u"01"_qs, test::RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs}));
    Form5& f = openAddress();
    ASSERT_EQ(f.Text2[0]->text(), line);
    const AddressSide side = f.addressSide();
    const FieldPlace& first = side.layout[kPostalBoxCount];
    const double right = first.left + printer.textWidth(line, {side.fontName, first.points, false});
    ASSERT_GT(right, kCardWidth) << "the line really ends beyond the card";

    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString told = boxes.shown[0].prompt;
    EXPECT_TRUE(told.contains(u"・住所 1 行目「"_qs + line + u"」：右へ "_qs)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"次の行は、プリンタ「FakePrinter」の印字できる範囲からはみ出し"_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"「合わせて印字」：住所 1 行目の文字サイズを 13.5 から "_qs))
        << told.toStdString();
    EXPECT_FALSE(told.contains(u"山田太郎様"_qs)) << "only the line that does not fit";
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::FitAsIsCancel);
    EXPECT_TRUE(printer.pages.empty());
    files.answers = {home.file(u"宛名.pdf"_qs)};
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(printer.pages.empty()) << "nor saved";

    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u) << "printed as it is when the user says so";

    boxes.answers = {MsgAnswer::Fit};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 2u);
    const double fitted = f.layout()[kPostalBoxCount].points;
    EXPECT_LT(fitted, 13.5);
    EXPECT_EQ(f.Text2[0]->font(), ToQFont({side.fontName, fitted, false})) << "shown so on the card";
    const auto ink =
        printer.inkBoxes(PageKind::Postcard, {[&](Surface& page, QSizeF) {
                             page.text(first.left, first.top, line, {side.fontName, fitted, false}, kBlack);
                         }});
    EXPECT_LE(ink[0]->right(), kCardWidth);
    // A quarter point less, a line of 26 characters is 2 mm shorter.
    EXPECT_GT(ink[0]->right(), kCardWidth - 2.5 * 56.7) << "no smaller than it need be";
    EXPECT_EQ(f.layout()[kPostalBoxCount + 3], side.layout[kPostalBoxCount + 3]) << "the other lines stay";

    boxes.shown.clear();
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << "it fits now";
}

// The default layout of every card kind with a real address (a first line of 17 characters, the name, a
// sender's line of 17 characters), in the proportional and the full-width Mincho: printed on a printer
// whose margins are 3.9 and 4.6 mm without a question, every line's ink inside them, and on the vertical
// card the sender's columns ending at least 5 mm above the card's bottom.
TEST_F(Form5PrintTest, TheDefaultLayoutsFitARealAddress) {
    printer.unprintable = QMarginsF(3.9 * 56.7, 4.6 * 56.7, 3.9 * 56.7, 4.6 * 56.7);
    writeOpponents();
    home.write(
        u"Address/山田.txt"_qs,
        u"1000005\r\n東京都千代田区丸の内一丁目九番二号\r\n丸の内ビルディング二十階\r\n\r\n山田太郎　様\r\n\r\n"_qs);
    home.write(u"MyAddress.txt"_qs,
               u"〒530-0001\r\n大阪府大阪市北区梅田一丁目一番三号\r\n\r\n鈴木一郎\r\n"_qs);
    Form5& f = openAddress();
    const QRectF area = QRectF(0, 0, kCardWidth, kCardHeight).marginsRemoved(printer.unprintable);
    for (const int font : {-1, 0}) {
        if (font >= 0) clickRow(f.List1, font); // ＭＳ 明朝, every character a whole em
        for (int kind = 0; kind < int(CardKinds().size()); ++kind) {
            SCOPED_TRACE((f.fontName() + u' ' + CardKinds()[kind]).toStdString());
            clickRow(f.List2, kind);
            boxes.shown.clear();
            QTest::mouseClick(f.Command5, Qt::LeftButton);
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
            const AddressSide side = f.addressSide();
            ASSERT_EQ(side.addressFields[0].size(), 17);
            for (int i = 0; i < kAddressFieldCount; ++i) {
                if (side.addressFields[i].isEmpty()) continue;
                SCOPED_TRACE(side.addressFields[i].toStdString());
                const auto ink = printer.inkBoxes(PageKind::Postcard, {[&](Surface& page, QSizeF) {
                                                      DrawAddressField(page, side, AddressField(i));
                                                  }});
                ASSERT_TRUE(ink[0].has_value());
                EXPECT_TRUE(area.contains(*ink[0]));
                if (side.vertical && i >= 5) {
                    EXPECT_LE(ink[0]->bottom(), kCardHeight - 5 * 56.7);
                }
            }
        }
    }
}

// The printer chosen for cards takes the card; "プリンタ選択" chooses it without touching the A4 one.
TEST_F(Form5PrintTest, TheCardGoesToThePrinterChosenForCards) {
    printer.otherPrinters = {u"はがき用"_qs, u"A4-Laser"_qs};
    ASSERT_TRUE(SavePrinterChoices(home.path(), {{}, u"A4-Laser"_qs}).ok());
    Form5& f = prepared();
    QTest::mouseClick(f.CommandPrinter, Qt::LeftButton);
    auto* dialog = f.findChild<PrinterChoiceDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->lists[0]->setCurrentIndex(dialog->lists[0]->findData(u"はがき用"_qs));
    dialog->okButton->click();
    EXPECT_EQ(ReadPrinterChoices(home.path()).choices, (PrinterChoices{u"はがき用"_qs, u"A4-Laser"_qs}));

    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].target.printerName, u"はがき用"_qs);
    EXPECT_EQ(printer.pages[0].kind, PageKind::Postcard);
    EXPECT_TRUE(boxes.shown.empty());

    // Its paper is asked of that printer, not of the default one.
    printer.withoutPostcards = {u"はがき用"_qs};
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"プリンタ「はがき用」には、はがき"_qs));
    EXPECT_EQ(printer.pages.size(), 1u);
}
