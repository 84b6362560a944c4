// A ClickLabel paints its caption as a label that takes the focus does (from a text document), pixel for
// pixel, whatever happened to the label before its first paint and whatever changes after it.
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "mainwin/click_label.h"
#include "platform/font_table.h"
#include "window_kit/widget_look.h"

using namespace rupora;

namespace {

// The menu's look: a box, the caption centred, in bold.
void LookLikeMenu(QLabel* label, const SurfaceFont& font, QSize size, QColor back, QColor text) {
    label->resize(size);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A plain box frame is as wide as this line, so a 45 by 27 label keeps 43 by 25 pixels for its
    // caption.
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ToQFont(font));
    SetColours(label, back, text);
}

// One row of the table below. The hook run before painting takes a ClickLabel because only that
// label gets it; the later one takes a QLabel so that the same function can run on both. Rows
// without a later change fall back to one that does nothing.
struct Case {
    const char* name;
    const char16_t* caption;
    SurfaceFont font;
    QSize size;
    // What happens to the ClickLabel before it is first painted.
    std::function<void(ClickLabel*)> before;
    // What then changes on both labels, after a paint.
    std::function<void(QLabel*)> change = [](QLabel*) {};
};

} // namespace

// Each row dresses a ClickLabel and a plain QLabel alike and compares their grabbed images three
// times: at the first paint, on a repaint of the ClickLabel, and after the same change to both.
TEST(ClickLabelTest, PaintsItsCaptionAsAFocusTakingLabel) {
    const auto nothing = [](ClickLabel*) {};
    const Case cases[] = {
        {"menu item, fixed-pitch face",
         u"着手",
         {QStringLiteral("ＭＳ ゴシック"), 11.25, true},
         {45, 27},
         nothing},
        {"menu item", u"検討", {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true}, {45, 27}, nothing},
        {"at a larger display size",
         u"終了",
         {QStringLiteral("ＭＳ Ｐゴシック"), 16.875, true},
         {68, 41},
         nothing},
        {"polished first",
         u"印刷",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         [](ClickLabel* l) { l->ensurePolished(); }},
        {"font changed after the polish",
         u"登録",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         [](ClickLabel* l) {
             // The font ends as it began, 11.25 points, so a difference in the image can only come
             // from something kept from the polish or from the 13.5 in between.
             l->ensurePolished();
             l->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 13.5, true}));
             l->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true}));
         }},
        {"focus taken before the first paint",
         u"返信",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         [](ClickLabel* l) {
             l->ensurePolished();
             // The event is delivered directly because the label is never shown here and so cannot
             // get the real focus. sendEvent returns after delivery and does not take ownership,
             // so the event can live on the stack.
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QCoreApplication::sendEvent(l, &in);
         }},
        {"disabled",
         u"宛名",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         [](ClickLabel* l) { l->setEnabled(false); },
         [](QLabel* l) { l->setEnabled(false); }},
        {"grown after a paint",
         u"消去",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         nothing,
         [](QLabel* l) {
             // Font and size grow by the same half: 11.25 becomes 16.875, and 45 by 27 becomes
             // 67.5 by 40.5, rounded up to 68 by 41.
             l->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 16.875, true}));
             l->resize(68, 41);
         }},
        {"another caption after a paint",
         u"着手",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         nothing,
         [](QLabel* l) { l->setText(QStringLiteral("検討")); }},
        {"coloured after a paint",
         u"終了",
         {QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true},
         {45, 27},
         nothing,
         [](QLabel* l) { SetColours(l, QColor(192, 64, 0), Qt::white); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickLabel item(QString::fromUtf16(c.caption));
        LookLikeMenu(&item, c.font, c.size, QColor(224, 224, 224), Qt::black);
        QLabel label(QString::fromUtf16(c.caption));
        // The focus policy makes this label the reference; the ClickLabel must match it without
        // being given one here.
        label.setFocusPolicy(Qt::StrongFocus);
        LookLikeMenu(&label, c.font, c.size, QColor(224, 224, 224), Qt::black);
        // This has to come before the first grab, since grabbing paints the label.
        c.before(&item);
        const QImage painted = item.grab().toImage();
        EXPECT_EQ(painted, label.grab().toImage());
        // Painted again: the same.
        EXPECT_EQ(item.grab().toImage(), painted);
        // By now both labels have been painted, so anything the ClickLabel kept from that paint
        // must give way to the new state.
        c.change(&item);
        c.change(&label);
        EXPECT_EQ(item.grab().toImage(), label.grab().toImage()) << "after the change";
    }
}

// Here both labels are children of one window really on screen, and one grab of it supplies both
// images.
TEST(ClickLabelTest, PaintsAsAFocusTakingLabelInAShownWindow) {
    QWidget window;
    window.resize(120, 60);
    // The window's focus goes here, not to the labels.
    auto* field = new QLineEdit(&window);
    field->move(0, 30);
    auto* item = new ClickLabel(QStringLiteral("着手"), &window);
    auto* label = new QLabel(QStringLiteral("着手"), &window);
    label->setFocusPolicy(Qt::StrongFocus);
    // The cast gives both list elements the same type, which the braced list needs to be deduced.
    for (QLabel* l : {static_cast<QLabel*>(item), label})
        LookLikeMenu(l, {QStringLiteral("ＭＳ ゴシック"), 11.25, true}, {45, 27}, QColor(0, 0, 255),
                     Qt::white);
    // The other label stays at the origin, 45 wide, so the two do not overlap, and the field
    // starts at 30, below their 27 rows.
    label->move(60, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.copy(0, 0, 45, 27), shown.copy(60, 0, 45, 27));
}
