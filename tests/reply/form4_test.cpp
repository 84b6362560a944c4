// The reply window: opened from the menu, the composed text, the two modes, the layout values and their
// file.
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QScrollBar>

#include "address/form5.h"
#include "drawing/painter_surface.h"
#include "form4_fixture.h"
#include "reply/message_files.h"
#include "reply/reply_values.h"

using namespace rupora;
using rupora::test::Form4Test;

namespace {

// Every game block closes with an empty line, the last one too, so whatever the user types next
// starts a line of its own and the tests can append it to this constant. The date is the one given
// while no send day is chosen; choosing the first row of List3 turns it into 2024/05/01.
const QString kComposed = u"発信 2024/05/02\r\n\r\nNo.01\r\n●37:１６・四(右上隅星)\r\n○38:３・十七\r\n\r\n"
                          u"No.02\r\n●置石:４・十六\r\n●置石:１６・四\r\n○1:１７・十六\r\n\r\n"_qs;

// Reads the colour from the widget's palette, not from the screen; what is really painted is
// sampled in LooksAsDesigned.
QColor Back(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor Fore(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

// Walks ReplyNeedsRebuild through its cycle: the text is composed while the flag is set, opening
// clears the flag, and opening again with the flag clear leaves the text alone. The games have to
// be written before the window opens, since the text is composed at that moment.
TEST_F(Form4Test, TheMenuOpensTheWindowWithTheComposedReply) {
    writeGames();
    Form4& f = openReply();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), u"はがき返信"_qs);
    EXPECT_EQ(f.size(), QSize(800, 617));
    EXPECT_EQ(f.Label6->text(), u"山田"_qs);
    EXPECT_EQ(f.replyText(), kComposed);
    EXPECT_FALSE(state.ReplyNeedsRebuild);

    // What the user types survives leaving and coming back.
    type(f, u"お元気ですか。"_qs);
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(form->Label1[4], Qt::LeftButton);
    EXPECT_EQ(form->replyWindow(), &f) << "the window is kept";
    EXPECT_EQ(f.replyText(), kComposed + u"お元気ですか。"_qs);

    // Saving moves (or choosing an opponent) asks for a new text.
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    // Set by hand in place of saving moves. The sentence typed above is lost in the rebuild, so
    // the text equals kComposed again.
    state.ReplyNeedsRebuild = true;
    QTest::mouseClick(form->Label1[4], Qt::LeftButton);
    EXPECT_EQ(f.replyText(), kComposed);
}

// No games are written here, so there is no opponent and nothing to compose from. A rebuild
// request must then neither empty the user's letter nor stay pending: the flag is cleared all the
// same.
TEST_F(Form4Test, WithNoOpponentTheTextStaysAndTheWindowGoesToInputMode) {
    Form4& f = openReply();
    EXPECT_EQ(f.Label6->text(), QString());
    f.setReplyText(u"手紙\r\n"_qs);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    ASSERT_TRUE(f.layoutMode());
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    state.ReplyNeedsRebuild = true;
    QTest::mouseClick(form->Label1[4], Qt::LeftButton);
    EXPECT_EQ(f.replyText(), u"手紙\r\n"_qs);
    EXPECT_FALSE(f.layoutMode());
    EXPECT_FALSE(state.ReplyNeedsRebuild);
}

TEST_F(Form4Test, TheTwoModes) {
    writeGames();
    Form4& f = openReply();
    // These three are enabled in layout mode and disabled in input mode, so they are checked
    // together after each switch.
    const QWidget* spacing[] = {f.VScroll2, f.Label3[2], f.Label1[2]};
    // Input mode.
    EXPECT_EQ(f.Command7->text(), u"レイアウトへ"_qs);
    EXPECT_EQ(f.Label8->text(), u"文字入力ができます。"_qs);
    EXPECT_EQ(Fore(f.Label8), QColor(0, 128, 0));
    EXPECT_EQ(Back(f.Picture1), QColor(Qt::white));
    EXPECT_TRUE(f.Text1->isVisible());
    for (const QWidget* w : spacing)
        EXPECT_FALSE(w->isEnabled());

    QTest::mouseClick(f.Command7, Qt::LeftButton);
    EXPECT_EQ(f.Command7->text(), u"入力へ"_qs);
    EXPECT_EQ(f.Label8->text(), u"文字入力はできません。"_qs);
    EXPECT_EQ(Fore(f.Label8), QColor(255, 0, 0));
    EXPECT_EQ(Back(f.Picture1), QColor(232, 253, 232));
    EXPECT_FALSE(f.Text1->isVisible());
    for (const QWidget* w : spacing)
        EXPECT_TRUE(w->isEnabled());
    // The labels: one line each, "○" lines red, all others black.
    const QStringList lines = ReplyLines(kComposed);
    // The composed text has eleven lines ended by CR LF, far fewer than the 32 labels, so the loop
    // also covers the labels left over: they must be empty and black, yet visible.
    for (int i = 0; i < 32; ++i) {
        const QString expected = i < lines.size() ? lines[i] : QString();
        EXPECT_EQ(f.Label7[i]->text(), expected) << i;
        EXPECT_EQ(Fore(f.Label7[i]), expected.startsWith(u'○') ? QColor(255, 0, 0) : QColor(0, 0, 0)) << i;
        EXPECT_TRUE(f.Label7[i]->isVisible());
    }
    // Placed at the text box's left and line by line at the spacing.
    f.VScroll2->setValue(15);
    f.VScroll1->setValue(10);
    f.HScroll1->setValue(5);
    // The height depends on the font that stands in on the machine, so it is only bounded: at 13
    // points and 20 twips a point, between 260 and 416 twips.
    const double h = f.lineHeight();
    EXPECT_GE(h, 13 * 20);
    EXPECT_LE(h, 13 * 20 * 1.6);
    for (int i : {0, 1, 31}) {
        EXPECT_EQ(f.Label7[i]->x(), Px(int(std::lround(170 + 5 * 56.7)))) << i;
        EXPECT_EQ(f.Label7[i]->y(), Px(int(std::lround(170 + 10 * 56.7 + i * h * 1.5)))) << i;
    }
    // The text box starts at the same corner as label 0, so the text keeps its place when the mode
    // changes. It follows the bars even while hidden.
    EXPECT_EQ(f.Text1->pos(),
              QPoint(Px(int(std::lround(170 + 5 * 56.7))), Px(int(std::lround(170 + 10 * 56.7)))));

    QTest::mouseClick(f.Command7, Qt::LeftButton);
    EXPECT_TRUE(f.Text1->isVisible());
    EXPECT_FALSE(f.Label7[0]->isVisible());
    EXPECT_FALSE(f.VScroll2->isEnabled());
}

// The values file has six lines in a fixed order: font name, size in points, send day, left and
// top offset in millimetres, spacing in tenths. Numbers are written with a space on either side; a
// font or send day not chosen yet is an empty line.
TEST_F(Form4Test, LayoutValuesAreSavedAtEveryChangeAndReadAtLoading) {
    writeGames();
    Form4& f = openReply();
    EXPECT_FALSE(home.exists(kReplyValuesFileName)) << "the file is made by the first change";
    EXPECT_EQ(f.VScroll3->value(), 13);
    EXPECT_EQ(f.Label1[3]->text(), u"13"_qs);
    EXPECT_EQ(f.Label1[2]->text(), u"1"_qs);

    f.VScroll3->setValue(15);
    EXPECT_EQ(f.Label1[3]->text(), u"15"_qs);
    EXPECT_EQ(f.Text1->font().pointSizeF(), 15);
    EXPECT_EQ(home.text(kReplyValuesFileName), u"\r\n 15 \r\n\r\n 0 \r\n 0 \r\n 10 \r\n"_qs);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    f.VScroll2->setValue(15);
    EXPECT_EQ(f.Label1[2]->text(), u"1.5"_qs);
    f.HScroll1->setValue(12);
    f.VScroll1->setValue(7);
    clickRow(f.List1, 1);
    const QString font = f.List1->item(1)->text();
    // The expected family goes through ToQFont as well, so the check holds whichever installed
    // font stands in for the name.
    EXPECT_EQ(f.Label7[0]->font().family(), ToQFont({font, 15, false}).family());
    clickRow(f.List3, 0);
    EXPECT_EQ(home.text(kReplyValuesFileName), font + u"\r\n 15 \r\n本日発信\r\n 12 \r\n 7 \r\n 15 \r\n"_qs);

    // A window made anew (the next run) takes the values from the file.
    Form4 next(state, platform, [] { return u"山田"_qs; });
    EXPECT_EQ(next.values(), (ReplyValues{font, 15, kSendToday, 12, 7, 15}));
    EXPECT_EQ(next.Label1[0]->text(), u"12"_qs);
    EXPECT_EQ(next.Label1[1]->text(), u"7"_qs);
    EXPECT_EQ(next.Label1[2]->text(), u"1.5"_qs);
    EXPECT_EQ(next.Text1->font().pointSizeF(), 15);
    EXPECT_EQ(next.Text1->font().family(), ToQFont({font, 15, false}).family());
}

// A font name starting with "@" is the variant for vertical writing. With no font stored, no row
// is selected and no note is added, although the default family is not in the list.
TEST_F(Form4Test, TheFontListHasThePrintersFontsWithoutTheVerticalOnes) {
    printer.fonts = {u"IPAPGothic"_qs, u"@IPAPGothic"_qs, u"IPAMincho"_qs};
    Form4& f = openReply();
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(0)->text(), u"IPAPGothic"_qs);
    EXPECT_EQ(f.List1->item(1)->text(), u"IPAMincho"_qs);
    EXPECT_TRUE(f.List1->selectedItems().isEmpty());
    EXPECT_EQ(f.textFont().family, u"ＭＳ Ｐゴシック"_qs);
}

// This needs IPAPGothic installed on the machine that runs the test.
TEST_F(Form4Test, WithNoPrinterTheSystemsFontsAreListed) {
    printer.printerPresent = false;
    Form4& f = openReply();
    EXPECT_GT(f.List1->count(), 0);
    EXPECT_FALSE(f.List1->findItems(u"IPAPGothic"_qs, Qt::MatchExactly).isEmpty());
}

// A stored font this machine lacks is kept in the file (the values in force are written back with it),
// and the list says which font stands in for it; choosing a font replaces it.
TEST_F(Form4Test, AStoredFontThePrinterLacksIsKeptAndItsFallbackShown) {
    // Two values are out of order on purpose: the size 20 is brought down to 18, and the offset
    // "x", which is no number, becomes 0. The rest is taken as it stands.
    home.write(kReplyValuesFileName, u"ＭＳ 行書\r\n 20 \r\n明日発信\r\n x \r\n 3 \r\n 12 \r\n"_qs);
    Form4& f = openReply();
    EXPECT_EQ(f.values(), (ReplyValues{u"ＭＳ 行書"_qs, 18, kSendTomorrow, 0, 3, 12}));
    EXPECT_EQ(home.text(kReplyValuesFileName), u"ＭＳ 行書\r\n 18 \r\n明日発信\r\n 0 \r\n 3 \r\n 12 \r\n"_qs)
        << "the values in force are written back, the font name with them";
    EXPECT_TRUE(f.List1->selectedItems().isEmpty());
    // Row 0 is the note and the two real fonts follow it, so item(2) below is the second font.
    // Once the note is gone the rows move up by one.
    ASSERT_EQ(f.List1->count(), 3);
    EXPECT_TRUE(f.List1->item(0)->text().contains(u"「ＭＳ 行書」はこのパソコンにない"_qs));
    EXPECT_TRUE(f.List1->item(0)->text().contains(u"ＭＳ Ｐゴシック"_qs));
    EXPECT_EQ(f.List1->item(0)->flags(), Qt::NoItemFlags) << "the note cannot be chosen";
    // Only the family is compared, so the 15 has no bearing here; the size in force is 18.
    EXPECT_EQ(f.Text1->font().family(), ToQFont({u"ＭＳ Ｐゴシック"_qs, 15, false}).family());

    clickRow(f.List1, 0);
    EXPECT_TRUE(f.List1->selectedItems().isEmpty());
    f.VScroll3->setValue(14); // another value changes: the font name stays
    EXPECT_TRUE(home.text(kReplyValuesFileName).startsWith(u"ＭＳ 行書\r\n 14 \r\n"_qs));

    const QString chosen = f.List1->item(2)->text();
    clickRow(f.List1, 2);
    ASSERT_EQ(f.List1->count(), 2) << "the note goes with the user's choice";
    EXPECT_EQ(f.values().fontName, chosen);
    EXPECT_TRUE(home.text(kReplyValuesFileName).startsWith(chosen + u"\r\n"_qs));
}

TEST_F(Form4Test, AnUnreadableValuesFileIsReplacedOnlyWithTheUsersWord) {
    // A folder under the file's name makes reading fail in a way that differs from a file that is
    // simply absent. The window opens silently with the default values, and the question comes
    // with the first change that would write.
    ASSERT_TRUE(QDir(home.path()).mkdir(kReplyValuesFileName));
    Form4& f = openReply();
    EXPECT_EQ(f.values(), ReplyValues());
    EXPECT_TRUE(boxes.shown.empty());
    boxes.answers = {MsgAnswer::Cancel};
    f.VScroll3->setValue(9);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"書き換えますか"_qs));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe) << "Enter keeps the file";
    // After the refusal, later changes are neither asked about nor written, so the folder is still
    // there at the end.
    f.VScroll3->setValue(10);
    EXPECT_EQ(boxes.shown.size(), 1u) << "asked once";
    EXPECT_TRUE(QFileInfo(home.file(kReplyValuesFileName)).isDir());
}

TEST_F(Form4Test, ChangingTheSendDateReplacesOnlyTheFirstLine) {
    writeGames();
    Form4& f = openReply();
    // The leading and trailing spaces and the comma would show any trimming or splitting of the
    // text when the date line is exchanged.
    type(f, u"  a,b  \n"_qs);
    clickRow(f.List3, 0);
    EXPECT_EQ(f.replyText(),
              u"発信 2024/05/01\r\n"_qs + kComposed.mid(kComposed.indexOf(u'\n') + 1) + u"  a,b  \r\n"_qs);
    clickRow(f.List3, 1);
    EXPECT_TRUE(f.replyText().startsWith(u"発信 2024/05/02\r\n\r\nNo.01\r\n"_qs));
    // With no first line to replace, the date line is added, with its line end.
    f.setReplyText(QString());
    clickRow(f.List3, 0);
    EXPECT_EQ(f.replyText(), u"発信 2024/05/01\r\n"_qs);
}

TEST_F(Form4Test, ACharacterTheFilesCannotHoldIsRefusedAsTyped) {
    writeGames();
    Form4& f = openReply();
    type(f, u"よろしく"_qs);
    type(f, u"😀"_qs);
    // The message is shown only after the key event has been dealt with, so the event loop must
    // run before the boxes are examined. The refused character is a surrogate pair in UTF-16, and
    // neither half may remain in the text.
    afterTheEvent();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"😀"_qs));
    EXPECT_EQ(f.replyText(), kComposed + u"よろしく"_qs);
}

TEST_F(Form4Test, TheViewerButtonsOpenTheFilesInTheEditor) {
    writeGames();
    Form4& f = openReply();
    EXPECT_FALSE(QDir(home.file(u"Message"_qs)).exists());
    // The Message folder does not exist until this click makes it. The buttons are clicked in the
    // order 2, 1, 8, 3, and the editor's list must match that order.
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_TRUE(QDir(home.file(u"Message"_qs)).exists());
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(editor.opened, (QStringList{home.file(u"Message/山田.txt"_qs), home.file(u"通信文流用.txt"_qs),
                                          home.file(u"発信記録.txt"_qs), home.file(u"返信説明.txt"_qs)}));
    EXPECT_TRUE(home.exists(u"返信説明.txt"_qs)) << "the help text is installed at start";
}

TEST_F(Form4Test, ToTheAddressScreen) {
    Form4& f = openReply();
    int requested = 0;
    // Counts the signal beside the main form's own reaction to it, so both the single emission and
    // the change of windows are checked.
    QObject::connect(&f, &Form4::addressRequested, [&] { ++requested; });
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    EXPECT_EQ(requested, 1);
    ASSERT_NE(form->addressWindow(), nullptr);
    EXPECT_TRUE(form->addressWindow()->isVisible());
    EXPECT_FALSE(f.isVisible()) << "the address window takes its place";
}

TEST_F(Form4Test, LooksAsDesigned) {
    writeGames();
    Form4& f = openReply();
    type(f, u"暑い日が続きますね。\n次の一手を楽しみにしています。"_qs);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto shoot = [&](const char* name) {
        const QImage image = f.grab().toImage();
        // The pictures are saved only when the variable names a folder; the checks run either way.
        if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
            image.save(QString::fromLocal8Bit(where) + u'/' + QString::fromLatin1(name));
        return image;
    };
    const QImage input = shoot("form4_input.png");
    // Turns twips into pixels at 15 to one, which holds for a device pixel ratio of 1: (600, 420)
    // is pixel (40, 28).
    auto at = [](const QImage& image, int xTwips, int yTwips) {
        return image.pixelColor(xTwips / 15, yTwips / 15);
    };
    // The card's corner is at (540, 360). A point 60 twips in lies within the 170 twip inset, so
    // it hits the card itself and not the text box.
    EXPECT_EQ(at(input, 540 + 60, 360 + 60), QColor(Qt::white)) << "the card around the text box";
    EXPECT_EQ(at(input, 540 + 5600, 360 + 8300), QColor(Qt::white));
    EXPECT_EQ(at(input, 200, 200), QColor(208, 216, 240)) << "window";
    EXPECT_EQ(at(input, 6600 + 100, 1380 + 2700), QColor(224, 224, 224)) << "Frame1";

    QTest::mouseClick(f.Command7, Qt::LeftButton);
    const QImage layout = shoot("form4_layout.png");
    EXPECT_EQ(at(layout, 540 + 60, 360 + 60), QColor(232, 253, 232)) << "the card in layout mode";
    // Some red pixels on the line of move 38 (the fourth line), none on the date line.
    auto redOn = [&](int line) {
        int red = 0;
        // The band runs from this line's top to the next line's top, so red from a neighbouring
        // line is not counted.
        const int top = int(f.lineTopTwips(line)), bottom = int(f.lineTopTwips(line + 1));
        for (int y = (360 + top) / 15; y < (360 + bottom) / 15; ++y)
            for (int x = (540 + 170) / 15; x < (540 + 4000) / 15; ++x) {
                const QColor c = layout.pixelColor(x, y);
                // Edge pixels blend the red with the pale card, so only nearly solid red counts.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
            }
        return red;
    };
    // The index counts from 0: date, empty line, No.01, move 37, move 38.
    EXPECT_GT(redOn(4), 20);
    EXPECT_EQ(redOn(0), 0);
}

TEST_F(Form4Test, EveryLayoutBarIsReachedByTab) {
    Form4& f = openReply();
    const QList<QScrollBar*> bars = f.findChildren<QScrollBar*>();
    int ours = 0;
    for (QScrollBar* bar : bars) {
        // Qt puts the bars of a scroll area in a container widget, so the area is the bar's
        // grandparent.
        if (bar->parentWidget() && qobject_cast<QAbstractScrollArea*>(bar->parentWidget()->parentWidget()))
            continue; // a text box's own scroll bar
        EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus) << bar->objectName().toStdString();
        ++ours;
    }
    // Without this count the test would pass even if the loop had skipped every bar.
    EXPECT_GE(ours, 4) << "the four layout bars";
}

// A card holds no tab characters: Tab in the text moves the focus on and Shift+Tab back, the text stays.
TEST_F(Form4Test, TabLeavesTheReplyText) {
    Form4& f = openReply();
    f.activateWindow();
    // Keyboard focus moves only in an active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text1->setFocus();
    const QString before = f.Text1->toPlainText();
    QTest::keyClick(f.Text1, Qt::Key_Tab);
    EXPECT_FALSE(f.Text1->hasFocus());
    EXPECT_EQ(f.Text1->toPlainText(), before);
    f.Text1->setFocus();
    QTest::keyClick(f.Text1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(f.Text1->hasFocus());
    EXPECT_FALSE(f.Text1->toPlainText().contains(u'\t'));
}
