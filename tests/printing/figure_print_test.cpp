// The main window's prints through the real printing system: the game figure of a real game and the
// screen copy come out of the private CUPS queue as PDF pages, read back with pdftotext and pdftoppm.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwin/click_label.h"
#include "mainwin/form1.h"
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

QString Fixture(const QString& name) {
    QFile file(QStringLiteral(RUPORA_SOURCE_DIR "/tests/mainwin/fixtures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The page of `pdf` rendered at 144 dpi (two pixels to a point).
QImage Rendered(const QString& pdf) {
    QTemporaryDir dir;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

class MainWindowPrinting : public testing::Test {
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
    std::unique_ptr<Form1> form;

    void SetUp() override {
        ASSERT_TRUE(cups_->ready()) << cups_->setupOutput().toStdString();
        cups_->forgetPrinted();
        // A four-stone handicap game of 126 moves with 19 stones taken off.
        home.write(u"対局中棋譜/山田太郎/第１局.txt"_qs, Fixture(u"handicap_game.txt"_qs));
        state.AppFolder = home.path();
        form = std::make_unique<Form1>(state, platform, QSize(1024, 768));
        form->show();
        form->Combo1->setCurrentIndex(0);
        Q_EMIT form->Combo1->activated(0);
        QTest::mouseClick(form->Label1[2], Qt::LeftButton); // 印刷
        QListWidgetItem* game = form->List2->item(0);
        ASSERT_NE(game, nullptr);
        QTest::mouseClick(form->List2->viewport(), Qt::LeftButton, {},
                          form->List2->visualItemRect(game).center());
    }
    std::vector<PdfPage> printed() {
        EXPECT_TRUE(cups_->waitUntilIdle()) << cups_->log().toStdString();
        EXPECT_TRUE(QFile::exists(cups_->printedPdf())) << cups_->log().toStdString();
        // Kept for a person to look at when asked (RUPORA_SHOT_DIR), named after the test.
        if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
            QFile::copy(cups_->printedPdf(),
                        QString::fromLocal8Bit(where) + u"/"_qs +
                            QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                            u".pdf"_qs);
        return ReadPdfWords(cups_->printedPdf());
    }
};
PrivateCups* MainWindowPrinting::cups_ = nullptr;

} // namespace

TEST_F(MainWindowPrinting, TheGameFigureComesOutOnA4AtItsPlaces) {
    form->HScroll1->setValue(10);
    form->HScroll2->setValue(5);
    form->Check3->setChecked(true);
    QTest::mouseClick(form->Command3[0], Qt::LeftButton); // 最終形, every stone numbered
    QTest::mouseClick(form->Command3[5], Qt::LeftButton); // 印 字
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    const auto pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    const PdfPage& page = pages[0];
    EXPECT_NEAR(page.width, 595.3, 1) << "A4 upright";
    EXPECT_NEAR(page.height, 841.9, 1);

    // Twips from the print position to points on the sheet, whose corner the page is drawn from.
    const double left = 10 * 56.7 / 20, top = 5 * 56.7 / 20;
    auto at = [&](const QString& text, double xTw, double yTw, double slackX = 1.5) {
        SCOPED_TRACE(text.toStdString());
        std::vector<const PdfWord*> found;
        for (const PdfWord& w : page.words)
            if (w.text == text && std::abs(w.yMin - (top + yTw / 20)) < 1.5 &&
                w.xMin > left + xTw / 20 - 1.5 && w.xMin < left + xTw / 20 + slackX)
                found.push_back(&w);
        EXPECT_EQ(found.size(), 1u) << "at (" << xTw << ", " << yTw << ") twips";
    };
    at(u"対局名"_qs, 420, 0);
    at(u"対局者"_qs, 420, 6 * 56.7);
    at(u"手合割"_qs, 420, 12 * 56.7);
    // Column numbers after their leading blank, row numbers down the left.
    const double blank = 5;
    for (int i = 1; i <= 19; ++i)
        at(QString::number(i), 420 * i - (i < 10 ? 33 : 110), 1417.5, blank);
    // The row numbers read back, 十一 to 十九 each one word.
    const QStringList kanji = {u"一"_qs, u"二"_qs, u"三"_qs, u"四"_qs, u"五"_qs,
                               u"六"_qs, u"七"_qs, u"八"_qs, u"九"_qs};
    for (int j = 1; j <= 19; ++j) {
        const QString row = j < 10 ? kanji[j - 1] : j == 10 ? u"十"_qs : u"十"_qs + kanji[j - 11];
        EXPECT_TRUE(page.find(row)) << row.toStdString();
    }

    // The capture list, 19 entries with their marks right of the board.
    int marked = 0;
    for (const PdfWord& w : page.words)
        if ((w.text.startsWith(u'●') || w.text.startsWith(u'○')) &&
            std::abs(w.xMin - (left + 8610 / 20.0)) < 1.5)
            ++marked;
    EXPECT_EQ(marked, 19);

    // Stone 126 at (12, 5) carries its number on the stone.
    const double x126 = left + (510.3 + 11 * 420) / 20, y126 = top + (1417.5 + 510.3 + 4 * 420) / 20;
    const PdfWord* number = nullptr; // the header's "126" stands elsewhere
    for (const PdfWord& w : page.words)
        if (w.text == u"126"_qs && w.yMin > top + 1417.5 / 20) number = &w;
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR((number->xMin + number->xMax) / 2, x126, 3);
    EXPECT_NEAR((number->yMin + number->yMax) / 2, y126, 3);

    // Every stone in its colour: a pixel inside the disc above its number.
    const QImage image = Rendered(cups_->printedPdf());
    ASSERT_FALSE(image.isNull());

    // Each row number as a Go book sets it, measured by its ink on the rendered page (two pixels a
    // point): on one line about its row's line, in the room left of the board, none stacked or running into
    // the next, 十一 to 十九 as high as 一 to 九.
    // The room: 260.3 twips (13 points) from the print position, 40 twips before column 1's stones.
    double tenHeight = 0;
    for (const int j : {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(j);
        const double line = top + (1417.5 + 510.3 + (j - 1) * 420) / 20; // points
        QRectF ink;
        for (int y = qRound((line - 10.5) * 2); y < qRound((line + 10.5) * 2); ++y)
            for (int x = qRound((left - 2) * 2); x < qRound((left + 14) * 2); ++x)
                if (qGray(image.pixel(x, y)) < 128) ink |= QRectF(x / 2.0, y / 2.0, 0.5, 0.5);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.center().y(), line, 0.6) << "about its row's line";
        EXPECT_GE(ink.left(), left - 0.5) << "from the print position";
        EXPECT_LE(ink.right(), left + 13.5) << "in the room left of the board";
        if (j == 10) tenHeight = ink.height();
        if (j > 10) {
            EXPECT_NEAR(ink.height(), tenHeight, 1.5) << "as high as 十: one line, not two stacked";
        }
    }
    const GameFigure figure = form->printPanel().FigureToPrint();
    int stones = 0;
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            const int s = figure.board.at(x, y);
            const double cx = left + (510.3 + (x - 1) * 420) / 20,
                         cy = top + (1417.5 + 510.3 + (y - 1) * 420) / 20;
            const int grey = qGray(image.pixel(qRound(cx * 2), qRound((cy - 8.5) * 2)));
            if (s == kEmptyPoint) {
                EXPECT_GT(qGray(image.pixel(qRound((cx + 5) * 2), qRound((cy + 5) * 2))), 200)
                    << x << "," << y;
                continue;
            }
            ++stones;
            const bool black = s <= 0 || (s + figure.colourOffset) % 2 == 1;
            if (black)
                EXPECT_LT(grey, 80) << "black stone " << s;
            else
                EXPECT_GT(grey, 180) << "white stone " << s;
        }
    EXPECT_GT(stones, 50);
}

// The sheet is A4 (the queue's paper stands upright); the window, wider than high, lies across it: the
// page was printed in landscape and the printing system turned it onto the sheet.
TEST_F(MainWindowPrinting, TheScreenCopyIsOneA4LandscapePageShowingTheWindow) {
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(form->Command3[6], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the paper question";
    const auto pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(std::min(pages[0].width, pages[0].height), 595.3, 1) << "A4";
    EXPECT_NEAR(std::max(pages[0].width, pages[0].height), 841.9, 1);
    const QImage image = Rendered(cups_->printedPdf());
    ASSERT_FALSE(image.isNull());
    QRect painted;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 250) painted |= QRect(x, y, 1, 1);
    const bool sheetUpright = image.height() > image.width();
    const int across = sheetUpright ? painted.height() : painted.width();
    const int down = sheetUpright ? painted.width() : painted.height();
    EXPECT_GT(across, down) << "the window lies across the sheet's long side";
    EXPECT_NEAR(double(across) / down, 1024.0 / 768, 0.05) << "its proportions kept";
    EXPECT_GT(across, (sheetUpright ? image.height() : image.width()) * 8 / 10)
        << "as large as the page allows";
}

// A new data folder's figure on a printer whose margins are 4.2 and 4.9 mm: every mark at least 10 mm
// inside the A4 sheet, the figure about its middle, its print position (18 and 64 mm) counted from the
// printer's printable area. A position the user set (10 and 5 mm) counts from there too, as it did.
TEST_F(MainWindowPrinting, ANewDataFoldersFigureLiesInTheMiddleOfTheSheet) {
    DefaultQueue queue(PrivateCups::marginsQueue());
    ASSERT_EQ(form->HScroll1->value(), 18);
    ASSERT_EQ(form->HScroll2->value(), 64);
    QTest::mouseClick(form->Command3[0], Qt::LeftButton); // 最終形
    QTest::mouseClick(form->Command3[5], Qt::LeftButton); // 印 字
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    std::vector<PdfPage> pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    const double cornerX = 12, cornerY = 14; // points: the PPD's ImageableArea on A4
    const PdfWord* header = pages[0].find(u"対局名"_qs);
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(header->xMin, cornerX + (18 * 56.7 + 420) / 20, 1.5);
    EXPECT_NEAR(header->yMin, cornerY + 64 * 56.7 / 20, 1.5);

    const QImage image = Rendered(cups_->printedPdf());
    ASSERT_FALSE(image.isNull());
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
    const double mm = 144 / 25.4; // pixels
    const double left = ink.left() / mm, right = 210 - (ink.right() + 1) / mm;
    const double top = ink.top() / mm, bottom = 297 - (ink.bottom() + 1) / mm;
    for (const double margin : {left, right, top, bottom})
        EXPECT_GE(margin, 10) << left << " " << right << " " << top << " " << bottom;
    // About the middle: the printable area's corner moves it 4.2 mm right and 4.9 mm down.
    EXPECT_NEAR(left - right, 2 * 4.2, 2);
    EXPECT_NEAR(top - bottom, 2 * 4.9, 2);

    form->HScroll1->setValue(10);
    form->HScroll2->setValue(5);
    cups_->forgetPrinted();
    QTest::mouseClick(form->Command3[5], Qt::LeftButton);
    pages = printed();
    ASSERT_EQ(pages.size(), 1u);
    header = pages[0].find(u"対局名"_qs);
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(header->xMin, cornerX + (10 * 56.7 + 420) / 20, 1.5);
    EXPECT_NEAR(header->yMin, cornerY + 5 * 56.7 / 20, 1.5);
}
