// The board colour window: its bars, the preview, registering and leaving, and its place over the main
// window's board.
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <memory>

#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "review_print/form3.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/program_world.h"

using namespace rupora;
using rupora::test::TempHome;

namespace {

// Gives each test a shown main window, a program state holding one registered colour, and a form
// created on demand by open(). Tests change the state or the settings file before calling open()
// where the form has to start from it.
class Form3Test : public ::testing::Test, protected rupora::test::ProgramWorld {
protected:
    QWidget mainWindow;
    // Declared after mainWindow and so destroyed before it, while the window and the state handed
    // to the form still exist.
    std::unique_ptr<Form3> form;

    Form3Test() : ProgramWorld(QDate(2002, 7, 13)) {
        state.setFolders(home.path());
        // The parts and the stored colour are separate values and have to agree here: 230 + 256 ×
        // 180 + 65536 × 90 = 5944550. The bars start from the former, the preview from the latter.
        state.BoardColourParts = {230, 180, 90};
        state.BoardColour = Colour{230, 180, 90}.stored();
        mainWindow.setFixedSize(800, 621);
        // Away from 0, 0, so a form that ignored the main window's position would fail the
        // position check.
        mainWindow.move(37, 52);
        mainWindow.show();
    }

    // The screen size is passed in, so the layout under test does not depend on the desktop
    // running it. A second call replaces the form and leaves the reference returned by the first
    // one dangling.
    Form3& open(std::optional<QSize> screen = QSize(1024, 768)) {
        form = std::make_unique<Form3>(state, platform, &mainWindow, nullptr, screen);
        form->show();
        // Not an ASSERT, since that returns without a value and cannot be used in a function
        // returning a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // The settings file as the program wrote it before the window was opened.
    QByteArray saveSettingsNow() {
        EXPECT_TRUE(SaveSettings(state.settingsPath(), state.settings()).ok());
        return home.bytes(kSettingsFileName);
    }

    // The colour of the preview between the grid lines (30, 30 pixels: 450 twips from its corner).
    QColor previewPixel() const { return form->Picture1->pixmap().toImage().pixelColor(30, 30); }
    QColor previewPixelAt(int x, int y) const { return form->Picture1->pixmap().toImage().pixelColor(x, y); }
};

TEST_F(Form3Test, LiesOverTheMainWindowWithThePreviewOnItsBoard) {
    // At 15 twips to the pixel, 9255 twips are 617 pixels, 9000 are 600, 240 are 16 and 8595 are
    // 573. The lower screen takes the shorter form, with the preview moved up to its top edge.
    const struct {
        QSize screen;
        int height;     // pixels: 9255 or 9000 twips
        QPoint preview; // pixels: where the main window has its board, 240, 240 or 240, 0 twips
    } cases[] = {{{1024, 768}, 617, {16, 16}}, {{800, 600}, 600, {16, 0}}};
    for (const auto& c : cases) {
        Form3& f = open(c.screen);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("碁盤色の変更"));
        EXPECT_EQ(f.pos(), mainWindow.pos()) << "the main window's top left";
        EXPECT_EQ(f.size(), QSize(800, c.height));
        EXPECT_EQ(f.Picture1->geometry(), QRect(c.preview, QSize(573, 573))) << "8595 twips square";
        EXPECT_EQ(f.Frame1->geometry(), QRect(604, 16, 177, 561));
    }
}

TEST_F(Form3Test, OpensWithTheRegisteredColourAndItsParts) {
    Form3& f = open();
    EXPECT_EQ(f.HScroll1[0]->value(), 230);
    EXPECT_EQ(f.HScroll1[1]->value(), 180);
    EXPECT_EQ(f.HScroll1[2]->value(), 90);
    EXPECT_EQ(f.previewColour(), (Colour{230, 180, 90}));
    EXPECT_EQ(previewPixel(), QColor(230, 180, 90));
    // 247 / 15 is 16.47, so the line falls on pixel 16. Row 30 is 450 twips down, between the grid
    // lines at 247 and 697, so the black can only come from the column line.
    EXPECT_EQ(previewPixelAt(16, 30), QColor(0, 0, 0)) << "the first column line at 247 twips";
    for (QScrollBar* bar : f.HScroll1) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 255);
        EXPECT_EQ(bar->pageStep(), 10);
    }
}

TEST_F(Form3Test, BarsMixThePreviewAndKeepThePartsWithoutSaving) {
    // Saved before the form opens, so that the comparison at the end has a file to show any write
    // by the form.
    const QByteArray before = saveSettingsNow();
    Form3& f = open();
    const struct { int r, g, b; } mixes[] = {{255, 255, 255}, {255, 255, 0}, {0, 0, 0}, {12, 200, 77}};
    // QScrollBar signals only real changes: from the first mix to the second just blue moves, yet
    // the preview and all three parts must still be right.
    for (const auto& m : mixes) {
        f.HScroll1[0]->setValue(m.r);
        f.HScroll1[1]->setValue(m.g);
        f.HScroll1[2]->setValue(m.b);
        EXPECT_EQ(previewPixel(), QColor(m.r, m.g, m.b));
        EXPECT_EQ(state.BoardColourParts, (std::array<qint32, 3>{m.r, m.g, m.b}));
    }
    EXPECT_EQ(state.BoardColour, (Colour{230, 180, 90}).stored()) << "only registering changes the colour";
    EXPECT_EQ(home.bytes(kSettingsFileName), before);
}

TEST_F(Form3Test, ArrowsStepByOneAndTheTroughByTen) {
    Form3& f = open();
    QScrollBar* blue = f.HScroll1[2];
    // Three pixels from the right edge hits the arrow button, which a scroll bar style without
    // arrows at its ends would not have.
    QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(blue->width() - 3, blue->height() / 2));
    EXPECT_EQ(blue->value(), 91) << "right arrow";
    QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(2, blue->height() / 2));
    EXPECT_EQ(blue->value(), 90) << "left arrow";
    // Blue at 90 of 255: the handle lies left of the middle, the trough right of it is free.
    QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(blue->width() - 20, blue->height() / 2));
    EXPECT_EQ(blue->value(), 100) << "a click on the trough";
    EXPECT_EQ(previewPixel(), QColor(230, 180, 100));
}

TEST_F(Form3Test, TheRightArrowKeyRaisesABarAndTheLeftOneLowersIt) {
    Form3& f = open();
    const int start[3] = {230, 180, 90};
    for (int i = 0; i < 3; ++i) {
        QScrollBar* bar = f.HScroll1[i];
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->value(), start[i] + 1) << i;
        // Two steps back end below the start, for example 230, 231, 229, so the left key is shown
        // to lower the bar and not merely to undo the right one.
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->value(), start[i] - 1) << i;
        EXPECT_EQ(state.BoardColourParts[i], start[i] - 1) << "the key runs the change handling";
    }
    EXPECT_EQ(previewPixel(), QColor(229, 179, 89));
}

TEST_F(Form3Test, EachBarIsLabelledWithItsColourBesideIt) {
    Form3& f = open();
    const QString names[3] = {QStringLiteral("赤"), QStringLiteral("緑"), QStringLiteral("青")};
    for (int i = 0; i < 3; ++i) {
        const QLabel* label = f.Label3[i];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), names[i]);
        EXPECT_TRUE(label->isVisible());
        // geometry() is relative to the parent widget, so the comparison with the bar below means
        // something only within the same frame.
        EXPECT_EQ(label->parentWidget(), f.Frame1);
        const QRect bar = f.HScroll1[i]->geometry();
        const QRect rect = label->geometry();
        // QRect::right() is left + width - 1, the last pixel inside the label.
        EXPECT_LE(rect.right(), bar.left()) << names[i].toStdString() << " lies left of its bar";
        EXPECT_GE(rect.left(), 0);
        EXPECT_NEAR(rect.center().y(), bar.center().y(), 1) << "on the bar's line";
        // Measured in the label's own font, since a wider or taller glyph than the contents area
        // would be cut off.
        const QRect text = QFontMetrics(label->font()).boundingRect(names[i]);
        EXPECT_LE(text.width(), label->contentsRect().width()) << names[i].toStdString();
        EXPECT_LE(text.height(), label->contentsRect().height()) << names[i].toStdString();
    }
}

TEST_F(Form3Test, RegisteringWritesTheColourAndItsPartsToTheSettingsFile) {
    // Settings that have nothing to do with the colour are given values of their own, because
    // registering writes the whole file and must carry them along.
    state.ShowStoneNumbers = 1;
    state.ShowBoardNumbers = 1;
    state.ShowGuide = 1;
    state.PrintOffsetLeft = 20;
    state.PrintOffsetTop = 35;
    Form3& f = open();
    QSignalSpy registered(&f, &Form3::registered);
    f.HScroll1[0]->setValue(255);
    f.HScroll1[1]->setValue(255);
    f.HScroll1[2]->setValue(0);
    QTest::mouseClick(f.Command1, Qt::LeftButton);

    // 255 + 256 × 255 + 65536 × 0 = 65535.
    EXPECT_EQ(state.BoardColour, 65535) << "red + 256 × green + 65536 × blue";
    EXPECT_EQ(
        home.bytes(kSettingsFileName),
        QByteArrayLiteral(" 0 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 255 , 255 , 0 \r\n 65535 \r\n 20 \r\n"
                          " 35 \r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(registered.count(), 1);
    EXPECT_TRUE(f.isVisible()) << "the window stays open";
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form3Test, BackLeavesTheColourAndTheFileAsTheyWere) {
    const QByteArray before = saveSettingsNow();
    Form3& f = open();
    QSignalSpy returned(&f, &Form3::returned);
    QSignalSpy registered(&f, &Form3::registered);
    // This changes the preview and the green part in the state at once; leaving does not undo the
    // part, only the registered colour stays untouched.
    f.HScroll1[1]->setValue(40);
    QTest::mouseClick(f.Command2, Qt::LeftButton);

    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(registered.count(), 0);
    EXPECT_EQ(state.BoardColour, (Colour{230, 180, 90}).stored());
    EXPECT_EQ(home.bytes(kSettingsFileName), before);

    // The next opening shows the registered colour in the preview and the moved part on its bar.
    f.show();
    EXPECT_EQ(f.HScroll1[1]->value(), 40);
    // Showing the same form again redraws the preview from the registered colour, not from the
    // parts, so green is 180 here while its bar stands at 40.
    EXPECT_EQ(previewPixel(), QColor(230, 180, 90));
}

TEST_F(Form3Test, ClosingTheFrameLeavesAsBackDoes) {
    Form3& f = open();
    QSignalSpy returned(&f, &Form3::returned);
    QCloseEvent byUser;
    // Qt marks events from the window system as spontaneous, which is how a close by the user
    // differs from a call to close().
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    // Delivered through notify() because sendEvent() would clear the spontaneous mark first.
    qApp->notify(&f, &byUser);
    // The form refuses the close and hides itself instead, so it can be shown again below.
    EXPECT_FALSE(byUser.isAccepted());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(returned.count(), 1);
    f.show();
    EXPECT_TRUE(f.close()) << "the program's own close at its end";
}

TEST_F(Form3Test, ASettingsFileThatCannotBeWrittenIsTold) {
    // A folder at this path makes opening the file for writing fail whatever the user's
    // permissions are.
    QDir().mkpath(state.settingsPath()); // a folder where the file should be
    Form3& f = open();
    f.HScroll1[0]->setValue(10);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // Guards the access to shown[0] on the next line.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("設定を保存できませんでした。")));
    // A failed save does not roll the colour back: only red was moved, so 10 joins the old 180 and
    // 90.
    EXPECT_EQ(state.BoardColour, (Colour{10, 180, 90}).stored()) << "the colour is in force for this run";
}

TEST_F(Form3Test, LooksAsDesigned) {
    Form3& f = open();
    const QImage image = f.grab().toImage();
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + QStringLiteral("/form3.png"));
    // At 15 twips to the pixel this is 608, 549: four pixels inside the frame's left edge at 604
    // and above its bottom at 577, so it samples the background.
    EXPECT_EQ(image.pixelColor(Px(9060 + 60), Px(240 + 8000)), QColor(192, 192, 192)) << "Frame1";
    // The preview starts at 16, 16 on this screen, so this is its pixel 30, 30, between the grid
    // lines.
    EXPECT_EQ(image.pixelColor(16 + 30, 16 + 30), QColor(230, 180, 90)) << "the preview";
    EXPECT_EQ(f.Command1->text(), QStringLiteral("碁盤色の登録"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("戻　る"));
    EXPECT_EQ(f.Label1->text(),
              QStringLiteral("矢印を押すか、スクロールバーをドラッグして盤の色を作成してください。"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("黄色の濃淡調整のみのときは下段のバーで設定してください。"));
}

} // namespace
