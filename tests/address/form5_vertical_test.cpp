// The vertical card in the address window: chosen in the card-kind list it brings its own layout and
// shows each field as a column, where the print and the PDF put it; a column longer than the card is told
// before printing.
#include <QImage>
#include <QInputMethodEvent>

#include "address/vertical_text.h"
#include "form5_fixture.h"
#include "printing/qt_printer.h"
#include "support/pdf_text.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// The middle across of the dark pixels of `image` inside its frame and the first and last rows holding any.
struct Ink {
    double middle = -1;
    int top = -1, bottom = -1;
};
Ink InkOf(const QImage& image) {
    Ink ink;
    int left = image.width(), right = -1;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
            }
    if (right >= 0) ink.middle = (left + right + 1) / 2.0;
    return ink;
}

} // namespace

class Form5Vertical : public Form5Test {
protected:
    Form5& vertical() {
        writeOpponents();
        home.write(u"MyAddress.txt"_qs, u"大阪市北区曽根崎一ー一\r\n鈴木一男\r\n"_qs);
        Form5& f = openAddress();
        clickRow(f.List2, kVerticalCardKind);
        return f;
    }
};

TEST_F(Form5Vertical, TheKindBringsItsOwnLayoutAndColumns) {
    Form5& f = vertical();
    EXPECT_TRUE(f.vertical());
    EXPECT_EQ(f.layoutFileName(), u"TextPos5.dat"_qs);
    EXPECT_EQ(f.layout(), DefaultVerticalLayout()) << "no file yet: the vertical card's own places";
    for (int i = 0; i < kAddressFieldCount; ++i) {
        const FieldPlace& p = DefaultVerticalLayout()[kPostalBoxCount + i];
        EXPECT_TRUE(f.Text2[i]->isColumn()) << i;
        EXPECT_EQ(f.Text2[i]->geometry().top(), Px(p.top)) << i;
        EXPECT_NEAR(f.Text2[i]->geometry().bottom() + 1, Px(kCardHeight), 1)
            << "down to the card's bottom: " << i;
    }
    for (AddressBox* box : f.Text1)
        EXPECT_FALSE(box->isColumn());

    // Registered, the kind and its places come back at the next showing; the kinds across keep theirs.
    QTest::mouseClick(f.Command2[1], Qt::LeftButton); // field 0 one step right
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_TRUE(home.exists(u"TextPos5.dat"_qs));
    EXPECT_FALSE(home.exists(u"TextPos0.dat"_qs));
    clickRow(f.List2, 0);
    EXPECT_FALSE(f.vertical());
    EXPECT_EQ(f.layout(), DefaultCardLayout()) << "written across again: the default places across";
    EXPECT_FALSE(f.Text2[3]->isColumn());
    f.Form_Activate();
    EXPECT_TRUE(f.vertical()) << "the registered kind";
    EXPECT_EQ(f.layout()[kPostalBoxCount].left, DefaultVerticalLayout()[kPostalBoxCount].left + 60);
}

// The name's column: on the screen, in the print and in the PDF its characters stand one em apart down the
// same middle, 2835 twips from the card's left edge.
TEST_F(Form5Vertical, ThePreviewThePrintAndThePdfPutTheColumnsAlike) {
    Form5& f = vertical();
    const FieldPlace& name = f.layout()[kPostalBoxCount + 3];
    const double middle = name.left + name.points * 10, em = name.points * 20;
    ASSERT_EQ(f.Text2[3]->text(), u"山田太郎様"_qs);

    const QImage card = f.Picture1->grab().toImage();
    // Kept for a person to look at when asked (RUPORA_SHOT_DIR).
    const QString shots = qEnvironmentVariable("RUPORA_SHOT_DIR");
    if (!shots.isEmpty()) f.grab().save(shots + u"/vertical_window.png"_qs);
    const QRect box = f.Text2[3]->geometry();
    const Ink ink = InkOf(card.copy(box));
    EXPECT_NEAR((box.left() + ink.middle) * kTwipsPerPixel, middle, 2 * kTwipsPerPixel);
    EXPECT_NEAR((box.top() + ink.top) * kTwipsPerPixel, name.top, em * 0.3);
    EXPECT_NEAR((box.top() + ink.bottom) * kTwipsPerPixel, name.top + 5 * em, em * 0.3)
        << "ink " << ink.top << "…" << ink.bottom << " in a box from " << box.top();

    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u);
    const QStringList& calls = printer.pages[0].calls;
    for (int i = 0; i < 5; ++i) {
        const QString ch = f.Text2[3]->text().mid(i, 1);
        EXPECT_TRUE(
            calls.contains(QStringLiteral("column %1 %2 \"%3\" ＭＳ Ｐ明朝 24 0,0,0")
                               .arg(RecordingSurface::n(middle), RecordingSurface::n(name.top + i * em), ch)))
            << ch.toStdString();
    }

    // The PDF the window's job makes, through the real printer service.
    QtPrinter paper;
    const AddressSide side = f.addressSide();
    ASSERT_TRUE(paper
                    .print(
                        PageKind::Postcard, [&](Surface& page, QSizeF) { DrawAddressSide(page, side); },
                        PrintTarget::pdfFile(home.file(u"縦書き.pdf"_qs)))
                    .ok());
    if (!shots.isEmpty()) QFile::copy(home.file(u"縦書き.pdf"_qs), shots + u"/vertical_card.pdf"_qs);
    const std::vector<PdfPage> pages = ReadPdfWords(home.file(u"縦書き.pdf"_qs));
    ASSERT_EQ(pages.size(), 1u);
    double previousTop = 0;
    for (const QChar c : u"山田太郎様"_qs) {
        const PdfWord* w = pages[0].find(QString(c));
        ASSERT_NE(w, nullptr) << QString(c).toStdString();
        EXPECT_NEAR((w->xMin + w->xMax) / 2 * 20, middle, 20) << QString(c).toStdString();
        if (previousTop > 0) {
            EXPECT_NEAR((w->yMin - previousTop) * 20, em, 10) << QString(c).toStdString();
        }
        previousTop = w->yMin;
    }
    // The address's first column at the right, from its top down.
    const FieldPlace& address = f.layout()[kPostalBoxCount];
    const PdfWord* first = pages[0].find(u"東"_qs);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR((first->xMin + first->xMax) / 2 * 20, address.left + address.points * 10, 20);
    EXPECT_NEAR(first->yMin * 20, address.top, address.points * 20 * 0.3);
}

// A column that runs past the card's bottom is told, with how far, as a line across that runs past the
// right edge is; OK prints it as it is, "合わせて印字" makes the column smaller until it ends on the card.
TEST_F(Form5Vertical, AColumnTooLongForTheCardIsToldBeforePrinting) {
    Form5& f = vertical();
    const QString longLine = u"大阪府大阪市北区梅田一丁目一番一号大阪駅前第一ビル"_qs;
    f.Text2[5]->setText(longLine);
    const FieldPlace sender = f.layout()[kPostalBoxCount + 5];
    const double bottom = sender.top + ColumnLength(longLine, sender.points);
    ASSERT_GT(bottom, kCardHeight);

    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString told = boxes.shown[0].prompt;
    EXPECT_TRUE(told.contains(u"・差出人 1 行目「"_qs + longLine + u"」：下へ "_qs)) << told.toStdString();
    EXPECT_TRUE(printer.pages.empty());

    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_EQ(printer.pages.size(), 1u);

    boxes.answers = {MsgAnswer::Fit};
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 2u);
    const FieldPlace& fitted = f.layout()[kPostalBoxCount + 5];
    EXPECT_LT(fitted.points, sender.points);
    EXPECT_LE(fitted.top + ColumnLength(longLine, fitted.points), kCardHeight);
    EXPECT_EQ(fitted.left, sender.left) << "the column stays where it stands";
}

// What an input method is composing shows in the column before it is committed; ↑ and ↓ move the cursor
// along the column.
TEST_F(Form5Vertical, AColumnShowsTheTextBeingComposedAndItsCursorMovesUpAndDown) {
    Form5& f = vertical();
    AddressBox* column = f.Text2[4]; // the second name: empty
    const double em = f.layout()[kPostalBoxCount + 4].points * 20;
    const auto inkRows = [&] {
        const Ink ink = InkOf(column->grab().toImage());
        return ink.top < 0 ? 0.0 : (ink.bottom - ink.top + 1) * kTwipsPerPixel;
    };
    ASSERT_EQ(inkRows(), 0);

    QInputMethodEvent composing(u"やまだ"_qs, {});
    QCoreApplication::sendEvent(column, &composing);
    EXPECT_TRUE(column->text().isEmpty());
    EXPECT_NEAR(inkRows(), 3 * em, 0.4 * em) << "three characters down the column";

    QInputMethodEvent commit;
    commit.setCommitString(u"山田"_qs);
    QCoreApplication::sendEvent(column, &commit);
    EXPECT_EQ(column->text(), u"山田"_qs);
    EXPECT_NEAR(inkRows(), 2 * em, 0.4 * em);

    column->setCursorPosition(2);
    QTest::keyClick(column, Qt::Key_Up);
    EXPECT_EQ(column->cursorPosition(), 1);
    QTest::keyClick(column, Qt::Key_Down);
    EXPECT_EQ(column->cursorPosition(), 2);
}
