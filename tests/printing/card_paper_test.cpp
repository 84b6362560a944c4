// Where printed pages land, through the real printing system: a print and the program's own PDF of the same
// page are the same page word by word on a queue whose PPD has margins, and cards go on postcards when the
// printer has them and only after a question when it has not.
#include <QCheckBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "address/address_side.h"
#include "address/form5.h"
#include "printing/qt_printer.h"
#include "review_print/game_figure.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/pdf_text.h"
#include "support/private_cups.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using namespace rupora::test;

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

class CardPaper : public testing::Test {
protected:
    static void SetUpTestSuite() { cups_ = new PrivateCups; }
    static void TearDownTestSuite() {
        delete cups_;
        cups_ = nullptr;
    }
    static PrivateCups* cups_;

    TempHome home;
    ProgramState state;
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2024, 5, 1)};
    QtPrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};

    void SetUp() override {
        ASSERT_TRUE(cups_->ready()) << cups_->setupOutput().toStdString();
        cups_->forgetPrinted();
        home.write(u"Address/山田.txt"_qs,
                   u"1000005\r\n東京都千代田区\r\n丸の内1-1\r\n\r\n山田太郎様\r\n\r\n"_qs);
        home.write(u"MyAddress.txt"_qs, u"大阪市北区梅田1-1\r\n鈴木一郎\r\n"_qs);
        state.setFolders(home.path());
    }
    // The one page the queue printed last.
    PdfPage printed() {
        EXPECT_TRUE(cups_->waitUntilIdle()) << cups_->log().toStdString();
        // Kept for a person to look at when asked (RUPORA_SHOT_DIR), named after the test.
        if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
            QFile::copy(cups_->printedPdf(),
                        QString::fromLocal8Bit(where) + u"/"_qs +
                            QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                            u".pdf"_qs);
        const std::vector<PdfPage> pages = ReadPdfWords(cups_->printedPdf());
        EXPECT_EQ(pages.size(), 1u) << cups_->log().toStdString();
        return pages.empty() ? PdfPage{} : pages[0];
    }
};
PrivateCups* CardPaper::cups_ = nullptr;

// Same words in the same order, each within half a point of its place in the other.
void ExpectSamePage(const PdfPage& printedPage, const PdfPage& pdfPage) {
    EXPECT_NEAR(printedPage.width, pdfPage.width, 1);
    EXPECT_NEAR(printedPage.height, pdfPage.height, 1);
    ASSERT_EQ(printedPage.words.size(), pdfPage.words.size());
    ASSERT_GT(pdfPage.words.size(), 10u);
    for (size_t i = 0; i < pdfPage.words.size(); ++i) {
        const PdfWord &a = printedPage.words[i], &b = pdfPage.words[i];
        SCOPED_TRACE(b.text.toStdString());
        EXPECT_EQ(a.text, b.text);
        EXPECT_NEAR(a.xMin, b.xMin, 0.5);
        EXPECT_NEAR(a.yMin, b.yMin, 0.5);
        EXPECT_NEAR(a.xMax, b.xMax, 0.5);
        EXPECT_NEAR(a.yMax, b.yMax, 0.5);
    }
}

TEST_F(CardPaper, ThePrintedFigureAndItsPdfAreTheSamePageOnAPrinterWithMargins) {
    DefaultQueue queue(PrivateCups::marginsQueue());
    ASSERT_EQ(printer.defaultPrinterName(), PrivateCups::marginsQueue());
    GameFigure figure;
    figure.gameName = u"第１局"_qs;
    figure.opponent = u"山田太郎"_qs;
    figure.handicap = u"互先"_qs;
    figure.lastStoneNo = 3;
    for (int n = 1; n <= 3; ++n) {
        figure.board.set(n + 3, 4, qint16(n));
        figure.numberFlags.set(n, true);
    }
    const auto draw = [&](Surface& page, QSizeF) { DrawGameFigure(page, figure); };
    ASSERT_TRUE(printer.print(PageKind::A4Portrait, draw).ok());
    const PdfPage onPaper = printed();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"figure.pdf"_qs);
    ASSERT_TRUE(printer.print(PageKind::A4Portrait, draw, PrintTarget::pdfFile(pdf)).ok());
    const std::vector<PdfPage> own = ReadPdfWords(pdf);
    ASSERT_EQ(own.size(), 1u);
    ExpectSamePage(onPaper, own[0]);
}

// The address side printed (on the queue's postcards) and saved as PDF from the window; the postal code's
// first digit at the card's own place, 2495 and 680 twips from the card's corner.
TEST_F(CardPaper, ThePrintedCardAndItsPdfAreTheSamePageOnAPrinterWithMargins) {
    DefaultQueue queue(PrivateCups::marginsQueue());
    Form5 f(state, platform, [] { return u"山田"_qs; });
    f.show();
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    const PdfPage onPaper = printed();
    EXPECT_NEAR(onPaper.width, 100 * kPointsPerMm, 1) << "on a postcard";
    EXPECT_NEAR(onPaper.height, 148 * kPointsPerMm, 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"宛名.pdf"_qs);
    files.answers = {pdf};
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    const std::vector<PdfPage> own = ReadPdfWords(pdf);
    ASSERT_EQ(own.size(), 1u);
    ExpectSamePage(onPaper, own[0]);
    const PdfWord* one = onPaper.find(u"1"_qs);
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR((one->xMin + one->xMax) / 2, (PostalBoxLeft(0) + kPostalBoxWidth / 2) / 20, 1)
        << "across the middle of its box";
}

// The vertical card as a postal clerk gets it: printed on the queue's postcards, the same page as its PDF
// word by word, the name's characters one above the other down the card's middle. The queue's postcard is
// 283 × 420 points (its PPD has whole points) where the PDF's is 283.46 × 419.53: the whole printed page may
// lie up to half a point off the PDF's, but every word by the same amount.
TEST_F(CardPaper, ThePrintedVerticalCardAndItsPdfAreTheSamePage) {
    DefaultQueue queue(PrivateCups::marginsQueue());
    home.write(
        u"Address/山田.txt"_qs,
        u"1500002\r\n東京都渋谷区渋谷二丁目十五番一号\r\n渋谷クロスタワー二十八階\r\n\r\n山田太郎　様\r\n\r\n"_qs);
    home.write(u"MyAddress.txt"_qs, u"〒530-0001\r\n大阪市北区梅田一ー一ー三\r\n鈴木一郎\r\n"_qs);
    ASSERT_TRUE(SaveAddressSettings(home.file(u"AddressSet.dat"_qs), {u"ＭＳ 明朝"_qs, u"縦書き"_qs}).ok());
    Form5 f(state, platform, [] { return u"山田"_qs; });
    f.show();
    ASSERT_TRUE(f.vertical());
    f.Check1->setChecked(true); // the frames too, as on a plain card
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    const PdfPage onPaper = printed();
    EXPECT_NEAR(onPaper.width, 100 * kPointsPerMm, 1) << "on a postcard";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"縦書き.pdf"_qs);
    files.answers = {pdf};
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    const std::vector<PdfPage> own = ReadPdfWords(pdf);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_EQ(onPaper.words.size(), own[0].words.size());
    ASSERT_GT(own[0].words.size(), 40u);
    const double dx = onPaper.words[0].xMin - own[0].words[0].xMin;
    const double dy = onPaper.words[0].yMin - own[0].words[0].yMin;
    EXPECT_LE(std::abs(dx), 0.51);
    EXPECT_LE(std::abs(dy), 0.51);
    for (size_t i = 0; i < own[0].words.size(); ++i) {
        const PdfWord &a = onPaper.words[i], &b = own[0].words[i];
        SCOPED_TRACE(b.text.toStdString());
        EXPECT_EQ(a.text, b.text);
        EXPECT_NEAR(a.xMin - b.xMin, dx, 0.05);
        EXPECT_NEAR(a.yMin - b.yMin, dy, 0.05);
        EXPECT_NEAR(a.xMax - b.xMax, dx, 0.05);
        EXPECT_NEAR(a.yMax - b.yMax, dy, 0.05);
    }
    const FieldPlace& name = f.layout()[kPostalBoxCount + 3];
    for (const QChar c : u"山太"_qs) {
        const PdfWord* w = onPaper.find(QString(c));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR((w->xMin + w->xMax) / 2 * 20, name.left + name.points * 10, 20)
            << QString(c).toStdString();
    }
}

// A printer without postcards: the user is asked first; OK prints the card on the printer's own paper from
// its corner, キャンセル prints nothing.
TEST_F(CardPaper, APrinterWithoutPostcardsIsToldBeforePrinting) {
    DefaultQueue queue(PrivateCups::a4OnlyQueue());
    Form5 f(state, platform, [] { return u"山田"_qs; });
    f.show();

    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(PrivateCups::a4OnlyQueue()));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"はがき"_qs));
    EXPECT_TRUE(cups_->waitUntilIdle());
    EXPECT_FALSE(QFile::exists(cups_->printedPdf())) << "nothing printed";

    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u) << "only the question";
    const PdfPage page = printed();
    EXPECT_NEAR(page.width, 595.3, 1) << "the printer's own paper, A4";
    const PdfWord* one = page.find(u"1"_qs);
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR((one->xMin + one->xMax) / 2, (PostalBoxLeft(0) + kPostalBoxWidth / 2) / 20, 1)
        << "the card's place, from the sheet's corner";
    EXPECT_GT(one->yMin, kPostalBoxTop / 20);
    EXPECT_LT(one->yMax, (kPostalBoxTop + kPostalBoxHeight) / 20);
}

// The printer chosen for cards is the one asked for paper and the one that prints: a queue without
// postcards chosen while the default one has them.
TEST_F(CardPaper, TheCardGoesToThePrinterChosenForCards) {
    DefaultQueue queue(PrivateCups::marginsQueue());
    ASSERT_TRUE(printer.printerNames().contains(PrivateCups::a4OnlyQueue()));
    ASSERT_TRUE(SavePrinterChoices(home.path(), {PrivateCups::a4OnlyQueue(), {}}).ok());
    Form5 f(state, platform, [] { return u"山田"_qs; });
    f.show();
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(PrivateCups::a4OnlyQueue()));
    EXPECT_NEAR(printed().width, 595.3, 1) << "A4 from the chosen queue, not a postcard from the default one";
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), PrivateCups::marginsQueue()) << "the default stays";
}

} // namespace
