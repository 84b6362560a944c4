// The display size as the program's own zoom: every window and every control it places grows from its
// twips, fonts and pens with it, the board stays crisp, and what is printed does not change at all.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "address/address_box.h"
#include "address/form5.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"
#include "form1_fixture.h"
#include "mainwin/startup.h"
#include "platform/display_fit.h"
#include "printing/printable_area_mark.h"
#include "printing/qt_printer.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "secondary_windows.h"
#include "window_kit/window_zoom.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const double kZooms[] = {1.25, 1.5, 2.0};

// Where a window's control lies, by its order of making (the same at every size); for a list, how many
// whole rows it shows.
struct Place {
    QString name;
    QRect rect;
    int rows = -1;
    bool ownSize = false; // a caption of its text's size, only moved by the program
    bool direct = false;  // placed on the window itself
};
using Places = QList<Place>;

// Whether the program places `w` itself (a control of its window, in twips), not Qt: the parts of a
// list, a combo box or a spin box, and controls in a layout, are Qt's.
bool PlacedByTheProgram(const QWidget* w, const QWidget* window) {
    if (w->objectName().startsWith(u"qt_"_qs)) return false;
    if (!w->testAttribute(Qt::WA_Resized) && !w->testAttribute(Qt::WA_Moved)) return false; // never placed
    const QWidget* parent = w->parentWidget();
    if (parent && parent->layout()) return false;
    for (const QWidget* up = parent; up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up))
            return false;
    return true;
}

Places PlacesIn(QWidget* window) {
    Places places;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (int i = 0; i < all.size(); ++i) {
        QWidget* w = all[i];
        if (w->isWindow() || !PlacedByTheProgram(w, window)) continue;
        const QString name = QStringLiteral("%1 #%2 %3 \"%4\"")
                                 .arg(QString::fromLatin1(w->metaObject()->className()))
                                 .arg(i)
                                 .arg(w->objectName(), w->accessibleName());
        const auto* list = qobject_cast<const QListWidget*>(w);
        const int rows =
            list && list->count() > 0 ? list->viewport()->height() / list->sizeHintForRow(0) : -1;
        const bool ownSize = !w->testAttribute(Qt::WA_Resized) ||
                             (qobject_cast<const QLabel*>(w) && w->size() == w->sizeHint());
        places.append({name, w->geometry(), rows, ownSize, w->parentWidget() == window});
    }
    return places;
}

// A length at 100 % rounded there, times the zoom, against the same length in twips rounded at the zoom:
// the two roundings together are at most half a pixel at each size apart.
bool Follows(int atZoom, int atHundred, double zoom) {
    return std::abs(atZoom - atHundred * zoom) <= zoom / 2 + 0.5 + 1e-9;
}

class DisplayZoomTest : public Form1Test {
protected:
    void TearDown() override { SetDisplayZoom(1); }

    // Every window at the zoom, opened as the user opens it: its size and its controls' places.
    QMap<QString, QPair<QSize, Places>> everyWindow(double zoom) {
        SetDisplayZoom(zoom);
        form.reset();
        {
            const ProgramFontWhileBuilding font;
            start(QGuiApplication::primaryScreen()->availableGeometry().size());
            form->show();
        }
        QMap<QString, QPair<QSize, Places>> windows;
        windows.insert(u"主画面"_qs, {form->size(), PlacesIn(form.get())});
        for (const WindowOpener& w : SecondaryWindowOpeners(*form)) {
            QWidget* window = w.open();
            if (!window) {
                ADD_FAILURE() << w.name << " did not open";
                continue;
            }
            windows.insert(QString::fromUtf8(w.name), {window->size(), PlacesIn(window)});
            window->hide();
        }
        return windows;
    }
};

} // namespace

// The main window and every window over it at 125, 150 and 200 %: each window's size is its twips at
// the zoom, and every control the program places is where its twips put it, as at 100 %.
TEST_F(DisplayZoomTest, EveryWindowAndControlFollowsItsTwipsAtEachSize) {
    writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
    const auto hundred = everyWindow(1);
    ASSERT_EQ(hundred.value(u"主画面"_qs).first, QSize(800, 621));
    for (const double zoom : kZooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        const auto zoomed = everyWindow(zoom);
        ASSERT_EQ(zoomed.keys(), hundred.keys());
        EXPECT_EQ(zoomed.value(u"主画面"_qs).first,
                  QSize(int(std::lround(800 * zoom)), int(std::lround(kMainWindowHeightTwips * zoom / 15))));
        for (auto it = hundred.begin(); it != hundred.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QSize size = zoomed.value(it.key()).first;
            EXPECT_EQ(size.width(), Px(kWindowWidthTwips)) << "every window is 12000 twips wide";
            EXPECT_TRUE(Follows(size.height(), it->first.height(), zoom)) << size.height();
            const Places& at100 = it->second;
            const Places& atZoom = zoomed.value(it.key()).second;
            ASSERT_EQ(atZoom.size(), at100.size());
            ASSERT_GT(at100.size(), 5);
            for (int i = 0; i < at100.size(); ++i) {
                ASSERT_EQ(atZoom[i].name, at100[i].name);
                const QRect a = at100[i].rect, b = atZoom[i].rect;
                // A list fitted to its rows of text shows as many whole rows at every size; a caption of
                // its text's size is placed by its corner alone.
                const bool ownSize = at100[i].ownSize && atZoom[i].ownSize;
                const bool height = ownSize || Follows(b.height(), a.height(), zoom) ||
                                    (at100[i].rows > 0 && atZoom[i].rows == at100[i].rows);
                EXPECT_TRUE(Follows(b.x(), a.x(), zoom) && Follows(b.y(), a.y(), zoom) &&
                            (ownSize || Follows(b.width(), a.width(), zoom)) && height)
                    << at100[i].name.toStdString() << ": " << a.x() << "," << a.y() << " " << a.width() << "x"
                    << a.height() << " at 100 %, " << b.x() << "," << b.y() << " " << b.width() << "x"
                    << b.height() << " at the zoom";
            }
        }
    }
}

// The fonts the program names, and the window's font, grow with the zoom; text measured on the screen
// is the same length in twips.
TEST_F(DisplayZoomTest, FontsGrowWithTheZoom) {
    const SurfaceFont caption{u"ＭＳ Ｐゴシック"_qs, 11.25, true};
    const double height = PainterSurface::screenTextHeight(caption, nullptr);
    for (const double zoom : kZooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        SetDisplayZoom(zoom);
        EXPECT_DOUBLE_EQ(ToQFont(caption).pointSizeF(), 11.25 * zoom);
        EXPECT_NEAR(PainterSurface::screenTextHeight(caption, nullptr), height, 15.0)
            << "a line's height in twips stays within a pixel of 100 %'s";
        form.reset();
        start();
        EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 9 * zoom);
        EXPECT_DOUBLE_EQ(form->Label2->font().pointSizeF(), 9.75 * zoom);
    }
}

// The board is drawn at the zoomed size into a pixmap of the screen's resolution: a grid line is whole
// pixels of the line's colour on the board's colour, its pen grown with the zoom, never a blur of a
// smaller picture.
TEST_F(DisplayZoomTest, TheBoardIsCrispAtEverySize) {
    startShown();
    const QSize at100 = form->Picture1->grab().size();
    for (const double zoom : kZooms) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        SetDisplayZoom(zoom);
        form.reset();
        startShown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const QImage board = form->Picture1->grab().toImage();
        EXPECT_TRUE(Follows(board.width(), at100.width(), zoom) &&
                    Follows(board.height(), at100.height(), zoom))
            << board.width() << "x" << board.height();
        EXPECT_EQ(form->Picture1->pixmap().size(),
                  form->Picture1->size() * form->Picture1->devicePixelRatioF());
        // Down the middle between the first and second lines across, from the first line down to the
        // third: only the second line is crossed, away from star points and stones.
        const int x = int(std::lround(PxF((247 + 697) / 2.0)));
        const int top = int(std::lround(PxF(247))) + 3, bottom = int(std::lround(PxF(1147))) - 3;
        QMap<QRgb, int> colours;
        for (int y = top; y <= bottom; ++y)
            ++colours[board.pixel(x, y)];
        ASSERT_EQ(colours.size(), 2) << "only the board's colour and the line's, nothing blended";
        const int line = std::min(colours.first(), colours.last());
        EXPECT_EQ(line, ZoomedPixels(1)) << "the line's pen in whole pixels at the zoom";
    }
}

// What is printed is drawn in twips on paper: the same calls at every display size, and the same pixels
// through the real paper surface.
TEST_F(DisplayZoomTest, PrintingIsTheSameAtEverySize) {
    writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
    const auto printEverything = [&](double zoom) {
        SetDisplayZoom(zoom);
        printer.pages.clear();
        form.reset();
        startShown();
        chooseOpponent(0);
        QTest::mouseClick(form->Label1[2], Qt::LeftButton); // the print panel
        chooseGame(0);
        QTest::mouseClick(form->Command3[0], Qt::LeftButton);
        QTest::mouseClick(form->Command3[5], Qt::LeftButton); // 印 字: the game figure
        form->Label1_Click(Form1::MenuReply);
        QTest::mouseClick(form->replyWindow()->Command4, Qt::LeftButton); // the reply card
        form->replyWindow()->hide();
        form->Label1_Click(Form1::MenuAddress);
        QTest::mouseClick(form->addressWindow()->Command5, Qt::LeftButton); // the address side
        QStringList calls;
        for (const FakePrinter::Page& page : printer.pages)
            calls << QString::number(int(page.kind)) << page.calls;
        EXPECT_EQ(printer.pages.size(), 3u);
        return calls;
    };
    const QStringList hundred = printEverything(1);
    for (const double zoom : kZooms)
        EXPECT_EQ(printEverything(zoom), hundred) << "zoom " << zoom;

    const auto paperPage = [](double zoom) {
        SetDisplayZoom(zoom);
        QImage page(700, 500, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(0.05, 0.05); // 72 dpi: 1440 twips to 72 pixels
        PainterSurface paper(painter, PainterSurface::Kind::Paper);
        paper.line(600, 600, 12000, 600, kBlack, 4);
        paper.circleWithPen(3000, 4000, 1200, kBlack, kWhite, 8);
        paper.text(1000, 1000, u"返信はがき 第１局"_qs, {u"ＭＳ 明朝"_qs, 24, false}, kBlack);
        paper.columnCharacter(11000, 2000, u"山"_qs, {u"ＭＳ Ｐ明朝"_qs, 20, true}, kBlack, false);
        return page;
    };
    const SurfaceFont mincho{u"ＭＳ 明朝"_qs, 12, false};
    const QImage paperAt100 = paperPage(1);
    const double lineAt100 = PaperLineHeight(mincho), widthAt100 = PaperTextWidth(u"１６・十六"_qs, mincho);
    for (const double zoom : kZooms) {
        EXPECT_EQ(paperPage(zoom), paperAt100) << "zoom " << zoom;
        EXPECT_EQ(PaperLineHeight(mincho), lineAt100);
        EXPECT_EQ(PaperTextWidth(u"１６・十六"_qs, mincho), widthAt100);
    }
}

namespace {

struct Resized {
    QSize size;  // the window's inside, as the user or the window manager gives it
    double zoom; // the zoom at which the layout fits it whole
};

// The 100 % window made larger by hand, maximised on 1920 × 1080 (a panel and the title bar off) and on
// 3840 × 2160 (the frame off), and made taller or wider than the layout.
const Resized kResized[] = {
    {{1000, 776}, 1.25},   {{1200, 932}, 1.5},   {{1600, 1242}, 2.0},  {{1920, 1017}, 1.625},
    {{3824, 2096}, 3.375}, {{1000, 1500}, 1.25}, {{2400, 700}, 1.125},
};

} // namespace

// A window resized or maximised is laid out as one made at the zoom that fits it, centred in it: every
// control at the place and size of its twips at that zoom, the same fonts, and the board drawn again at
// that size (the same pixels as a board drawn at that size from the start).
TEST_F(DisplayZoomTest, AResizedWindowIsLaidOutAsOneMadeAtTheZoomThatFitsIt) {
    writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
    const auto shownAt = [&](double zoom) {
        SetDisplayZoom(zoom);
        form.reset();
        start(QGuiApplication::primaryScreen()->availableGeometry().size());
        form->show();
        chooseOpponent(0);
        chooseGame(0);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    };
    for (const Resized& r : kResized) {
        SCOPED_TRACE(testing::Message() << r.size.width() << "x" << r.size.height());
        shownAt(r.zoom);
        const Places made = PlacesIn(form.get());
        const QImage board = form->Picture1->grab().toImage();
        QFont fonts[] = {form->font(), form->Label1[0]->font(), form->Label2->font()};

        shownAt(1);
        form->resize(r.size);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->size(), r.size);
        EXPECT_DOUBLE_EQ(DisplayZoom(), r.zoom);
        const QPoint offset((r.size.width() - Px(kWindowWidthTwips)) / 2,
                            (r.size.height() - Px(kMainWindowHeightTwips)) / 2);
        const Places resized = PlacesIn(form.get());
        ASSERT_EQ(resized.size(), made.size());
        for (int i = 0; i < made.size(); ++i)
            EXPECT_EQ(resized[i].rect, made[i].rect.translated(made[i].direct ? offset : QPoint()))
                << made[i].name.toStdString();
        EXPECT_EQ(form->font(), fonts[0]);
        EXPECT_EQ(form->Label1[0]->font().pointSizeF(), fonts[1].pointSizeF());
        EXPECT_EQ(form->Label2->font().pointSizeF(), fonts[2].pointSizeF());
        EXPECT_EQ(form->Picture1->grab().toImage(), board) << "drawn again at the size, never scaled";
    }
}

// However large the user makes it, a window stays inside the screen's available area with its frame;
// never smaller than at 100 %.
TEST_F(DisplayZoomTest, AWindowNeverGrowsPastTheScreen) {
    startShown();
    // The frame the platform puts around the window.
    const QSize frame = form->frameGeometry().size() - form->size();
    ASSERT_NE(frame, QSize(0, 0));
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - frame;
    form->resize(10000, 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), room);
    EXPECT_EQ(DisplayZoom(), ZoomToFit(room, kMainWindowHeightTwips));
    form->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(800, 621));
    EXPECT_EQ(DisplayZoom(), 1);
}

// 画面の大きさ takes effect at once: the registration window where it is chosen takes the new size, and
// the main window has it when the user comes back to it.
TEST_F(DisplayZoomTest, TheDisplaySizeTakesEffectAtOnce) {
    startShown();
    form->Label1_Click(Form1::MenuRegister);
    Form2* registration = form->registrationWindow();
    ASSERT_TRUE(registration && registration->isVisible());
    const int index = registration->DisplaySize->findData(150);
    ASSERT_GE(index, 0);
    registration->DisplaySize->setCurrentIndex(index);
    Q_EMIT registration->DisplaySize->activated(index);
    EXPECT_EQ(DisplayZoom(), 1.5);
    EXPECT_EQ(registration->size(), QSize(1200, int(std::lround(9255 * 1.5 / 15))));
    EXPECT_EQ(registration->DisplaySize->geometry(), TwipsRect(1920, 2580, 1200, 375));
    QTest::mouseClick(registration->Command2, Qt::LeftButton); // 戻　る
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(1200, 932));
    EXPECT_EQ(form->Picture1->size(), QSize(Px(8595), Px(8595)));
}

// Over a maximised main window, a window of the program takes its place and size, its layout at the zoom
// that fits it; back on the main window, the main window's layout fits it again.
TEST_F(DisplayZoomTest, AWindowOverAMaximisedMainWindowTakesItsSize) {
    start(QGuiApplication::primaryScreen()->availableGeometry().size());
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    const QSize maximised = form->size();
    ASSERT_GT(maximised.width(), 1600);
    const double mainZoom = DisplayZoom();
    EXPECT_EQ(mainZoom, ZoomToFit(maximised, kMainWindowHeightTwips));

    form->Label1_Click(Form1::MenuRegister);
    Form2* registration = form->registrationWindow();
    ASSERT_TRUE(registration && registration->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(registration->size(), maximised);
    EXPECT_EQ(DisplayZoom(), ZoomToFit(maximised, 9255));
    const QPoint offset((maximised.width() - Px(kWindowWidthTwips)) / 2, (maximised.height() - Px(9255)) / 2);
    EXPECT_EQ(registration->Frame3->geometry(), TwipsRect(420, 5100, 5535, 3135).translated(offset))
        << "its layout at the zoom, centred";
    EXPECT_EQ(registration->DisplaySize->geometry(), TwipsRect(1920, 2580, 1200, 375));

    QTest::mouseClick(registration->Command2, Qt::LeftButton); // 戻　る
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), maximised);
    EXPECT_EQ(DisplayZoom(), mainZoom);
    EXPECT_EQ(form->Picture1->geometry(),
              TwipsRect(240, 240, 8595, 8595)
                  .translated((maximised.width() - Px(kWindowWidthTwips)) / 2,
                              (maximised.height() - Px(kMainWindowHeightTwips)) / 2));
}

// The desktop's style draws the marks of check boxes and option buttons and the scroll bars at the zoom.
TEST_F(DisplayZoomTest, CheckMarksAndScrollBarsGrowWithTheZoom) {
    ZoomDesktopStyle();
    const QStyle* style = QApplication::style();
    const int mark = style->pixelMetric(QStyle::PM_IndicatorWidth);
    const int option = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    ASSERT_GT(mark, 0);
    for (const double zoom : kZooms) {
        SetDisplayZoom(zoom);
        EXPECT_EQ(style->pixelMetric(QStyle::PM_IndicatorWidth), std::lround(mark * zoom));
        EXPECT_EQ(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), std::lround(option * zoom));
        EXPECT_EQ(style->pixelMetric(QStyle::PM_ScrollBarExtent), std::lround(bar * zoom));
    }
}

// The display size changed while the address window is shown lays it out again at the new zoom: its
// fields, placed by the card's layout (not by their twips alone), stand at their twips at that zoom, each as
// high as its line there, and the printable area's mark covers the card.
TEST_F(DisplayZoomTest, TheAddressCardsFieldsAndMarkFollowANewZoom) {
    printer.unprintable = QMarginsF(3.9 * 56.7, 4.6 * 56.7, 3.9 * 56.7, 4.6 * 56.7);
    start(QGuiApplication::primaryScreen()->availableGeometry().size());
    form->show();
    form->Label1_Click(Form1::MenuAddress);
    Form5* address = form->addressWindow();
    ASSERT_TRUE(address && address->isVisible());
    ChangeDisplayZoom(1.5);
    QCoreApplication::processEvents();
    ASSERT_EQ(DisplayZoom(), 1.5);
    for (int i = 0; i < kAddressFieldCount; ++i) {
        SCOPED_TRACE(i);
        const FieldPlace& p = address->layout()[kPostalBoxCount + i];
        EXPECT_EQ(address->Text2[i]->pos(), QPoint(Px(p.left), Px(p.top)));
        EXPECT_GT(address->Text2[i]->height(), address->Text2[i]->fontMetrics().height());
    }
    EXPECT_EQ(address->PrintableArea->geometry(), address->Picture1->rect());
    EXPECT_TRUE(address->PrintableArea->isVisibleTo(address));
}
