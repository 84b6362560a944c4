// The registration window's controls as designed: positions and sizes in twips, colours and fonts.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "drawing/picture_box.h"
#include "games/record_lists.h"
#include "registration/form2.h"
#include "registration/form2_look.h"
#include "store/display_size.h"
#include "window_kit/fit_text.h"

namespace rupora {

using namespace form2;

namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    return MakeCaptionFrame(parent, caption, x, y, width, height, kPanelGreyQ);
}

// A label of its text's size with its top left at (x, y).
QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    MoveTw(label, x, y);
    return label;
}

// A light cyan label with a single border: the handicap and komi names.
QLabel* MakeNameLabel(QWidget* parent, int x, int y) {
    auto* label = new QLabel(parent);
    PlaceTw(label, x, y, 2955, 360);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(Px(60));
    SetColours(label, kLightCyan, Qt::black);
    SetFont(label, kPGothic, 12, true);
    return label;
}

QLineEdit* MakeNameBox(QWidget* parent, int x, int y) {
    auto* box = new QLineEdit(parent);
    PlaceTw(box, x, y, 2955, 360);
    SetColours(box, kLightCyan, Qt::black);
    SetFont(box, kPGothic, 12, true);
    return box;
}

// A small up-down bar: the lower arrow raises the value by one, the upper arrow lowers it.
QScrollBar* MakeCodeBar(QWidget* parent, int x, int y, int maximum) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    PlaceTw(bar, x, y, 555, 495);
    bar->setFocusPolicy(Qt::StrongFocus); // reached by Tab: the down arrow key raises the value
    bar->setRange(1, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                        const char16_t* family) {
    auto* button = new QPushButton(caption, parent);
    PlaceTw(button, x, y, width, height);
    SetFont(button, family, 11.25, true);
    return button;
}

} // namespace

void Form2::buildEntryFrame() {
    Frame1 = MakeFrame(this, QStringLiteral("対局の入力"), 420, 180, 5535, 4815);

    MakeFieldCaptions(Frame1, {420, 960, 1500, 2040, 2580}, Picture2, Label1);

    Text1 = MakeNameBox(Frame1, 1500, 420);
    Text2 = MakeNameBox(Frame1, 1500, 960);
    Label2 = MakeNameLabel(Frame1, 1500, 1500);
    VScroll1 = MakeCodeBar(Frame1, 4560, 1320, 14);
    Label5 = MakeNameLabel(Frame1, 1500, 2040);
    VScroll2 = MakeCodeBar(Frame1, 4560, 1920, 39);

    Label6 = MakeCaption(Frame1, QStringLiteral("私の"), 1560, 2700);
    Label7 = MakeCaption(Frame1, QStringLiteral("番"), 2640, 2700);
    for (QLabel* label : {Label6, Label7}) {
        SetFont(label, kPGothic, 12, true);
        label->adjustSize();
    }
    List3 = new QListWidget(Frame1);
    PlaceTw(List3, 2100, 2460, 435, 540);
    SetColours(List3, kLightCyan, Qt::black);
    SetFont(List3, kPGothic, 12, true);
    List3->setFrameStyle(QFrame::Box | QFrame::Plain);
    List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setUniformItemSizes(true);
    // Each field named as its caption says, the caption its buddy.
    const std::pair<QWidget*, QString> named[] = {{Text1, QStringLiteral("対局者名")},
                                                  {Text2, QStringLiteral("対局名")},
                                                  {VScroll1, QStringLiteral("手合割")},
                                                  {VScroll2, QStringLiteral("コミ")},
                                                  {List3, QStringLiteral("手番")}};
    for (size_t i = 0; i < std::size(named); ++i) {
        named[i].first->setAccessibleName(named[i].second);
        Label1[i]->setBuddy(named[i].first);
    }

    Label10 = MakeCaption(Frame1, QStringLiteral("【入力ガイド】"), 420, 3240);
    SetColours(Label10, kPanelGreyQ, Qt::red);
    SetFont(Label10, kPGothic, 9.75, true);
    Label10->adjustSize();

    Label9 = new QLabel(Frame1);
    PlaceTw(Label9, 360, 3540, 4635, 1035);
    SetColours(Label9, Qt::white, Qt::black);
    SetFont(Label9, kPGothic, 9.75, false);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9->setMargin(Px(45));
}

void Form2::buildOptionsFrame() {
    Frame3 = MakeFrame(this, QStringLiteral("オプション設定"), 420, 5100, 5535, 3135);
    auto makeBox = [this](const QString& caption, int y, int width, int height) {
        auto* box = new QCheckBox(caption, Frame3);
        PlaceTw(box, 480, y, width, height);
        // On the frame's grey, which shows through.
        SetColours(box, kPanelGreyQ, Qt::black);
        box->setAutoFillBackground(false);
        SetFont(box, kGothic, 9.75, false);
        return box;
    };
    Check2 = makeBox(QStringLiteral("「着手」画面で石の数字を表示する"), 360, 3555, 285);
    Check3 = makeBox(QStringLiteral("盤の上端と左側に数字を表示する"), 720, 3435, 285);
    // Its two-line caption is given when the window is loaded.
    Check4 = makeBox(QStringLiteral("盤上側の数字のピッチを変える"), 1080, 4395, 465);
    Check5 = makeBox(QStringLiteral("操作ガイドを表示する"), 1680, 2415, 285);
    Check5->setChecked(true);
    Command3 = new QPushButton(QStringLiteral("碁盤色設定"), Frame3);
    PlaceTw(Command3, 480, 2100, 1335, 375);
    SetFont(Command3, kGothic, 9.75, false);
    // Beside the colour button, in the frame's free room; kept in a file of its own.
    AutoCaptureBox = makeBox(QStringLiteral("取った石を自動で取り上げる"), 2145, 3495, 285);
    MoveTw(AutoCaptureBox, 1920, 2145);

    // In the frame's free bottom row.
    DisplaySizeLabel = new QLabel(QStringLiteral("画面の大きさ"), Frame3);
    PlaceTw(DisplaySizeLabel, 480, 2640, 1335, 300);
    SetFont(DisplaySizeLabel, kGothic, 9.75, false);
    DisplaySize = new QComboBox(Frame3);
    PlaceTw(DisplaySize, 1920, 2580, 1200, 375);
    SetFont(DisplaySize, kGothic, 9.75, false);
    // Only the sizes whose main window fits the screen (platform/display_fit.h).
    for (int percent : kDisplaySizes)
        if (percent <= platform_.displaySize.largest)
            DisplaySize->addItem(QStringLiteral("%1 %").arg(percent), percent);
}

void Form2::buildListsAndButtons() {
    const RecordLists lists = MakeRecordLists(this);
    Picture4 = lists.Picture4;
    List1 = lists.List1;
    List2 = lists.List2;

    // The small board: the chosen game's final position.
    Picture1 = MakeSmallBoardPicture(this, Colour::fromStored(state_.BoardColour));

    Command1 = MakeButton(this, QStringLiteral("登録の実行"), 9300, 180, 2115, 1095, kGothic);
    // Enter in the game name moves here; the next Enter carries out the registration.
    Command1->setAutoDefault(true);
    Command2 = MakeButton(this, QStringLiteral("戻　る"), 9300, 1320, 2115, 735, kGothic);
    setBackButton(Command2);
    Command6 = MakeButton(this, QStringLiteral("操作説明"), 9300, 2160, 2115, 555, kPGothic);
    Command7 =
        MakeButton(this, QStringLiteral("「ネトラ」へ\n棋譜データコピー"), 9300, 2760, 2115, 555, kPGothic);
    // The caption does not fit on one line: two lines, a little smaller.
    SetFont(Command7, kPGothic, 9.75, true);
    FitCaptionLines(Command7);
}

} // namespace rupora
