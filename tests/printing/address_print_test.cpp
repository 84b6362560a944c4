// The address side through the real printing system: printed on the private CUPS queue's postcards, each
// postal-code character and field where the card puts it (twips from the card's corner), the vermilion
// frames when asked for.
#include <QCheckBox>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "address/address_side.h"
#include "address/form5.h"
#include "printing/qt_printer.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/pdf_text.h"
#include "support/private_cups.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using namespace rupora::test;

namespace {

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

} // namespace

TEST(AddressPrinting, TheAddressSideComesOutAtItsPlacesWithRedFrames) {
    PrivateCups cups;
    ASSERT_TRUE(cups.ready()) << cups.setupOutput().toStdString();
    cups.forgetPrinted();
    TempHome home;
    home.write(u"Address/山田.txt"_qs,
               u"1000005\r\n東京都千代田区\r\n丸の内1-1\r\n\r\n山田太郎様\r\n\r\n"_qs);
    home.write(u"MyAddress.txt"_qs, u"大阪市北区梅田1-1\r\n鈴木一郎\r\n"_qs);
    ProgramState state;
    state.setFolders(home.path());
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2024, 5, 1)};
    QtPrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    Form5 f(state, platform, [] { return u"山田"_qs; });
    f.show();
    QTest::mouseClick(f.Check1, Qt::LeftButton, {}, QPoint(8, f.Check1->height() / 2)); // its square
    ASSERT_TRUE(f.Check1->isChecked());
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    ASSERT_TRUE(cups.waitUntilIdle()) << cups.log().toStdString();
    ASSERT_TRUE(QFile::exists(cups.printedPdf())) << cups.log().toStdString();
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        QFile::copy(cups.printedPdf(), QString::fromLocal8Bit(where) + u"/address_printed.pdf"_qs);
    const auto pages = ReadPdfWords(cups.printedPdf());
    ASSERT_EQ(pages.size(), 1u);

    // The page is the card: its places are twips from the sheet's corner.
    const QRectF area;
    const double s = 0;
    auto at = [&](const QString& text, double xTw, double yTw) {
        SCOPED_TRACE(text.toStdString());
        int found = 0;
        for (const PdfWord& w : pages[0].words)
            if (w.text == text && std::abs(w.xMin - (area.left() + (xTw - s) / 20)) < 1.5 &&
                std::abs(w.yMin - (area.top() + (yTw - s) / 20)) < 1.5)
                ++found;
        EXPECT_EQ(found, 1) << "at (" << xTw << ", " << yTw << ") twips on the card";
    };
    // Each digit across the middle of its box (its ink is measured against the lines in postal_frames_test).
    const QString digits = u"1000005"_qs;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        int found = 0;
        for (const PdfWord& w : pages[0].words)
            if (w.text == digits.mid(i, 1) &&
                std::abs((w.xMin + w.xMax) / 2 - (PostalBoxLeft(i) + kPostalBoxWidth / 2) / 20) < 1 &&
                w.yMin > kPostalBoxTop / 20 && w.yMax < (kPostalBoxTop + kPostalBoxHeight) / 20)
                ++found;
        EXPECT_EQ(found, 1);
    }
    at(u"東京都千代田区"_qs, 680, 2500);
    at(u"丸の内1-1"_qs, 680, 2920);
    at(u"山田太郎様"_qs, 1425, 3960);
    at(u"大阪市北区梅田1-1"_qs, 1425, 5700);
    at(u"鈴木一郎"_qs, 1425, 6045);

    // The vermilion frames at Japan Post's places: the middle of each frame's top and left sides, and
    // the hyphen before the fourth.
    const QImage image = Rendered(cups.printedPdf());
    ASSERT_FALSE(image.isNull());
    // Within a pixel of the place (two pixels to a point): the printing system may fit the page to the
    // queue's card size in whole points.
    auto isVermilion = [&](double xTw, double yTw) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(qRound(xTw / 10) + dx, qRound(yTw / 10) + dy);
                if (c.red() > 200 && c.green() < 140 && c.blue() < 90) return true;
            }
        return false;
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const double left = PostalBoxLeft(i), top = kPostalBoxTop;
        EXPECT_TRUE(isVermilion(left + 170, top)) << "top side";
        EXPECT_TRUE(isVermilion(left, top + 240))
            << "left side "
            << image.pixelColor(qRound(left / 10), qRound((top + 240) / 10)).name().toStdString();
        EXPECT_FALSE(isVermilion(left + 60, top + 60)) << "inside";
    }
    EXPECT_TRUE(isVermilion(PostalBoxLeft(3) - 50, kPostalBoxTop + kHyphenDrop)) << "the hyphen";
}
