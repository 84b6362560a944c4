// Printing the address side: every character and field at its twips on the printer's own paper, the red
// frames when asked for; the PDF on a page of the card's size with the card's own coordinates.
#include <QDir>
#include <QFileInfo>

#include "form5_fixture.h"
#include "platform/qt_printer.h"
#include "support/pdf_text.h"

using namespace rupora;
using rupora::test::Form5Test;

namespace {

QString TextCall(double x, double y, const QString& text, const QString& font, double points) {
    return QStringLiteral("text %1 %2 \"%3\" %4 %5 0,0,0")
        .arg(RecordingSurface::n(x), RecordingSurface::n(y), text, font, RecordingSurface::n(points));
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
    EXPECT_EQ(page.kind, PageKind::PrinterDefault) << "the printer's own paper";
    EXPECT_FALSE(page.target.isPdf());
    EXPECT_TRUE(boxes.shown.empty());
    const QString font = u"ＭＳ Ｐ明朝"_qs; // nothing chosen in the font list
    const double s = 170.1;
    const QStringList expected = {
        TextCall(2495 - s, 680 - s, u"1"_qs, font, 18),
        TextCall(2892 - s, 680 - s, u"0"_qs, font, 18),
        TextCall(3289 - s, 680 - s, u"0"_qs, font, 18),
        TextCall(3742 - s, 680 - s, u"0"_qs, font, 18),
        TextCall(4111 - s, 680 - s, u"0"_qs, font, 18),
        TextCall(4479 - s, 680 - s, u"0"_qs, font, 18),
        TextCall(4848 - s, 680 - s, u"5"_qs, font, 18),
        TextCall(1485 - s, 2580 - s, fields[0], font, 14.25),
        TextCall(1425 - s, 2880 - s, fields[1], font, 14.25),
        TextCall(1425 - s, 3720 - s, fields[2], font, 18),
        TextCall(2160 - s, 5220 - s, fields[3], font, 11.25),
        TextCall(2160 - s, 5520 - s, fields[4], font, 11.25),
    };
    EXPECT_EQ(page.calls, expected);
    EXPECT_EQ(page.calls[0], u"text 2324.9 509.9 \"1\" ＭＳ Ｐ明朝 18 0,0,0"_qs);

    // With boxes, in the chosen font: four red sides around each box, the hyphen at the fourth.
    clickRow(f.List1, 0);
    clickCheck(f.Check1);
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 2u);
    const QStringList& framed = printer.pages[1].calls;
    EXPECT_EQ(framed.size(), expected.size() + 7 * 4 + 1);
    EXPECT_EQ(framed[0], u"text 2324.9 509.9 \"1\" ＭＳ 明朝 18 0,0,0"_qs);
    // Box 0: corner (2324.9 − 90, 509.9 − 90), 340.2 × 481.95.
    EXPECT_EQ(framed[1], u"line 2234.9 419.9 2575.1 419.9 255,0,0 pen 3"_qs);
    EXPECT_EQ(framed[3], u"line 2575.1 901.85 2234.9 901.85 255,0,0 pen 3"_qs);
    // Box 3: the hyphen from the frame's left edge, 243.81 below its top, 85.05 to the left.
    const double l3 = 3742 - s - 90, t3 = 680 - s - 90;
    EXPECT_TRUE(framed.contains(QStringLiteral("line %1 %2 %3 %2 255,0,0 pen 3")
                                    .arg(RecordingSurface::n(l3), RecordingSurface::n(t3 + 243.81),
                                         RecordingSurface::n(l3 - 85.05))));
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
    EXPECT_EQ(printer.pages[0].calls[0], TextCall(2495, 680, u"1"_qs, u"ＭＳ Ｐ明朝"_qs, 18));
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
    at(u"1"_qs, 2495, 680);
    at(u"5"_qs, 4848, 680);
    at(u"東京都千代田区"_qs, 1425, 2580);
    at(u"山田太郎様"_qs, 1425, 3720);
    at(u"鈴木一郎"_qs, 2160, 5520);
}
