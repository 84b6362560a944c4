// The printer service on the private CUPS queues: the margins each queue's PPD declares are the printable
// area it reports (not the 10 points Qt starts a page with), a printed page gives back its text as written
// whatever Japanese font drew it, and a queue that takes no job is a failed print.
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPrinterInfo>
#include <gtest/gtest.h>
#include <optional>

#include "platform/qt_printer.h"
#include "support/pdf_text.h"
#include "support/private_cups.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class PrinterQueues : public testing::Test {
protected:
    static void SetUpTestSuite() { cups_ = new PrivateCups; }
    static void TearDownTestSuite() {
        delete cups_;
        cups_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(cups_->ready()) << cups_->setupOutput().toStdString();
        cups_->forgetPrinted();
    }
    static PrivateCups* cups_;
    QtPrinter printer;
};
PrivateCups* PrinterQueues::cups_ = nullptr;

struct DeclaredMargins {
    const char* queue;
    PageKind kind;
    double width, height;            // the queue's paper, points
    double left, top, right, bottom; // its PPD's margins, points
};

} // namespace

// The PPDs of tests/support/cups/private_cups.sh: "rupora-margins" declares an ImageableArea inside each
// paper, "rupora-test" the whole sheet.
TEST_F(PrinterQueues, ThePrintableAreaIsThePaperLessTheMarginsThePpdDeclares) {
    const DeclaredMargins cases[] = {
        {"rupora-margins", PageKind::Postcard, 283, 420, 11, 13, 11, 13},
        {"rupora-margins", PageKind::A4Portrait, 595, 842, 12, 14, 12, 15},
        {"rupora-test", PageKind::Postcard, 283, 420, 0, 0, 0, 0},
        {"rupora-test", PageKind::A4Portrait, 595, 842, 0, 0, 0, 0},
    };
    for (const DeclaredMargins& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + (c.kind == PageKind::Postcard ? " postcard" : " A4"));
        const std::optional<QRectF> area = printer.printableArea(c.kind, QString::fromLatin1(c.queue));
        ASSERT_TRUE(area.has_value());
        EXPECT_NEAR(area->left(), c.left * 20, 1);
        EXPECT_NEAR(area->top(), c.top * 20, 1);
        EXPECT_NEAR(area->right(), (c.width - c.right) * 20, 1);
        EXPECT_NEAR(area->bottom(), (c.height - c.bottom) * 20, 1);
    }
    EXPECT_FALSE(printer.printableArea(PageKind::Postcard, u"no-such-queue"_qs).has_value());
    DefaultQueue queue(PrivateCups::marginsQueue());
    ASSERT_TRUE(printer.printableArea(PageKind::Postcard).has_value());
    EXPECT_NEAR(printer.printableArea(PageKind::Postcard)->left(), 11 * 20, 1) << "the default printer";
}

// One press of 印 字 asks for the printable area several times (the figure, its fitting, the job): the
// printing system is asked once while the press lasts, and asked again once the event loop has run, when
// the user may have changed printers.
TEST_F(PrinterQueues, WhatAPrinterSaidIsKeptForOneTurnOfTheEventLoop) {
    QCoreApplication::processEvents();
    std::optional<DefaultQueue> queue(std::in_place, PrivateCups::queueName());
    ASSERT_TRUE(printer.printableArea(PageKind::Postcard).has_value());
    EXPECT_NEAR(printer.printableArea(PageKind::Postcard)->left(), 0, 1) << "rupora-test prints everywhere";
    queue.emplace(PrivateCups::marginsQueue());
    EXPECT_NEAR(printer.printableArea(PageKind::Postcard)->left(), 0, 1) << "the same press: not asked again";
    QCoreApplication::processEvents();
    ASSERT_TRUE(printer.printableArea(PageKind::Postcard).has_value());
    EXPECT_NEAR(printer.printableArea(PageKind::Postcard)->left(), 11 * 20, 1)
        << "asked again after the turn";
}

// The faces the program names (the IPA fonts here) and the Noto CJK fonts a desktop without them has,
// which draw 小 and its radical ⼩, 手 and ⼿ with one glyph: the page the printing system gets has its text
// maps mended as a saved PDF's are. Noto CJK is tried where RUPORA_NOTO_CJK_FOLDER holds its files.
TEST_F(PrinterQueues, APrintedPageGivesBackItsTextAsWritten) {
    const QString words[] = {u"小目"_qs, u"１６・四"_qs, u"手まで"_qs, u"高目"_qs};
    QStringList fonts = {u"ＭＳ Ｐゴシック"_qs, u"ＭＳ 明朝"_qs, u"ＭＳ Ｐ明朝"_qs, u"ＭＳ ゴシック"_qs};
    const QString noto = qEnvironmentVariable("RUPORA_NOTO_CJK_FOLDER");
    for (const QString& file : {u"NotoSansCJK-Regular.ttc"_qs, u"NotoSerifCJK-Regular.ttc"_qs})
        if (!noto.isEmpty() && QFontDatabase::addApplicationFont(noto + u'/' + file) >= 0)
            fonts << (file.startsWith(u"NotoSans"_qs) ? u"Noto Sans CJK JP"_qs : u"Noto Serif CJK JP"_qs);
    const PrintResult done = printer.print(PageKind::A4Portrait, [&](Surface& page, QSizeF) {
        for (int i = 0; i < int(fonts.size()); ++i)
            for (int j = 0; j < 4; ++j)
                page.text(1440 + j * 2400, 1440 + i * 720, words[j], {fonts[i], 14, false}, kBlack);
    });
    ASSERT_TRUE(done.ok()) << done.message().toStdString();
    ASSERT_TRUE(cups_->waitUntilIdle()) << cups_->log().toStdString();
    const std::vector<PdfPage> pages = ReadPdfWords(cups_->printedPdf());
    ASSERT_EQ(pages.size(), 1u) << cups_->log().toStdString();
    QStringList read;
    for (const PdfWord& w : pages[0].words)
        read << w.text;
    for (const QString& word : words)
        EXPECT_EQ(read.count(word), fonts.size())
            << word.toStdString() << " in " << read.join(u' ').toStdString();
}

// Qt's own CUPS engine does not look at what the printing system answers: a job refused was taken for
// printed.
TEST_F(PrinterQueues, AQueueThatTakesNoJobsIsAFailedPrint) {
    ASSERT_TRUE(printer.printerNames().contains(PrivateCups::refusingQueue()));
    const PrintResult done = printer.print(
        PageKind::Postcard, [](Surface& page, QSizeF) { page.text(1440, 1440, u"山田"_qs, {}, kBlack); },
        PrintTarget::printer(PrivateCups::refusingQueue()));
    EXPECT_EQ(done.status, PrintResult::Status::NotFinished);
    EXPECT_TRUE(done.message().contains(PrivateCups::refusingQueue())) << done.message().toStdString();
    EXPECT_TRUE(cups_->waitUntilIdle());
    EXPECT_FALSE(QFile::exists(cups_->printedPdf()));
}
