// The reply window's controls as designed: positions and sizes in twips, colours and fonts.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "access/accessible_roles.h"
#include "drawing/twips.h"
#include "printing/printable_area_mark.h"
#include "reply/form4.h"
#include "reply/form4_look.h"
#include "window_kit/across_bar.h"
#include "window_kit/group_frame.h"
#include "window_kit/widget_look.h"

namespace rupora {

using namespace form4;

namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    return MakeGroupFrame(parent, caption, x, y, width, height, 11.25);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height, double points,
                  bool bold) {
    return MakeCaption(parent, text, x, y, width, height, points, bold);
}

// A value box: blue text on white, in a single border.
QLabel* MakeValueBox(QWidget* parent, int x, int y) {
    // Starts empty; Form_Load and the bars' change handlers write the value.
    QLabel* box = MakeLabel(parent, QString(), x, y, 780, 330, 11.25, true);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(Qt::AlignCenter);
    SetColours(box, Qt::white, Qt::blue);
    return box;
}

// Builds a bar that moves one unit at a time and starts at the range's initial value. As
// connectControls has not run yet, setting that value here saves nothing.
QScrollBar* MakeBar(QWidget* parent, Qt::Orientation orientation, const ValueRange& range) {
    // Reached by Tab; across, the left arrow key lowers the value as the left arrow button does.
    QScrollBar* bar =
        orientation == Qt::Horizontal ? new AcrossBar(parent) : new QScrollBar(Qt::Vertical, parent);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The range comes before the value: setValue limits its argument to the range in force, and a
    // new QScrollBar's range is 0 to 99.
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(1);
    // A click in the trough moves the value by one, the same as an arrow button.
    bar->setPageStep(1);
    bar->setValue(range.initial);
    return bar;
}

// Column and row count from 0; the window fills three of each.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int column, int row) {
    return MakeGridButton(parent, caption, column, row, 6480, 11.25);
}

} // namespace

void Form4::buildPreview() {
    Picture1 = new PlainFrame(this);
    PlaceTw(Picture1, kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);

    Text1 = new QPlainTextEdit(Picture1);
    Text1->resize(Px(kTextBoxWidth), Px(kTextBoxHeight));
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A card holds no tab characters: Tab moves on, as in every field.
    Text1->setTabChangesFocus(true);
    Text1->setAccessibleName(QStringLiteral("通信文"));
    // Lines start where the printed lines start.
    Text1->document()->setDocumentMargin(0);
    SetColours(Text1, Qt::white, Qt::black);

    // Where the card's printer stops printing, a dashed line under the text (form4.cpp places it).
    PrintableArea = new PrintableAreaMark(Picture1);

    for (QLabel*& label : Label7) {
        label = new QLabel(Picture1);
        // Transparent: the preview's colour shows through.
        label->setAutoFillBackground(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
    }

    Label5 = MakeLabel(this, QStringLiteral("対局者"), 6600, 420, 840, 300, 11.25, true);
    Label6 = MakeLabel(this, QString(), 7500, 360, 4200, 420, 12, true);
    Label6->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label6->setIndent(Px(90));
    SetColours(Label6, Qt::white, Qt::blue);
    Label8 = MakeLabel(this, QString(), 6600, 900, 5100, 330, 11.25, true);
}

// One index runs through the captions, columns, value boxes, names and bars: 0 left margin, 1 top
// margin, 2 line spacing, 3 font size. The handlers write Label1 by the same index, so a change of
// order has to be made in all of them.
void Form4::buildAdjustments() {
    Frame1 = MakeFrame(this, QStringLiteral("印字調整"), 6600, 1380, 5100, 2880);
    // Columns from the left: size, spacing, top, left.
    static const char16_t* const captions[4] = {u"左ｽﾍﾟｰｽ", u"上ｽﾍﾟｰｽ", u"行間", u"文字サイズ"};
    // Listed by that index, so the places run from right to left: the left margin is in the
    // rightmost column.
    static const int columns[4] = {3840, 2620, 1400, 180};
    for (int i = 0; i < 4; ++i) {
        Label3[i] =
            MakeLabel(Frame1, QString::fromUtf16(captions[i]), columns[i], 360, 1100, 300, 9.75, true);
        Label3[i]->setAlignment(Qt::AlignCenter);
        // The box is centred under its caption: 160 + 780 / 2 = 550, half the caption's 1100.
        Label1[i] = MakeValueBox(Frame1, columns[i] + 160, 1980);
    }
    HScroll1 = MakeBar(Frame1, Qt::Horizontal, kMarginRange);
    // As wide as the caption, and level with the middle of the upright bars: 1110 + 300 / 2 = 1260
    // = 660 + 1200 / 2.
    PlaceTw(HScroll1, columns[0], 1110, 1100, 300);
    VScroll1 = MakeBar(Frame1, Qt::Vertical, kMarginRange);
    VScroll2 = MakeBar(Frame1, Qt::Vertical, kLineSpacingRange);
    VScroll3 = MakeBar(Frame1, Qt::Vertical, kFontSizeRange);
    // An offset of 400 centres a bar 300 wide in the 1100 column: 400 + 150 = 550.
    PlaceTw(VScroll1, columns[1] + 400, 660, 300, 1200);
    PlaceTw(VScroll2, columns[2] + 400, 660, 300, 1200);
    PlaceTw(VScroll3, columns[3] + 400, 660, 300, 1200);
    // Each bar named as its caption reads (spoken in full-width kana), the caption its buddy.
    static const char16_t* const names[4] = {u"左スペース", u"上スペース", u"行間", u"文字サイズ"};
    // Filled only now, as the four pointers are null until the bars above have been made.
    QScrollBar* const bars[4] = {HScroll1, VScroll1, VScroll2, VScroll3};
    for (int i = 0; i < 4; ++i) {
        bars[i]->setAccessibleName(QString::fromUtf16(names[i]));
        Label3[i]->setBuddy(bars[i]);
    }
    Label2 = MakeLabel(Frame1, QStringLiteral("「行間」は「レイアウト」時に変更できます。"), 180, 2430, 4740,
                       300, 9.75, false);

    // Starts 120 twips below Frame1, which ends at 1380 + 2880 = 4260. Lists, label and button in
    // it are placed from the frame's own corner.
    Frame2 = MakeFrame(this, QStringLiteral("印字文字／発信日"), 6600, 4380, 5100, 1980);
    Label4 = MakeLabel(Frame2, QStringLiteral("フォント"), 180, 360, 1100, 270, 9.75, true);
    List1 = new QListWidget(Frame2);
    PlaceTw(List1, 180, 660, 3240, 1140);
    List3 = new QListWidget(Frame2);
    PlaceTw(List3, 3600, 660, 1320, 600);
    for (QListWidget* list : {List1, List3})
        LookLikeChoiceList(list);
    List1->setAccessibleName(QStringLiteral("フォント"));
    Label4->setBuddy(List1);
    List3->setAccessibleName(QStringLiteral("発信日"));
    // The printer for cards, below the date list.
    CommandPrinter = new QPushButton(QStringLiteral("プリンタ選択"), Frame2);
    // Ends level with the font list: 1380 + 420 = 1800 = 660 + 1140.
    PlaceTw(CommandPrinter, 3600, 1380, 1320, 420);
    SetFont(CommandPrinter, kPGothic, 9.75, true);
    // Keeps the button from acting as a dialog's default, which Enter would press from another
    // field.
    CommandPrinter->setAutoDefault(false);
}

void Form4::buildButtons() {
    Command4 = MakeButton(this, QStringLiteral("印字実行"), 0, 0);
    CommandPdf = MakeButton(this, QStringLiteral("PDF に保存"), 1, 0);
    Command7 = MakeButton(this, QStringLiteral("レイアウトへ"), 2, 0);
    Command1 = MakeButton(this, QStringLiteral("通信文流用"), 0, 1);
    Command2 = MakeButton(this, QStringLiteral("通信文参照"), 1, 1);
    Command8 = MakeButton(this, QStringLiteral("発信記録参照"), 2, 1);
    Command3 = MakeButton(this, QStringLiteral("操作説明"), 0, 2);
    Command6 = MakeButton(this, QStringLiteral("宛名画面へ"), 1, 2);
    Command5 = MakeButton(this, QStringLiteral("戻　る"), 2, 2);
    setBackButton(Command5);
    // Which printer took the last print, said quietly under the buttons.
    PrintNote = MakeLabel(this, QString(), 6600, 8610, 5100, 330, 9.75, false);
}

} // namespace rupora
