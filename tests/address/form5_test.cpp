// The address window driven through its controls: the address book loaded and registered with the exact
// bytes, the postal-code and address-field buttons, typing, and the way to the reply window and back.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QStyle>

#include "address/card_layout.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"
#include "form5_fixture.h"
#include "reply/form4.h"
#include "store/cp932.h"
#include "window_kit/list_choice.h"

using namespace rupora;
using rupora::test::Form5Test;

namespace {

QByteArray Cp932(const QString& text) {
    return encodeCp932(text).value_or(QByteArray("(not encodable)"));
}

QColor Base(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}

} // namespace

TEST_F(Form5Test, TheMenuOpensItAsLaidOut) {
    writeOpponents();
    printer.fonts = {u"@ＭＳ 明朝"_qs, u"ＭＳ 明朝"_qs, u"@IPAGothic"_qs, u"ＭＳ ゴシック"_qs};
    Form5& f = openAddress();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), u"はがき宛名"_qs);
    EXPECT_EQ(f.size(), QSize(Px(12000), Px(9255)));
    EXPECT_EQ(f.Picture1->geometry(), TwipsRect(540, 360, 5670, 8390));
    EXPECT_EQ(f.Picture2->geometry(), TwipsRect(620, 650, 1215, 1290));
    EXPECT_EQ(f.Label1->text(), u"郵　便　は　が　き"_qs);
    QStringList fonts;
    for (int i = 0; i < f.List1->count(); ++i)
        fonts << f.List1->item(i)->text();
    EXPECT_EQ(fonts, (QStringList{u"ＭＳ 明朝"_qs, u"ＭＳ ゴシック"_qs})) << "no vertical-writing fonts";
    QStringList kinds;
    for (int i = 0; i < f.List2->count(); ++i)
        kinds << f.List2->item(i)->text();
    EXPECT_EQ(kinds, CardKinds());
    EXPECT_EQ(f.Check1->text(), u"〒No.枠なし"_qs);
    EXPECT_FALSE(f.Check1->isChecked());
    for (int i = 0; i < kPlaceCount; ++i) {
        SCOPED_TRACE(i);
        const QWidget* box = i < 7 ? static_cast<QWidget*>(f.Text1[i]) : f.Text2[i - 7];
        const FieldPlace& p = DefaultCardLayout()[i];
        if (i < 7) {
            // A postal-code box is the box its digit prints in.
            const QRectF r = PostalBoxRect(DefaultCardLayout(), i);
            EXPECT_EQ(box->geometry(), TwipsRect(int(std::lround(r.left())), int(std::lround(r.top())),
                                                 int(std::lround(r.width())), int(std::lround(r.height()))));
        } else {
            // A field starts where it prints and holds its whole line to the card's right edge.
            EXPECT_EQ(box->pos(), QPoint(Px(p.left), Px(p.top)));
            EXPECT_EQ(box->x() + box->width(), Px(5670) - 1) << "inside the card's border line";
            EXPECT_GT(box->height(), box->fontMetrics().height());
        }
        EXPECT_EQ(box->font(), ToQFont({u"ＭＳ Ｐ明朝"_qs, p.points, false}));
    }
    EXPECT_EQ(Base(f.Text1[0]), QColor(192, 255, 192));
    // The opponent's address, the focus on the first box.
    EXPECT_EQ(boxTexts(f), (QStringList{u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"5"_qs}));
    EXPECT_EQ(fieldTexts(f).mid(0, 5),
              (QStringList{u"東京都千代田区"_qs, u"丸の内1-1, 2F"_qs, u""_qs, u"山田太郎様"_qs, u""_qs}))
        << "a comma stays in its line";
    EXPECT_EQ(f.focusWidget(), f.Text1[0]);
    EXPECT_TRUE(boxes.shown.empty());
}

// The whole round: load, move the boxes (the left limit changes their spacing), sizes and spacing, a field
// selected and moved, registered: the four files hold exactly what the screen shows, and showing the
// window again reloads them.
TEST_F(Form5Test, RegisteringWritesTheFourFilesAndShowingAgainReloadsThem) {
    writeOpponents();
    CardLayout stored = DefaultCardLayout();
    stored[0].left = 15;
    home.write(u"TextPos0.dat"_qs, CardLayoutText(stored));
    Form5& f = openAddress();
    EXPECT_EQ(f.layoutFileName(), u"TextPos0.dat"_qs) << "no kind chosen";
    EXPECT_EQ(f.layout(), stored);

    clickRow(f.List1, 1); // ＭＳ ゴシック
    clickRow(f.List2, 1); // 官製: TextPos1.dat is missing, the boxes stay
    EXPECT_EQ(f.layoutFileName(), u"TextPos1.dat"_qs);
    EXPECT_EQ(f.layout(), stored);
    EXPECT_EQ(f.Text2[0]->font().family(), ToQFont({u"ＭＳ ゴシック"_qs, 14.25, false}).family());

    CardLayout expected = stored;
    QTest::mouseClick(f.Command1[0], Qt::LeftButton); // 左: box 0 from 15 to 5
    QTest::mouseClick(f.Command1[0], Qt::LeftButton); // box 0 stays at 5, the others move on
    expected[0].left = 5;
    for (int i = 1; i < 7; ++i)
        expected[i].left -= 20;
    QTest::mouseClick(f.Command1[3], Qt::LeftButton); // 下
    QTest::mouseClick(f.Command1[5], Qt::LeftButton); // 大
    QTest::mouseClick(f.Command1[7], Qt::LeftButton); // wider spacing
    QTest::mouseClick(f.Command1[7], Qt::LeftButton);
    QTest::mouseClick(f.Command1[6], Qt::LeftButton); // narrower
    for (int i = 0; i < 7; ++i) {
        expected[i].top += 10;
        expected[i].points += 1;
        expected[i].left += 5 * i;
    }
    EXPECT_EQ(f.layout(), expected);
    const QRectF box6 = PostalBoxRect(expected, 6);
    EXPECT_EQ(f.Text1[6]->pos(), QPoint(Px(int(std::lround(box6.left()))), Px(int(std::lround(box6.top())))));

    // The name line selected by a click and moved: right, down, larger.
    QTest::mouseClick(f.Text2[3], Qt::LeftButton);
    EXPECT_EQ(f.selectedField(), 3);
    EXPECT_EQ(Base(f.Text2[3]), QColor(192, 255, 255));
    EXPECT_NE(Base(f.Text2[0]), QColor(192, 255, 255));
    QTest::mouseClick(f.Command2[1], Qt::LeftButton);
    QTest::mouseClick(f.Command2[3], Qt::LeftButton);
    QTest::mouseClick(f.Command2[5], Qt::LeftButton);
    expected[10] = {1485, 4020, 19};
    EXPECT_EQ(f.layout(), expected);
    const int height = qRound(PainterSurface::screenTextHeight({u"ＭＳ ゴシック"_qs, 19, false}, &f));
    EXPECT_EQ(f.fieldHeight(3), height);
    EXPECT_GE(f.Text2[3]->height(), Px(height)) << "at least the height of あ in the new size";

    // The last postal box typed, the sender's lines typed.
    f.Text1[6]->setFocus();
    typeInto(f.Text1[6], u"7"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text2[0]) << "after the last box, the first address line";
    const QStringList sender = {u"〒530-0001"_qs, u"大阪市北区梅田1-1"_qs, u""_qs, u" 鈴木 一郎 "_qs};
    for (int i = 0; i < 4; ++i)
        typeInto(f.Text2[5 + i], sender[i]);

    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << "success says nothing";
    EXPECT_EQ(home.bytes(u"AddressSet.dat"_qs), Cp932(u"ＭＳ ゴシック,官製\r\n"_qs));
    EXPECT_EQ(home.bytes(u"TextPos1.dat"_qs), Cp932(CardLayoutText(expected)));
    EXPECT_EQ(home.text(u"TextPos1.dat"_qs).section(u"\r\n"_qs, 0, 0), u" 5 , 690 , 19 "_qs);
    EXPECT_EQ(home.bytes(u"TextPos0.dat"_qs), Cp932(CardLayoutText(stored))) << "another kind's file stays";
    EXPECT_EQ(home.bytes(u"Address/山田.txt"_qs),
              Cp932(u"1000007\r\n東京都千代田区\r\n丸の内1-1, 2F\r\n\r\n山田太郎様\r\n\r\n"_qs));
    EXPECT_EQ(home.bytes(u"MyAddress.txt"_qs),
              Cp932(u"〒530-0001\r\n大阪市北区梅田1-1\r\n\r\n 鈴木 一郎 \r\n"_qs));

    // Edits that are not registered are dropped when the window is shown again; the stored ones come back.
    typeInto(f.Text2[0], u"追加"_qs);
    QTest::mouseClick(f.Command1[1], Qt::LeftButton);
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    QTest::mouseClick(form->Label1[5], Qt::LeftButton);
    EXPECT_EQ(form->addressWindow(), &f) << "made once and kept";
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text2[0]->text(), u"東京都千代田区"_qs);
    EXPECT_EQ(f.layout(), expected);
    EXPECT_EQ(f.List1->currentItem()->text(), u"ＭＳ ゴシック"_qs);
    EXPECT_EQ(f.List2->currentItem()->text(), u"官製"_qs);
    EXPECT_EQ(f.fontName(), u"ＭＳ ゴシック"_qs);
    EXPECT_EQ(fieldTexts(f).mid(5), sender);
}

TEST_F(Form5Test, AnEmptyBoxInTheMiddleComesBackShifted) {
    writeOpponents();
    Form5& f = openAddress();
    const QStringList typed = {u"1"_qs, u"2"_qs, u"3"_qs, u""_qs, u"4"_qs, u"5"_qs, u"6"_qs};
    for (int i = 0; i < 7; ++i)
        f.Text1[i]->setText(typed[i]);
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(home.text(u"Address/山田.txt"_qs).section(u"\r\n"_qs, 0, 0), u"123456"_qs);
    f.Form_Activate();
    EXPECT_EQ(boxTexts(f), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u""_qs}));
}

// Each box takes one character and passes the focus on; a pasted string keeps its first character; a
// character code page 932 lacks is refused with its name; Enter in a field moves to the next.
TEST_F(Form5Test, TypingInTheBoxesAndFields) {
    writeOpponents();
    Form5& f = openAddress();
    f.Text1[0]->setFocus();
    typeInto(f.Text1[0], u"2"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text1[1]);
    typeInto(f.Text1[1], u"3"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text1[2]);
    EXPECT_EQ(f.Text1[2]->selectedText(), u"0"_qs) << "the character is selected, typing replaces it";
    typeInto(f.Text1[2], u"9"_qs);
    EXPECT_EQ(boxTexts(f).mid(0, 3), (QStringList{u"2"_qs, u"3"_qs, u"9"_qs}));
    QTest::keyClick(f.Text1[3], Qt::Key_Backspace);
    EXPECT_EQ(f.Text1[3]->text(), QString());
    EXPECT_EQ(f.focusWidget(), f.Text1[3]) << "deleting keeps the focus";

    f.Text1[4]->selectAll();
    f.Text1[4]->insert(u"4567"_qs);
    EXPECT_EQ(f.Text1[4]->text(), u"4"_qs);

    f.Text2[2]->setFocus();
    f.Text2[2]->insert(u"港区"_qs);
    f.Text2[2]->insert(u"😀"_qs);
    EXPECT_EQ(f.Text2[2]->text(), u"港区"_qs);
    afterTheEvent();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"😀"_qs));
    f.Text1[5]->selectAll();
    f.Text1[5]->insert(u"€"_qs);
    EXPECT_EQ(f.Text1[5]->text(), u"0"_qs);
    afterTheEvent();
    EXPECT_EQ(boxes.shown.size(), 2u);

    for (int i = 0; i < 8; ++i) {
        f.Text2[i]->setFocus();
        QTest::keyClick(f.Text2[i], Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.Text2[i + 1]) << i;
    }
    QTest::keyClick(f.Text2[8], Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Text2[8]);
    EXPECT_EQ(f.Text2[8]->text(), QString()) << "the key is swallowed";
}

TEST_F(Form5Test, ButtonLimitsAndTheBoxOption) {
    writeOpponents();
    CardLayout stored = DefaultCardLayout();
    stored[0] = {10, 11, 9};
    stored[1] = {400, 20, 8.5};
    home.write(u"TextPos0.dat"_qs, CardLayoutText(stored));
    Form5& f = openAddress();
    QTest::mouseClick(f.Command1[0], Qt::LeftButton); // 左
    QTest::mouseClick(f.Command1[2], Qt::LeftButton); // 上: 11 → 1
    QTest::mouseClick(f.Command1[2], Qt::LeftButton); // stays at 1
    QTest::mouseClick(f.Command1[4], Qt::LeftButton); // 小: 9 → 8, 8.5 → 7.5, 18 → 17
    QTest::mouseClick(f.Command1[4], Qt::LeftButton); // 8 and 7.5 stay, 17 → 16
    EXPECT_EQ(f.layout()[0], (FieldPlace{10, 1, 8}));
    EXPECT_EQ(f.layout()[1], (FieldPlace{390, 10, 7.5}));
    EXPECT_EQ(f.layout()[2], (FieldPlace{3279, 680 - 20, 16}));

    // The address buttons act on field 0 until another is clicked, without limits but the smallest size.
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(f.Command2[0], Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(f.Command2[4], Qt::LeftButton);
    EXPECT_EQ(f.layout()[7], (FieldPlace{680 - 1800, 2500, kSmallestPoints}));

    clickCheck(f.Check1);
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(f.Check1->text(), u"〒No.枠あり"_qs);
    EXPECT_EQ(f.Check1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    clickCheck(f.Check1);
    EXPECT_EQ(f.Check1->text(), u"〒No.枠なし"_qs);
    EXPECT_EQ(f.Check1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// An opponent without an address file gets registration's lines, never the previous opponent's address,
// so that registering cannot file that address under the new name.
TEST_F(Form5Test, AnOpponentWithoutAnAddressFile) {
    writeOpponents();
    Form5& f = openAddress();
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    chooseOpponent(1); // 田中
    QTest::mouseClick(form->Label1[5], Qt::LeftButton);
    EXPECT_EQ(f.opponent(), u"田中"_qs);
    EXPECT_EQ(boxTexts(f), QStringList(7, QString()));
    EXPECT_EQ(fieldTexts(f).mid(0, 5), (QStringList{u""_qs, u""_qs, u""_qs, u"田中様"_qs, u""_qs}));
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(home.bytes(u"Address/田中.txt"_qs), Cp932(u"\r\n\r\n\r\n\r\n田中様\r\n\r\n"_qs));
    EXPECT_EQ(home.text(u"Address/山田.txt"_qs).section(u"\r\n"_qs, 0, 0), u"1000005"_qs);
}

TEST_F(Form5Test, WithNoOpponentTheAddressIsNotRegistered) {
    Form5& f = openAddress();
    EXPECT_EQ(f.opponent(), QString());
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"宛名は登録しませんでした"_qs));
    EXPECT_FALSE(home.exists(u"Address/.txt"_qs));
    EXPECT_TRUE(home.exists(u"AddressSet.dat"_qs));
    EXPECT_TRUE(home.exists(u"TextPos0.dat"_qs));
    EXPECT_TRUE(home.exists(u"MyAddress.txt"_qs));
}

// A file that is there but cannot be read is told when the window is shown, and replaced only when the user
// agrees; a write that fails is told with the file's name, the other files are still written.
TEST_F(Form5Test, UnreadableFilesAreAskedAboutAndFailedWritesTold) {
    writeOpponents();
    QDir(home.path()).mkpath(u"MyAddress.txt"_qs); // a folder where the file should be
    QFile::remove(home.file(u"Address/山田.txt"_qs));
    QDir(home.path()).mkpath(u"Address/山田.txt"_qs);
    Form5& f = openAddress();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"読めませんでした"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"MyAddress.txt"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"山田.txt"_qs));
    EXPECT_EQ(fieldTexts(f).mid(0, 5), QStringList(5, QString()));

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the question";
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe) << "Enter keeps the unreadable files";
    EXPECT_TRUE(QFileInfo(home.file(u"MyAddress.txt"_qs)).isDir());
    EXPECT_TRUE(home.exists(u"AddressSet.dat"_qs));
    EXPECT_TRUE(home.exists(u"TextPos0.dat"_qs));

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].prompt.contains(u"書き込めませんでした"_qs));
    EXPECT_TRUE(boxes.shown[1].prompt.contains(u"MyAddress.txt"_qs));
}

// "返信画面へ" shows the reply window in this one's place; the reply window's "宛名画面へ" brings it back,
// shown anew, and 戻　る leaves both.
TEST_F(Form5Test, TheReplyWindowAndBack) {
    writeOpponents();
    Form5& f = openAddress();
    typeInto(f.Text2[0], u"書きかけ"_qs);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    Form4* reply = form->replyWindow();
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->isVisible());
    EXPECT_FALSE(f.isVisible());
    QTest::mouseClick(reply->Command6, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(reply->isVisible());
    EXPECT_EQ(f.Text2[0]->text(), u"東京都千代田区"_qs) << "shown anew: the stored address";

    // And the other way round, from the menu's reply window.
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    QTest::mouseClick(form->Label1[4], Qt::LeftButton);
    QTest::mouseClick(form->replyWindow()->Command6, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(editor.opened, QStringList{home.file(u"宛名説明.txt"_qs)});
}

TEST_F(Form5Test, LooksAsDesigned) {
    writeOpponents();
    home.write(u"MyAddress.txt"_qs, u"〒530-0001\r\n大阪市北区梅田1-1\r\n\r\n鈴木一郎\r\n"_qs);
    Form5& f = openAddress();
    QTest::mouseClick(f.Text2[3], Qt::LeftButton);
    clickCheck(f.Check1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QImage image = f.grab().toImage();
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + u"/form5.png"_qs);
    auto at = [&](int xTwips, int yTwips) { return image.pixelColor(Px(xTwips), Px(yTwips)); };
    EXPECT_EQ(at(540 + 300, 360 + 8000), QColor(Qt::white)) << "the card";
    EXPECT_EQ(at(540 + 620 + 100, 360 + 650 + 600), QColor(192, 192, 192)) << "the stamp";
    EXPECT_EQ(at(540 + 2512 + 40, 360 + 680 + 60), QColor(192, 255, 192)) << "a postal-code box";
    EXPECT_EQ(at(540 + 1425 + 3000, 360 + 3960 + 60), QColor(192, 255, 255)) << "the selected field";
    int red = 0;
    for (int x = Px(540); x < Px(540 + 5670); ++x)
        for (int y = Px(360 + 150); y < Px(360 + 480); ++y)
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100) ++red;
    EXPECT_GT(red, 20) << "the red title";
}

namespace {

// The pixels of `image` that ink darkens (text on the white card, its thin strokes grey), as points.
QList<QPoint> DarkPixels(const QImage& image, const QRect& within) {
    QList<QPoint> dark;
    for (int y = std::max(0, within.top()); y <= std::min(image.height() - 1, within.bottom()); ++y)
        for (int x = std::max(0, within.left()); x <= std::min(image.width() - 1, within.right()); ++x)
            if (qGray(image.pixel(x, y)) < 200) dark << QPoint(x, y);
    return dark;
}

} // namespace

// Every field's text shows whole on the card, so that the user can proofread the address: none is cut by
// its own edges or hidden by another field (in a layout whose name lines lie 240 twips apart, the name line
// by the second name line below it; the sender's lines by each other), the chosen field too, in two styles
// of desktop, with the IPA fonts and with Noto CJK's taller lines (where RUPORA_NOTO_CJK_FOLDER holds its
// files).
TEST_F(Form5Test, EveryFieldsTextShowsWhole) {
    writeOpponents();
    home.write(u"Address/山田.txt"_qs,
               u"1000005\r\n東京都千代田区\r\n丸の内1-1, 2F\r\n\r\n山田様\r\n花子様\r\n"_qs);
    home.write(u"MyAddress.txt"_qs, u"〒530-0001\r\n大阪市北区梅田1-1\r\n梅田ビル3階\r\n鈴木一郎\r\n"_qs);
    // The layout an earlier version wrote, the second name moved up two steps: lines closer than a line of
    // these fonts is high.
    home.write(u"TextPos0.dat"_qs,
               u" 2495 , 680 , 18 \r\n 2892 , 680 , 18 \r\n 3289 , 680 , 18 \r\n"
               u" 3742 , 680 , 18 \r\n 4111 , 680 , 18 \r\n 4479 , 680 , 18 \r\n"
               u" 4848 , 680 , 18 \r\n 1425 , 2580 , 14.25 \r\n 1425 , 2880 , 14.25 \r\n"
               u" 1425 , 3240 , 14.25 \r\n 1425 , 3720 , 18 \r\n 1425 , 3960 , 18 \r\n"
               u" 2160 , 5220 , 11.25 \r\n 2160 , 5520 , 11.25 \r\n 2160 , 5820 , 11.25 \r\n"
               u" 2160 , 6120 , 11.25 \r\n"_qs);
    QStringList fonts = {QString()}; // nothing chosen: ＭＳ Ｐ明朝, the IPA font
    const QString noto = qEnvironmentVariable("RUPORA_NOTO_CJK_FOLDER");
    if (!noto.isEmpty() && QFontDatabase::addApplicationFont(noto + u"/NotoSerifCJK-Regular.ttc"_qs) >= 0)
        fonts << u"Noto Serif CJK JP"_qs;
    printer.fonts = {u"ＭＳ 明朝"_qs, u"Noto Serif CJK JP"_qs};
    Form5& f = openAddress();
    const QString style = QApplication::style()->name();
    for (const QString& font : fonts)
        for (const QString& look : {u"Fusion"_qs, u"Windows"_qs}) {
            SCOPED_TRACE((look + u' ' + font).toStdString());
            QApplication::setStyle(look);
            if (!font.isEmpty()) ChooseText(f.List1, font);
            QTest::mouseClick(f.Text2[3], Qt::LeftButton); // the name chosen, sky blue
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            const QImage whole = f.Picture1->grab().toImage();
            for (int i = 0; i < kAddressFieldCount; ++i) {
                AddressBox* field = f.Text2[i];
                if (field->text().isEmpty()) continue;
                SCOPED_TRACE(field->text().toStdString());
                // The field alone on the card.
                for (AddressBox* other : f.Text2)
                    other->setVisible(other == field);
                for (AddressBox* box : f.Text1)
                    box->hide();
                const QImage alone = f.Picture1->grab().toImage();
                for (AddressBox* other : f.Text2)
                    other->show();
                for (AddressBox* box : f.Text1)
                    box->show();
                // All its letters: as high and as wide as their ink in the field's font.
                const QRect near = field->geometry()
                                       .adjusted(-4, -20, 4, 20)
                                       .intersected(f.Picture1->rect().adjusted(1, 1, -1, -1));
                const QList<QPoint> ink = DarkPixels(alone, near);
                ASSERT_FALSE(ink.isEmpty());
                QRect drawn;
                for (const QPoint& p : ink)
                    drawn |= QRect(p, QSize(1, 1));
                const QRect letters = QFontMetrics(field->font()).tightBoundingRect(field->text());
                EXPECT_GE(drawn.height(), letters.height() - 2) << "cut at its top or bottom";
                EXPECT_GE(drawn.width(), letters.width() - 2) << "cut at its end";
                // And the same letters on the whole card: no other field covers them (a stroke there is no
                // lighter than the card around it; the edges of strokes may be smoothed a little
                // differently).
                int covered = 0;
                for (const QPoint& p : ink)
                    if (qGray(alone.pixel(p)) < 64 && qGray(whole.pixel(p)) > 192) ++covered;
                EXPECT_EQ(covered, 0) << "of " << ink.size() << " dark pixels";
            }
        }
    QApplication::setStyle(style);
}
