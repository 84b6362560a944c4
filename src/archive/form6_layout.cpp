// The archive window's controls as designed: positions and sizes in twips, colours and fonts.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "archive/form6.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "games/record_lists.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

constexpr QColor kFrameGrey(224, 224, 224);
constexpr QColor kGreyText(128, 128, 128);
constexpr QColor kNotesBlue(0, 0, 192);

// A white box of the chosen game with black text; display only.
QLineEdit* MakeShownName(QWidget* parent, int x, int y) {
    // Text1 and Text2 are both made here. MoveChosen reads the opponent and game names back from
    // them, so they must hold the bare names and nothing else.
    auto* box = new QLineEdit(parent);
    PlaceTw(box, x, y, 2955, 360);
    SetColours(box, Qt::white, Qt::black);
    SetFont(box, kPGothic, 12, true);
    // Disabling stops typing only; List1_Click, List2_Click and ClearChosenTexts still set the
    // text from code.
    box->setEnabled(false);
    return box;
}

// A white label with grey text and a single border: the handicap and komi names.
QLabel* MakeGreyName(QWidget* parent, int x, int y) {
    auto* label = new QLabel(parent);
    PlaceTw(label, x, y, 2955, 360);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // setIndent counts in pixels, so the 60 twips go through Px first.
    label->setIndent(Px(60));
    SetColours(label, Qt::white, kGreyText);
    SetFont(label, kPGothic, 12, true);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                        const QString& family) {
    auto* button = new QPushButton(caption, parent);
    PlaceTw(button, x, y, width, height);
    SetFont(button, family, 11.25, true);
    return button;
}

// Both options need the same parent: Qt then makes them exclusive, and showFolderChoice relies on
// that when it checks one and never unchecks the other.
QRadioButton* MakeOption(QWidget* parent, const QString& caption, int y) {
    auto* option = new QRadioButton(caption, parent);
    PlaceTw(option, 9360, y, 2055, 375);
    SetFont(option, kPGothic, 9, true);
    return option;
}

} // namespace

void Form6::buildShownGameFrame() {
    Frame1 = MakeCaptionFrame(this, QStringLiteral("登録の内容表示"), 540, 180, 5355, 3675, kFrameGrey);

    // Fills Picture2 and Label1, so it must run before the setBuddy calls below. The first four
    // tops are repeated by the boxes beside them, so a caption and its box move together.
    MakeFieldCaptions(Frame1, {420, 1020, 1620, 2220, 2820}, Picture2, Label1);

    Text1 = MakeShownName(Frame1, 1500, 420);
    Text2 = MakeShownName(Frame1, 1500, 1020);
    Label2 = MakeGreyName(Frame1, 1500, 1620);
    Text1->setAccessibleName(QStringLiteral("対局者名"));
    Label1[0]->setBuddy(Text1);
    Text2->setAccessibleName(QStringLiteral("対局名"));
    Label1[1]->setBuddy(Text2);
    Label5 = MakeGreyName(Frame1, 1500, 2220);

    Label6 = new QLabel(QStringLiteral("私が"), Frame1);
    MoveTw(Label6, 1560, 2910);
    SetColours(Label6, kGreyText, kGreyText);
    SetFont(Label6, kPGothic, 12, true);
    // MoveTw gives a position only. The size is taken after the font is set, so that it fits the
    // text in that font.
    Label6->adjustSize();
    List3 = new QListWidget(Frame1);
    PlaceTw(List3, 2100, 2760, 675, 510);
    SetColours(List3, Qt::white, Qt::black);
    SetFont(List3, kPGothic, 12, true);
    List3->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without scroll bars a row that does not fit could not be reached; Form_Load calls
    // ShowEveryRow once the two rows are in.
    List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setUniformItemSizes(true);
    List3->setEnabled(false);
}

void Form6::buildButtonsAndNotes() {
    // The three buttons span the width of Frame1: 540 + 1755 + 45 gives 2340, the next step gives
    // 4140, and 4140 + 1755 = 5895 = 540 + 5355.
    Command1 = MakeButton(this, QStringLiteral("消去の実行"), 540, 4200, 1755, 1455, kGothic);
    Command3 = MakeButton(this, QStringLiteral("退避の実行"), 2340, 4200, 1755, 1455, kGothic);
    Command4 = MakeButton(this, QStringLiteral("復帰の実行"), 4140, 4200, 1755, 1455, kGothic);
    // Holds until Form_Load calls showFolderChoice, which enables either Command3 or Command4 by
    // the records folder in use.
    Command4->setEnabled(false);

    Frame2 = MakeCaptionFrame(this, QStringLiteral("メモ"), 540, 5940, 5355, 1575, Qt::white);
    Label7 = new QLabel(Frame2);
    // Leaves 240 twips free on either side: 240 + 4875 + 240 = 5355, the frame's width.
    PlaceTw(Label7, 240, 300, 4875, 1155);
    SetColours(Label7, Qt::white, kNotesBlue);
    SetFont(Label7, kPGothic, 9.75, false);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setWordWrap(true);
}

void Form6::buildListsAndOptions() {
    // List1 must lie inside this window, because Form_Load maps its left edge to window
    // coordinates for the tab columns.
    const RecordLists lists = MakeRecordLists(this);
    Picture4 = lists.Picture4;
    List1 = lists.List1;
    List2 = lists.List2;
    // Must exist before the constructor makes the SmallBoard, which draws on this picture.
    Picture1 = MakeSmallBoardPicture(this, Colour::fromStored(state_.BoardColour));

    Option1 = MakeOption(this, QStringLiteral("対局中の棋譜"), 240);
    Option2 = MakeOption(this, QStringLiteral("退避後の棋譜"), 600);
    Command2 = MakeButton(this, QStringLiteral("戻　る"), 9360, 1140, 2055, 1275, kGothic);
    setBackButton(Command2);
    Command6 = MakeButton(this, QStringLiteral("操作説明"), 9360, 2460, 2055, 915, kPGothic);
}

} // namespace rupora
