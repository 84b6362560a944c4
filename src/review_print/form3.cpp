/*
 * Window for mixing the board colour from three bars, with a preview board beside them. A bar's
 * change goes through HScroll1_Change, which keeps that part in the shared ProgramState and
 * redraws the preview from all three bars. BoardColour itself changes here only in Command1_Click,
 * which also saves the settings and emits registered.
 */
#include "review_print/form3.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "access/accessible_roles.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "review_print/board_colour_preview.h"
#include "window_kit/across_bar.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

// Twips, like the other sizes here. Moved to x = 240, the preview ends at 8835, clear of the frame
// that starts at 9060.
constexpr int kPreviewSize = 8595;
constexpr QColor kFrameGrey(192, 192, 192);
inline const QString kLabelFont = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kButtonFont = QStringLiteral("ＭＳ ゴシック");

} // namespace

QPoint MainBoardTopLeft(bool tallScreen) {
    return {240, tallScreen ? 240 : 0};
}

// The order matters: build makes the widgets that the connections need, and the bars are connected
// before Form_Load sets their values, so that those first moves already update the preview.
Form3::Form3(ProgramState& state, Platform& platform, QWidget* mainWindow, QWidget* parent,
             std::optional<QSize> screenPixels)
    : SecondaryWindow(platform, mainWindow, parent, screenPixels), state_(state),
      settingsSaver_(state, platform.boxes) {
    setWindowTitle(QStringLiteral("碁盤色の変更"));
    build();
    for (int i = 0; i < 3; ++i)
        connect(HScroll1[i], &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Form_Load();
}

Form3::~Form3() = default;

// Makes the widgets once. Labels, bars and buttons are children of Frame1, so their coordinates
// count from its corner, and Qt deletes them with their parents. Picture1 stands at 0, 0 only
// until Form_Load moves it.
void Form3::build() {
    Picture1 = new PictureBox(Colour::fromStored(state_.BoardColour), this);
    PlaceTw(Picture1, 0, 0, kPreviewSize, kPreviewSize);

    Frame1 = new PlainFrame(this);
    PlaceTw(Frame1, 9060, 240, 2655, 8415);
    SetColours(Frame1, kFrameGrey, Qt::black);

    auto makeLabel = [this](const QString& text, int y) {
        auto* label = new QLabel(text, Frame1);
        PlaceTw(label, 180, y, 2355, 975);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetColours(label, kFrameGrey, Qt::black);
        SetFont(label, kLabelFont, 9, false);
        return label;
    };
    Label1 = makeLabel(QStringLiteral("矢印を押すか、スクロールバーをドラッグして盤の色を作成してください。"),
                       540);
    Label2 = makeLabel(QStringLiteral("黄色の濃淡調整のみのときは下段のバーで設定してください。"), 3180);

    // Rows are 360 twips apart and the bars 315 high, which leaves 45 between them. The index
    // order red, green, blue is the one barsColour and BoardColourParts rely on.
    const int tops[3] = {1920, 2280, 2640};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new AcrossBar(Frame1); // the right arrow key raises the value
        PlaceTw(bar, 420, tops[i], 1815, 315);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        HScroll1[i] = bar;
        // Which colour the bar mixes, in the room left of it.
        static const char16_t* const names[3] = {u"赤", u"緑", u"青"};
        auto* name = new QLabel(QString::fromUtf16(names[i]), Frame1);
        PlaceTw(name, 60, tops[i], 315, 315);
        name->setAlignment(Qt::AlignCenter);
        SetColours(name, kFrameGrey, Qt::black);
        SetFont(name, kLabelFont, 9.75, true);
        Label3[i] = name;
        name->setBuddy(bar);
        bar->setAccessibleName(name->text());
    }

    auto makeButton = [this](const QString& caption, int y) {
        auto* button = new QPushButton(caption, Frame1);
        PlaceTw(button, 300, y, 2115, 1215);
        SetFont(button, kButtonFont, 11.25, true);
        return button;
    };
    Command1 = makeButton(QStringLiteral("碁盤色の登録"), 4500);
    Command2 = makeButton(QStringLiteral("戻　る"), 5760);
    setBackButton(Command2);
}

void Form3::Form_Load() {
    // The same top left as the main window's frame, and the preview where the main window has its board:
    // the windows' frames are alike, so the preview covers the real board exactly.
    sizeAndPlace();
    const QPoint board = MainBoardTopLeft(tallScreen());
    MoveTw(Picture1, board.x(), board.y());
    Form_Activate();
}

void Form3::Form_Activate() {
    // Drawn first because setValue emits valueChanged only when the value differs: if all bars
    // already stand at their parts, no handler runs and this is the only drawing.
    drawPreview(Colour::fromStored(state_.BoardColour));
    // A bar that moves runs its change handling, as a user's move would.
    for (int i = 0; i < 3; ++i)
        HScroll1[i]->setValue(int(state_.BoardColourParts[i]));
}

// While Form_Activate is still setting the bars, this mixes new and old values; the last bar that
// moves leaves the right colour. The handler writes back only its own part, so the parts still to
// be loaded are not overwritten.
Colour Form3::barsColour() const {
    return {HScroll1[0]->value(), HScroll1[1]->value(), HScroll1[2]->value()};
}

Colour Form3::previewColour() const {
    return Picture1->background();
}

void Form3::drawPreview(Colour colour) {
    DrawBoardColourPreview(*Picture1, colour);
}

void Form3::HScroll1_Change(int Index) {
    // The part is kept at once; the settings file is written only by "碁盤色の登録".
    state_.BoardColourParts[Index] = HScroll1[Index]->value();
    drawPreview(barsColour());
}

// The colour comes from the preview's background and the parts from the bars. The state is filled
// before save, so the new values are the ones written, and registered comes last, so its receivers
// find the new colour in the state.
void Form3::Command1_Click() {
    state_.BoardColour = previewColour().stored();
    for (int i = 0; i < 3; ++i)
        state_.BoardColourParts[i] = HScroll1[i]->value();
    settingsSaver_.save();
    Q_EMIT registered();
}

void Form3::Command2_Click() {
    leave();
}

} // namespace rupora
