// The private CUPS queue as a printer seen by Qt: it is the default printer, a page printed on it comes
// out as a PDF, and that PDF gives its Japanese text back at the place where it was drawn.
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include "support/pdf_text.h"
#include "support/private_cups.h"
#include "support/qt_print.h"

using namespace rupora::test;

namespace {

class PrivateCupsTest : public testing::Test {
protected:
    // One queue serves the whole suite. The test asserts ready() itself, so a failed setup is
    // reported with its output instead of as a missing page.
    static void SetUpTestSuite() { cups_ = new PrivateCups; }
    static void TearDownTestSuite() {
        delete cups_;
        cups_ = nullptr;
    }
    static PrivateCups* cups_;
};
PrivateCups* PrivateCupsTest::cups_ = nullptr;

// One piece of text to print and then look for. A twip is a twentieth of a point, so an xTw of 420
// is 21 points from the left.
struct PlacedText {
    const char16_t* text;
    const char16_t* family;
    double points;
    double xTw, yTw; // top-left corner, twips from the top left of the printable area
};

} // namespace

TEST_F(PrivateCupsTest, JapaneseTextPrintedOnTheDefaultPrinterReadsBackAtItsPlace) {
    ASSERT_TRUE(cups_->ready()) << cups_->setupOutput().toStdString();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    ASSERT_EQ(info.printerName(), PrivateCups::queueName()) << "the private queue is the default printer";
    // Clears earlier output, so the PDF found after printing can only come from this job.
    cups_->forgetPrinted();

    const PlacedText texts[] = {
        {u"対局名", u"ＭＳ Ｐ明朝", 13, 420, 0},
        {u"十九", u"ＭＳ Ｐゴシック", 10, 1440, 9000},
        {u"手まで", u"ＭＳ Ｐゴシック", 16, 8610, 2880},
    };
    QPrinter printer(info, QPrinter::HighResolution);
    ASSERT_TRUE(printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)));
    // 1440 twips make an inch: at 1200 dots per inch, 420 twips become 350 device pixels.
    const double pixelsPerTwip = printer.resolution() / 1440.0;
    // The painter's origin is the corner of the printable area, not of the sheet, so the expected
    // places below add this rectangle's left and top.
    const QRectF printable = printer.pageLayout().paintRectPoints();
    {
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        for (const PlacedText& t : texts) {
            QFont font(QString::fromUtf16(t.family));
            font.setPointSizeF(t.points);
            painter.setFont(font);
            const QPointF at(t.xTw * pixelsPerTwip, t.yTw * pixelsPerTwip);
            // AlignTop makes the point the top of the line rather than its baseline, which is what
            // yMin is compared with. The page-sized rectangle leaves the text room without
            // clipping.
            painter.drawText(QRectF(at, QSizeF(printer.width(), printer.height())),
                             Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(t.text));
        }
        // Ending the painter finishes the job, so it has to come before the wait for the queue.
        ASSERT_TRUE(painter.end()) << "the job was handed to CUPS";
    }
    ASSERT_TRUE(cups_->waitUntilIdle()) << cups_->log().toStdString();
    ASSERT_TRUE(QFile::exists(cups_->printedPdf())) << cups_->log().toStdString();

    const auto pages = ReadPdfWords(cups_->printedPdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 595.3, 1) << "A4 portrait";
    EXPECT_NEAR(pages[0].height, 841.9, 1);
    for (const PlacedText& t : texts) {
        const QString text = QString::fromUtf16(t.text);
        SCOPED_TRACE(text.toStdString());
        const PdfWord* w = pages[0].find(text);
        ASSERT_NE(w, nullptr) << "the text is extractable from the printed PDF";
        EXPECT_NEAR(w->xMin, printable.left() + t.xTw / 20, 1);
        EXPECT_NEAR(w->yMin, printable.top() + t.yTw / 20, 1);
        EXPECT_NEAR(w->yMax - w->yMin, t.points, 1) << "the size it was given";
    }
}
