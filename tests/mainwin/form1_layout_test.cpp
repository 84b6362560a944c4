// The main window's size, place and controls, in pixels of 15 twips.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "drawing/picture_box.h"
#include "form1_fixture.h"
#include "mainwin/click_label.h"
#include "mainwin/whole_rows_list.h"

using namespace rupora;
using rupora::test::Form1Test;

// Builds the main window for a chosen screen size and compares its size, place, fonts and controls
// with fixed pixel values. The first tests follow one decision, whether the screen is taller than
// 600 pixels, which settles the window's height and whether the board starts at the top edge. The
// last two tests fill a list and count through WholeRowsShown the rows the user really sees, first
// in the running window and then in a bare list with many fonts. Records a test needs are written
// before the window is started.
TEST_F(Form1Test, WindowOnAScreenTallerThan600Pixels) {
    start(QSize(1024, 768));
    EXPECT_TRUE(form->tallScreen());
    EXPECT_EQ(form->size(), QSize(800, 621)); // 12000 × 9315 twips
    // Centred across, a third of the free height down: (15360 − 12000) / 2 and (11520 − 9315) / 3 twips.
    EXPECT_EQ(form->pos(), QPoint(112, 49));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 128, 0));

    // The name goes along only for the failure message, since a rectangle alone would not tell
    // which control is out of place.
    struct Placed {
        const char* name;
        QWidget* widget;
        QRect pixels;
    };
    // geometry() is relative to the parent widget, so Label1(0) at (8, 4) lies inside its panel,
    // not in the window's corner. The three Picture3 panels share one rectangle because one of
    // them is shown at a time. Picture6 covers rows 0 to 16 and the board starts at row 16, so the
    // two overlap by one pixel row.
    const Placed controls[] = {
        {"Picture6", form->Picture6, QRect(0, 0, 589, 17)},
        {"Picture2", form->Picture2, QRect(0, 16, 17, 573)},
        {"Picture1", form->Picture1, QRect(16, 16, 573, 573)},
        {"Picture4", form->Picture4, QRect(596, 8, 191, 129)},
        {"Picture5", form->Picture5, QRect(596, 142, 191, 121)},
        {"Picture3(0)", form->Picture3[0], QRect(596, 268, 191, 201)},
        {"Picture3(1)", form->Picture3[1], QRect(596, 268, 191, 201)},
        {"Picture3(2)", form->Picture3[2], QRect(596, 268, 191, 201)},
        {"Label2", form->Label2, QRect(596, 472, 191, 117)},
        {"Label1(0)", form->Label1[0], QRect(8, 4, 45, 27)},
        {"Label1(7)", form->Label1[7], QRect(140, 32, 45, 27)},
        {"Combo1", form->Combo1, QRect(8, 62, 177, 23)},
        {"List2", form->List2, QRect(8, 87, 177, 41)}, // three rows whole (GameListShowsWholeRows)
        {"Label13(2)", form->Label13[2], QRect(4, 36, 42, 16)},
        {"Label14(1)", form->Label14[1], QRect(48, 20, 139, 16)},
        {"Label3(16)", form->Label3[16], QRect(125, 54, 40, 16)},
        {"Text3", form->Text3, QRect(4, 72, 185, 22)},
        {"Combo3", form->Combo3, QRect(96, 96, 93, 21)},
    };
    for (const Placed& c : controls)
        EXPECT_EQ(c.widget->geometry(), c.pixels) << c.name;
}

// A height of exactly 600 still counts as short. The board and Picture2 move up by 16 pixels into
// the place of the hidden Picture6, so the 573 pixel board ends 27 pixels above the window's lower
// edge.
TEST_F(Form1Test, OnA600PixelScreenTheBoardMovesToTheTop) {
    start(QSize(800, 600));
    EXPECT_FALSE(form->tallScreen());
    EXPECT_EQ(form->size(), QSize(800, 600)); // 12000 × 9000 twips
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    // isHidden() tells whether the widget itself was hidden, so the answer does not depend on the
    // window being on the screen.
    EXPECT_TRUE(form->Picture6->isHidden());
    EXPECT_EQ(form->Picture1->geometry(), QRect(16, 0, 573, 573));
    EXPECT_EQ(form->Picture2->geometry(), QRect(0, 0, 17, 573));
    EXPECT_EQ(form->Picture3[2]->pos(), QPoint(596, 268)) << "the panels stay where they are";
}

// The other side of the limit: 601 is the smallest height that counts as tall. The window keeps
// its full 621 pixels although that is 20 more than this screen has.
TEST_F(Form1Test, ScreenOneLineTallerCountsAsTall) {
    start(QSize(800, 601));
    EXPECT_TRUE(form->tallScreen());
    EXPECT_EQ(form->height(), 621);
    EXPECT_EQ(form->Picture1->y(), 16);
}

TEST_F(Form1Test, FontsOfTheMenuAndTheGuide) {
    start();
    const QFont first = form->Label1[0]->font();
    // The Windows fonts are asked for by the fonts that stand in for them (ＭＳ ゴシック: IPAGothic).
    EXPECT_EQ(first.family(), QFont::substitute(u"ＭＳ ゴシック"_qs));
    EXPECT_DOUBLE_EQ(first.pointSizeF(), 11.25);
    EXPECT_TRUE(first.bold());
    // Item 0 is checked apart above because its family differs; the other seven share one font,
    // frame and alignment.
    for (int i = 1; i < 8; ++i) {
        const QFont f = form->Label1[i]->font();
        EXPECT_EQ(f.family(), QFont::substitute(u"ＭＳ Ｐゴシック"_qs)) << i;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 11.25);
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(form->Label1[i]->alignment(), Qt::AlignCenter);
        EXPECT_EQ(form->Label1[i]->frameShape(), QFrame::Box);
    }
    const QFont guide = form->Label2->font();
    EXPECT_EQ(guide.family(), QFont::substitute(u"ＭＳ Ｐゴシック"_qs));
    EXPECT_DOUBLE_EQ(guide.pointSizeF(), 9.75);
    EXPECT_FALSE(guide.bold());
    EXPECT_EQ(form->Label2->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(Form1Test, PrintPanelControls) {
    start();
    EXPECT_EQ(form->Check4->text(), u"抜石を盤に残す"_qs);
    EXPECT_EQ(form->Label8[0]->text(), u"印字位置"_qs);
    EXPECT_EQ(form->Label8[1]->text(), u"左"_qs);
    EXPECT_EQ(form->Label8[2]->text(), u"上"_qs);
    // Both bars must be children of Picture3[2], otherwise they would not appear and disappear
    // with the print panel.
    for (QScrollBar* bar : {form->HScroll1, form->HScroll2}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->parentWidget(), form->Picture3[2]);
    }
    EXPECT_EQ(form->Check4->parentWidget(), form->Picture3[2]);
    EXPECT_EQ(form->Label3[12]->text(), u"ハ  マ"_qs);
}

namespace {
// The rows of `list` the user sees: each must be seen whole.
int WholeRowsShown(const QListWidget* list) {
    // The viewport's rectangle leaves out the list's frame and uses the same coordinates as
    // visualItemRect, so the two can be compared directly.
    const QRect seen = list->viewport()->rect();
    int whole = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        // Rows scrolled out of sight are skipped; a row that shows even one pixel goes on to the
        // check.
        if (!row.intersects(seen)) continue;
        // A cut row fails the test here but is still counted, so the caller's number covers every
        // row that is at least partly seen.
        EXPECT_TRUE(seen.contains(row)) << "row " << i << " is cut";
        ++whole;
    }
    return whole;
}
} // namespace

// The game list shows whole rows only, three of them at the program's own size with the IPA fonts, in
// the room its panel gives it.
TEST_F(Form1Test, GameListShowsWholeRows) {
    // Five games are more than the three rows expected, so the count of three comes from the
    // list's height and not from a lack of games.
    for (const char16_t* game : {u"第１局", u"第２局", u"第３局", u"第４局", u"第５局"})
        writeGame(u"山田太郎"_qs, QString::fromUtf16(game),
                  rupora::test::RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs}));
    startShown();
    chooseOpponent(0);
    ASSERT_EQ(form->List2->count(), 5);
    EXPECT_EQ(WholeRowsShown(form->List2), 3);
    const QRect list = form->List2->geometry();
    EXPECT_EQ(list.topLeft(), QPoint(8, 87)) << "a pixel above its designed place";
    EXPECT_EQ(list.width(), 177);
    // bottom() is the last row inside a rectangle, so one is added to get the first free one: the
    // opponent list ends at 62 + 23 = 85, and the game list starts at 87.
    EXPECT_GT(list.top(), form->Combo1->geometry().bottom() + 1) << "clear of the opponent list";
    // With a height of 41 the list's last row is 87 + 41 - 1 = 127, just under the limit of 129 -
    // 1 = 128.
    EXPECT_LT(list.bottom(), form->Picture4->height() - 1) << "inside its panel, clear of its foot";
}

// Fonts of other sizes (another desktop's fonts, taller lines) show fewer or more rows, never a cut one.
TEST(WholeRowsList, AnyFontShowsWholeRowsInTheRoomGiven) {
    for (const int pixels : {10, 12, 13, 16, 20, 27}) {
        for (const int room : {30, 38, 41, 60, 100}) {
            SCOPED_TRACE(testing::Message() << pixels << " px in " << room);
            QListWidget list;
            QFont font = list.font();
            font.setPixelSize(pixels);
            list.setFont(font);
            list.addItems({u"第１局"_qs, u"第２局"_qs, u"第３局"_qs, u"第４局"_qs, u"第５局"_qs, u"第６局"_qs,
                           u"第７局"_qs, u"第８局"_qs, u"第９局"_qs, u"第１０局"_qs});
            // The starting height of 34 equals none of the rooms tried, so a fitting height has to
            // come from FitWholeRows.
            list.resize(177, 34);
            FitWholeRows(&list, room);
            list.show();
            const int whole = WholeRowsShown(&list);
            EXPECT_GE(whole, 1);
            // One row is shown even where it needs more than the room, so the upper limit holds
            // only from two rows on.
            if (whole > 1) {
                EXPECT_LE(list.height(), room) << "within the room";
            }
            // A line of text is the least another row would need. With a room of 60, a list 41
            // high and lines of 13 would fail, because 41 + 13 = 54 still fits.
            EXPECT_GT(list.height() + list.fontMetrics().height(), room) << "no room left for another row";
        }
    }
}
