// Every window under a dark desktop palette: each text is read against the background it is drawn on.
// Where the program sets a background it sets the text colour with it; where it leaves the background to
// the desktop, the text is the desktop's too. Contrast as the accessibility guidelines reckon it (WCAG
// relative luminance), at least 4.5 : 1.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QTest>
#include <cmath>

#include "address/form5.h"
#include "archive/form6.h"
#include "mainwin/form1_fixture.h"
#include "mainwin/typed_point_entry.h"
#include "overview/games_overview_window.h"
#include "platform/text_file_window.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "review_print/form3.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// A dark desktop palette as GNOME's dark Adwaita gives it to Qt.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xee), base(0x2d, 0x2d, 0x2d);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor fore = group == QPalette::Disabled ? QColor(0x91, 0x91, 0x91) : text;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, fore);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, fore);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, fore);
        p.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, fore);
        p.setColor(group, QPalette::PlaceholderText, QColor(0x91, 0x91, 0x91));
        p.setColor(group, QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
        p.setColor(group, QPalette::Mid, QColor(0x24, 0x24, 0x24));
        p.setColor(group, QPalette::Dark, QColor(0x1b, 0x1b, 0x1b));
    }
    return p;
}

double Luminance(const QColor& c) {
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Colour(const QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// The colour a widget that does not fill its own background is drawn on: that of the nearest widget
// below it that paints its background (its own filling, a style sheet's, or the window's).
QColor BackgroundBehind(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) || p->isWindow())
            return Colour(p, p->backgroundRole());
    }
    return {};
}

struct DrawnText {
    QString what;
    QColor text, background;
};

// The texts a widget draws with the colours it draws them in; none for a widget without text.
QList<DrawnText> TextsOf(QWidget* w) {
    auto name = [w](const QString& text) {
        return QString::fromLatin1(w->metaObject()->className()) + u' ' + text;
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty()) return {};
        return {{name(label->text()), Colour(w, w->foregroundRole()), BackgroundBehind(w)}};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        return {{name(button->text()), Colour(w, w->foregroundRole()), BackgroundBehind(w)}};
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        return {{name(button->text()), Colour(w, QPalette::ButtonText), Colour(w, QPalette::Button)}};
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // A style sheet gives the caption its own colours on its own ground.
        if (!group->styleSheet().isEmpty() || group->title().isEmpty()) return {};
        return {{name(group->title()), Colour(w, QPalette::WindowText), BackgroundBehind(w)}};
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (box->isEditable() || box->currentText().isEmpty())
            return {{name(box->currentText()), Colour(w, QPalette::Text), Colour(w, QPalette::Base)}};
        return {{name(box->currentText()), Colour(w, QPalette::ButtonText), Colour(w, QPalette::Button)}};
    }
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
        // An empty field shows its hint ("空ならファイル名") in the hint colour.
        if (field->text().isEmpty() && !field->placeholderText().isEmpty())
            return {{name(field->placeholderText()), Colour(w, QPalette::PlaceholderText),
                     Colour(w, QPalette::Base)}};
        return {{name(field->text()), Colour(w, QPalette::Text), Colour(w, QPalette::Base)}};
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QWidget* v = edit->viewport();
        return {
            {name(edit->toPlainText().left(10)), Colour(v, QPalette::Text), Colour(v, v->backgroundRole())}};
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const QWidget* v = list->viewport();
        QList<DrawnText> texts;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            if (item->isSelected()) continue; // drawn in the highlight colours
            const QBrush fore = item->foreground(), back = item->background();
            texts.push_back({name(item->text()),
                             fore.style() != Qt::NoBrush ? fore.color() : Colour(v, QPalette::Text),
                             back.style() != Qt::NoBrush ? back.color() : Colour(v, v->backgroundRole())});
        }
        return texts;
    }
    return {};
}

// The texts a window shows, with their colours. A disabled control is drawn faint on purpose.
QList<DrawnText> Read(QWidget* window) {
    QList<DrawnText> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->window() != window || !w->isEnabled()) continue;
        texts += TextsOf(w);
    }
    return texts;
}

QString Line(const DrawnText& t) {
    return QStringLiteral("%1: %2 on %3, %4 : 1")
        .arg(t.what, t.text.name(), t.background.name())
        .arg(Contrast(t.text, t.background), 0, 'f', 2);
}

class DarkThemeTest : public Form1Test {
protected:
    void SetUp() override {
        writeGame(u"山田"_qs, u"01"_qs,
                  RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs, RecordLine(u"04-20-2024"_qs, 1, 4, 4),
                              RecordLine(u"04-30-2024"_qs, 2, 16, 4, u"右上隅星"_qs)}));
    }

    // The windows' states as the user sees them, each named.
    QList<std::pair<QString, std::function<QWidget*()>>> views() {
        auto menu = [this](int item) { QTest::mouseClick(form->Label1[item], Qt::LeftButton); };
        return {
            {u"着手"_qs, [this] { return form.get(); }},
            {u"検討"_qs, [this, menu] { return menu(Form1::MenuReview), form.get(); }},
            {u"印刷"_qs, [this, menu] { return menu(Form1::MenuPrint), form.get(); }},
            {u"登録"_qs, [this, menu] { return menu(Form1::MenuRegister), form->registrationWindow(); }},
            {u"碁盤色設定"_qs,
             [this, menu] {
                 menu(Form1::MenuRegister);
                 QTest::mouseClick(form->registrationWindow()->Command3, Qt::LeftButton);
                 return form->registrationWindow()->boardColourWindow();
             }},
            {u"返信"_qs, [this, menu] { return menu(Form1::MenuReply), form->replyWindow(); }},
            {u"返信 レイアウト"_qs,
             [this, menu] {
                 menu(Form1::MenuReply);
                 QTest::mouseClick(form->replyWindow()->Command7, Qt::LeftButton);
                 return form->replyWindow();
             }},
            {u"宛名"_qs, [this, menu] { return menu(Form1::MenuAddress), form->addressWindow(); }},
            {u"消去"_qs, [this, menu] { return menu(Form1::MenuArchive), form->archiveWindow(); }},
            {u"対局一覧"_qs, [this] { return form->ShowGamesOverview(), form->overviewWindow(); }},
        };
    }
};

// Each window shown under the desktop's light palette and under a dark one. A text whose colours stay the
// same is drawn in the program's own colours on its own background, whatever the theme; every other text
// takes a colour of the theme and must stand out from its background under both.
TEST_F(DarkThemeTest, EveryTextContrastsWithWhatItIsDrawnOn) {
    const QPalette light = QApplication::style()->standardPalette();
    QStringList table;
    int themed = 0;
    for (const auto& [name, open] : views()) {
        SCOPED_TRACE(name.toStdString());
        QList<DrawnText> texts[2];
        for (int dark : {0, 1}) {
            QApplication::setPalette(dark ? DarkPalette() : light);
            startShown();
            chooseOpponent(0);
            chooseGame(0);
            QWidget* window = open();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->isVisible());
            texts[dark] = Read(window);
            form.reset();
        }
        ASSERT_GE(texts[0].size(), 5) << "the window's texts were found";
        ASSERT_EQ(texts[0].size(), texts[1].size());
        for (qsizetype i = 0; i < texts[0].size(); ++i) {
            const DrawnText &l = texts[0][i], &d = texts[1][i];
            if (l.text == d.text && l.background == d.background) continue;
            ++themed;
            if (Contrast(l.text, l.background) < 4.5) table << name + u" light | "_qs + Line(l);
            if (Contrast(d.text, d.background) < 4.5) table << name + u" dark | "_qs + Line(d);
        }
    }
    EXPECT_GT(themed, 20) << "texts in the theme's colours were found";
    EXPECT_TRUE(table.isEmpty()) << "unreadable texts:\n" << table.join(u'\n').toStdString();
}

// The program's own text window, opened when the desktop has no editor for a help text, is the theme's.
TEST_F(DarkThemeTest, TheTextWindowIsTheDesktopsWhole) {
    QApplication::setPalette(DarkPalette());
    home.write(u"着手説明.txt"_qs, u"説明\r\n"_qs);
    TextFileWindow window(boxes, home.path() + u"/着手説明.txt"_qs,
                          u"テキストエディタを開けませんでした。"_qs);
    window.show();
    const QList<DrawnText> texts = Read(&window);
    EXPECT_GE(texts.size(), 2);
    for (const DrawnText& t : texts)
        EXPECT_GE(Contrast(t.text, t.background), 4.5) << Line(t).toStdString();
}

// A desktop style that needs more room for its fields and drop-down lists than the windows give them, as
// Adwaita (adwaita-qt6) does: 36 pixels high, and below that it draws neither frame nor arrow, so that a
// field looks like a label.
class RoomyStyle : public QProxyStyle {
public:
    RoomyStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_qs)) {}
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_LineEdit || type == CT_ComboBox || type == CT_SpinBox)
            s.setHeight(std::max(s.height(), kRoom));
        return s;
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && option->rect.height() < kRoom)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ComboBox && option->rect.height() < kRoom) return;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // Scroll bars without arrow buttons, as Adwaita's thin ones.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control == CC_ScrollBar && (sub == SC_ScrollBarAddLine || sub == SC_ScrollBarSubLine)) return {};
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    // A list's frame two pixels wide, as Adwaita's: a narrow list loses them from its entries.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget)) return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    static constexpr int kRoom = 36;
};

// Whether a control shows more than one colour: a frame, an arrow or text on its ground.
bool DrawsSomething(QWidget* w) {
    const QImage image = w->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// Under a style that wants more room than the design gives, every field and drop-down list is still
// drawn with its frame (the comment box, the phrase lists, 座標入力, the overview's 自分, the card's fields):
// such a control is drawn by Fusion. Under Fusion itself each keeps the desktop's style.
TEST_F(DarkThemeTest, EveryFieldAndListIsDrawnUnderAStyleThatWantsMoreRoom) {
    // The desktop's style as the test runs (QT_STYLE_OVERRIDE=Adwaita-Dark with adwaita-qt6 installed
    // checks that one), then one that wants more room.
    const QString desktopStyle = QApplication::style()->name();
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs}));
    int checked = 0;
    for (bool roomy : {false, true}) {
        if (roomy) QApplication::setStyle(new RoomyStyle);
        for (const auto& [name, open] : views()) {
            SCOPED_TRACE(((roomy ? u"roomy "_qs : desktopStyle + u' ') + name).toStdString());
            startShown();
            chooseOpponent(0);
            chooseGame(0);
            QWidget* window = open();
            ASSERT_NE(window, nullptr);
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(window) || w->window() != window ||
                    qobject_cast<QComboBox*>(w->parentWidget()))
                    continue;
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) continue;
                // The card's fields are the card's own white with no frame by design (their text stands
                // where it prints): an empty one draws nothing.
                if (auto* field = qobject_cast<QLineEdit*>(w); field && !field->hasFrame()) continue;
                ++checked;
                EXPECT_TRUE(DrawsSomething(w)) << w->metaObject()->className() << " "
                                               << w->accessibleName().toStdString() << " drawn as nothing";
            }
            // Every scroll bar has the arrows the windows tell the user to press.
            for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
                if (!bar->isVisibleTo(window) || bar->window() != window || !bar->parentWidget() ||
                    qobject_cast<QAbstractScrollArea*>(bar->parentWidget()->parentWidget()))
                    continue;
                QStyleOptionSlider option;
                option.initFrom(bar);
                option.orientation = bar->orientation();
                option.maximum = bar->maximum();
                option.subControls = QStyle::SC_All;
                ++checked;
                EXPECT_FALSE(
                    bar->style()
                        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar)
                        .isEmpty())
                    << bar->accessibleName().toStdString() << " without arrows";
            }
            // The narrow game lists of the registration and archive windows show 第１局 whole.
            for (auto* list : window->findChildren<QListWidget*>()) {
                if (list->accessibleName() != u"対局"_qs || list->window() == form.get()) continue;
                const QList<QListWidgetItem*> games = list->findItems(u"第１局"_qs, Qt::MatchExactly);
                ASSERT_EQ(games.size(), 1);
                const QListWidgetItem* game = games[0];
                ++checked;
                EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(game->text()),
                          list->visualItemRect(game).width() - 2)
                    << game->text().toStdString() << " cut";
            }
            form.reset();
        }
    }
    EXPECT_GT(checked, 60);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    startShown();
    for (QWidget* w : {static_cast<QWidget*>(form->Text3), static_cast<QWidget*>(form->Combo2)})
        EXPECT_EQ(w->style(), QApplication::style()) << "a control that fits keeps the desktop's style";
    // 座標入力's hint is whole in its field, in the window's font and in a desktop's larger one.
    QLineEdit* entry = form->PointEntry;
    for (double points : {0.0, 12.0}) {
        if (points > 0) entry->setFont(QFont(entry->font().family(), int(points)));
        QStyleOptionFrame option;
        option.initFrom(entry);
        option.rect = entry->rect();
        option.lineWidth = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, entry);
        const QRect room = entry->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry);
        EXPECT_LE(entry->fontMetrics().horizontalAdvance(entry->placeholderText()), room.width())
            << entry->placeholderText().toStdString();
        EXPECT_TRUE(entry->placeholderText().contains(u"16四"_qs));
    }
}

} // namespace
