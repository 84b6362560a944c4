// The address window's controls as designed: positions and sizes in twips, colours and fonts.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "access/accessible_roles.h"
#include "address/address_box.h"
#include "address/form5.h"
#include "address/form5_look.h"
#include "drawing/twips.h"
#include "printing/printable_area_mark.h"
#include "window_kit/group_frame.h"
#include "window_kit/widget_look.h"

namespace rupora {

using namespace form5;

namespace {

// Callers give the position in twips relative to the parent. The caption size is fixed here, so
// the three frames of the window cannot drift apart.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    return MakeGroupFrame(parent, caption, x, y, width, height, 10.5);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    return MakeCaption(parent, text, x, y, width, height, 9.75, true);
}

// Only the position varies: each button is 540 by 390 twips. The rows built below step by 600
// twips, which leaves a gap of 60 between neighbours, so a wider button needs a wider step there
// too.
QPushButton* MakeSmallButton(QWidget* parent, const QString& caption, int x, int y) {
    auto* button = new QPushButton(caption, parent);
    PlaceTw(button, x, y, 540, 390);
    SetFont(button, kPGothic, 10.5, true);
    // In a dialog, an auto-default button can take the Enter key from the control being typed in.
    // With this off, Enter does not set off a move or a size change.
    button->setAutoDefault(false);
    return button;
}

// The layout buttons, by Form5::LayoutButton: caption, place in their frame, and what they do, which names
// each with its group (the rows of small buttons repeat).
struct LayoutButtonLook {
    const char16_t* caption;
    int x, y;
    const char16_t* action;
};
constexpr LayoutButtonLook kLayoutButtons[] = {
    {u"左", 1380, 390, u"を左へ"},         {u"右", 1980, 390, u"を右へ"},
    {u"上", 2580, 390, u"を上へ"},         {u"下", 3180, 390, u"を下へ"},
    {u"小", 1380, 930, u"の文字を小さく"}, {u"大", 1980, 930, u"の文字を大きく"},
    {u"小", 3780, 930, u"の間隔を狭く"},   {u"大", 4380, 930, u"の間隔を広く"},
};
static_assert(std::size(kLayoutButtons) == Form5::Apart + 1);

QPushButton* MakeLayoutButton(QWidget* frame, Form5::LayoutButton which, const QString& group) {
    const LayoutButtonLook& look = kLayoutButtons[which];
    QPushButton* button = MakeSmallButton(frame, QString::fromUtf16(look.caption), look.x, look.y);
    button->setAccessibleName(group + QString::fromUtf16(look.action));
    return button;
}

// Column and row count from zero. The look-up buttons in form5_postal.cpp join the same grid by
// passing the same 6840 and 10.5 themselves, so a change to either number has to be made in both
// places.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int column, int row) {
    return MakeGridButton(parent, caption, column, row, 6840, 10.5);
}

} // namespace

void Form5::buildCard() {
    Picture1 = new PlainFrame(this);
    PlaceTw(Picture1, kPreviewLeft, kPreviewTop, kCardWidth, kCardHeight);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColours(Picture1, Qt::white, Qt::black);

    // For orientation only: the stamp and the title are not printed.
    Picture2 = new PlainFrame(Picture1);
    PlaceTw(Picture2, kStampLeft, kStampTop, kStampWidth, kStampHeight);
    Picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColours(Picture2, kStampGrey, QColor(96, 96, 96));
    auto* nippon = new QLabel(QStringLiteral("NIPPON"), Picture2);
    PlaceTw(nippon, 0, 120, kStampWidth, 300);
    nippon->setAlignment(Qt::AlignCenter);
    SetFont(nippon, kPGothic, 9, true);
    auto* value = new QLabel(QStringLiteral("50"), Picture2);
    PlaceTw(value, 0, 780, kStampWidth, 420);
    value->setAlignment(Qt::AlignCenter);
    SetFont(value, kPGothic, 14, true);

    Label1 = new QLabel(QStringLiteral("郵　便　は　が　き"), Picture1);
    PlaceTw(Label1, 0, 180, kCardWidth, 300);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetFont(Label1, kMincho, 9, false);
    SetColours(Label1, Qt::white, kFrameRed);
    Label1->setAutoFillBackground(false);

    for (AddressBox*& box : Text1) {
        box = new AddressBox(true, Picture1);
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setTextMargins(0, 0, 0, 0);
        // Digits: no input-method conversion.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly);
        SetColours(box, kPostalGreen, Qt::black);
    }
    for (AddressBox*& field : Text2) {
        field = new AddressBox(false, Picture1);
        field->setTextMargins(0, 0, 0, 0);
        // No frame of the theme's: the whole field is the text's, and the text stands at its top, where it
        // prints.
        field->setFrame(false);
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Japanese input: the input method stays on.
        field->setAttribute(Qt::WA_InputMethodEnabled, true);
        // Dark text on the white card in every desktop theme (form5.cpp, showFields).
    }
    // Where the card's printer stops printing, a dashed line under everything on the card.
    PrintableArea = new PrintableAreaMark(Picture1);
    // Names for assistive technology: the card has no captions beside its fields.
    for (int i = 0; i < int(Text1.size()); ++i)
        Text1[size_t(i)]->setAccessibleName(QStringLiteral("郵便番号 %1 桁目").arg(i + 1));
    for (const AddressFieldRow& row : kAddressFields)
        fieldBox(row.field)->setAccessibleName(AddressFieldName(row.field));
}

void Form5::buildFrames() {
    // Postal code: four moves, size, spacing; they act on all seven boxes.
    Frame1 = MakeFrame(this, QStringLiteral("郵便番号"), 6600, 300, 5100, 1500);
    Label3[0] = MakeLabel(Frame1, QStringLiteral("レイアウト"), 180, 420, 1200, 300);
    Label3[1] = MakeLabel(Frame1, QStringLiteral("文字サイズ"), 180, 960, 1200, 300);
    Label3[2] = MakeLabel(Frame1, QStringLiteral("横間隔"), 2820, 960, 900, 300);
    for (int k = MoveLeft; k <= Apart; ++k)
        Command1[size_t(k)] = MakeLayoutButton(Frame1, LayoutButton(k), QStringLiteral("郵便番号"));

    // Name and address: the selected field (sky blue after a click).
    Frame2 = MakeFrame(this, QStringLiteral("宛名・住所(クリック後の空色欄に有効)"), 6600, 1920, 5100, 1500);
    Label3[3] = MakeLabel(Frame2, QStringLiteral("レイアウト"), 180, 420, 1200, 300);
    Label3[4] = MakeLabel(Frame2, QStringLiteral("文字サイズ"), 180, 960, 1200, 300);
    for (int k = MoveLeft; k <= Larger; ++k)
        Command2[size_t(k)] = MakeLayoutButton(Frame2, LayoutButton(k), QStringLiteral("宛名・住所"));

    Frame3 = MakeFrame(this, QStringLiteral("印字文字／印字種別"), 6600, 3540, 5100, 2580);
    Label2[0] = MakeLabel(Frame3, QStringLiteral("フォント"), 180, 360, 1200, 270);
    Label2[1] = MakeLabel(Frame3, QStringLiteral("印字種別"), 3540, 360, 1200, 270);
    List1 = new QListWidget(Frame3);
    PlaceTw(List1, 180, 660, 3180, 1740);
    List2 = new QListWidget(Frame3);
    PlaceTw(List2, 3540, 660, 1380, 1740);
    for (QListWidget* list : {List1, List2})
        LookLikeChoiceList(list);

    Check1 = new QCheckBox(this);
    PlaceTw(Check1, 6600, 6240, 5100, 420);
    SetFont(Check1, kPGothic, 11.25, true);
    ColourTextsInFrames(this);
}

void Form5::buildButtons() {
    Command5 = MakeButton(this, QStringLiteral("印字実行"), 0, 0);
    CommandPdf = MakeButton(this, QStringLiteral("PDF に保存"), 1, 0);
    Command3 = MakeButton(this, QStringLiteral("設定登録／変更"), 2, 0);
    Command4 = MakeButton(this, QStringLiteral("操作説明"), 0, 1);
    Command7 = MakeButton(this, QStringLiteral("返信画面へ"), 1, 1);
    Command6 = MakeButton(this, QStringLiteral("戻　る"), 2, 1);
    setBackButton(Command6);
    CommandPrinter = MakeButton(this, QStringLiteral("プリンタ選択"), 0, 2);
    // Which printer took the last print, said quietly right of the box option, where its caption leaves
    // room; clicks go through to the option.
    PrintNote = MakeCaption(this, QString(), 8700, 6240, 3000, 420, 9.75, false);
    PrintNote->setWordWrap(true);
    PrintNote->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace rupora
