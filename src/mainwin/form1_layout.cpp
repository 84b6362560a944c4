// The main window's controls as designed: positions and sizes in twips, colours and fonts.
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "mainwin/board_cursor.h"
#include "mainwin/click_label.h"
#include "mainwin/comment_text.h"
#include "mainwin/form1.h"
#include "mainwin/panel_controls.h"
#include "mainwin/position_words.h"
#include "mainwin/records_folder_sign.h"
#include "mainwin/startup.h"
#include "mainwin/typed_point_entry.h"
#include "mainwin/whole_rows_list.h"
#include "store/typed_digits.h"
#include "window_kit/choice_list.h"
#include "window_kit/fit_text.h"
#include "window_kit/widget_look.h"

namespace rupora {
namespace {

const QColor kPanelColour = ToQColor(kPanelGrey);
// Pixels kept between the game list and the foot of its panel.
constexpr int kGameListFootMargin = 1;

QWidget* MakePanel(QWidget* parent, int x, int y, int width, int height) {
    auto* panel = new QWidget(parent);
    PlaceTw(panel, x, y, width, height);
    SetColours(panel, kPanelColour, Qt::black);
    return panel;
}

struct MenuItem {
    const char16_t* caption;
    int x, y;
    QColor background, text; // at start
};

const MenuItem kMenu[8] = {
    {u"着手", 120, 60, QColor(0, 0, 255), Qt::white}, {u"検討", 780, 60, kPanelColour, Qt::black},
    {u"印刷", 1440, 60, kPanelColour, Qt::black},     {u"登録", 2100, 60, kPanelColour, Qt::black},
    {u"返信", 120, 480, kPanelColour, Qt::black},     {u"宛名", 780, 480, kPanelColour, Qt::black},
    {u"消去", 1440, 480, kPanelColour, Qt::black},    {u"終了", 2100, 480, QColor(192, 64, 0), Qt::white},
};

// Names for assistive technology where no caption stands beside a control, and the panels as groups:
// the review and print panels have controls of the same captions.
void NameControls(Form1& f) {
    const std::pair<QWidget*, const char16_t*> names[] = {
        {f.Picture3[0], u"着手"},  {f.Picture3[1], u"検討"}, {f.Picture3[2], u"印刷"},
        {f.Combo1, u"対局者"},     {f.List2, u"対局"},       {f.Text3, u"着手のコメント"},
        {f.Combo2, u"着手の説明"}, {f.Combo3, u"用語"},      {f.PointEntry, u"座標入力"},
    };
    for (const auto& [widget, name] : names)
        if (widget) widget->setAccessibleName(QString::fromUtf16(name));
    // The fields inside the phrase lists, where the text is typed.
    for (QComboBox* phrases : {f.Combo2, f.Combo3})
        if (phrases && phrases->lineEdit()) phrases->lineEdit()->setAccessibleName(phrases->accessibleName());
}

} // namespace

void Form1::buildBoardArea() {
    Picture6 = new PictureBox(kNavy, this);
    PlaceTw(Picture6, 0, 0, 8835, 255);
    Picture2 = new PictureBox(kNavy, this);
    PlaceTw(Picture2, 0, 240, 255, 8595);
    Picture1 = new PictureBox(kWhite, this);
    PlaceTw(Picture1, 240, 240, 8595, 8595);
    Picture1->installEventFilter(this); // mouse presses: Picture1_MouseDown
}

void Form1::buildMenuPanel() {
    Picture4 = MakePanel(this, 8940, 120, 2861, 1935);
    for (int i = 0; i < 8; ++i) {
        const MenuItem& item = kMenu[i];
        auto* label = new ClickLabel(QString::fromUtf16(item.caption), Picture4);
        PlaceTw(label, item.x, item.y, 675, 405);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ToQFont(
            {i == 0 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true}));
        SetColours(label, item.background, item.text);
        connect(label, &ClickLabel::clicked, this, [this, i] { Label1_Click(i); });
        connect(label, &ClickLabel::mouseMoved, this, [this, i] { Label1_MouseMove(i); });
        // Alt+1 to Alt+8 in the menu's order (F2 stays the games overview).
        label->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        Label1[i] = label;
    }

    Combo1 = new QComboBox(Picture4);
    PlaceTw(Combo1, 120, 930, 2655, 345);
    List2 = new ChoiceList(Picture4);
    // One pixel higher than designed and down to the panel's foot, in whole rows only: the designed 510
    // twips showed two rows and cut the third in half; this room holds three of the IPA fonts' 13 pixels.
    PlaceTw(List2, 120, 1305, 2655, 510);
    FitWholeRows(List2, Picture4->height() - List2->y() - kGameListFootMargin);
    List2->viewport()->setMouseTracking(true);
    List2->viewport()->installEventFilter(this);
    List2->setFocusPolicy(Qt::StrongFocus); // a ChoiceList: the focus arriving by Tab chooses nothing

    // Choosing an opponent, even the one already chosen, refills the game list.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // A game is chosen by a click (also on the game already chosen) or by the keyboard. A press that
    // moves the choice runs List2_Click at once; the click that follows it does not run it again
    // (eventFilter clears gamePressChose_ at every press).
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        gamePressChose_ = true;
        List2_Click();
    });
    connect(List2, &QListWidget::itemClicked, this, [this] {
        if (!gamePressChose_) List2_Click();
        gamePressChose_ = false;
    });
}

void Form1::buildGamePanel() {
    Picture5 = MakePanel(this, 8940, 2130, 2865, 1815);
    const char16_t* captions[3] = {u"対局名", u"対局者", u"手合割"};
    for (int i = 0; i < 3; ++i) {
        const int y = 60 + 240 * i;
        Label13[i] = MakeLabel(Picture5, QString::fromUtf16(captions[i]), 60, y, 630, 240);
        Label14[i] = MakeLabel(Picture5, QString(), 720, y, 2085, 240);
    }

    Label3[PrisonersCaption] = MakeLabel(Picture5, QStringLiteral("ハ  マ"), 120, 810, 660, 240);
    Label3[BlackCaption] = MakeLabel(Picture5, QStringLiteral("黒"), 840, 810, 300, 240);
    Label3[BlackPrisoners] = MakeLabel(Picture5, QString(), 1200, 810, 240, 240);
    Label3[WhiteCaption] = MakeLabel(Picture5, QStringLiteral("白"), 1440, 810, 375, 240);
    Label3[WhitePrisoners] = MakeLabel(Picture5, QString(), 1875, 810, 600, 240);

    Text3 = new QLineEdit(Picture5);
    PlaceTw(Text3, 60, 1080, 2775, 330);
    Combo2 = new QComboBox(Picture5);
    PlaceTw(Combo2, 60, 1440, 1395, 315);
    Combo3 = new QComboBox(Picture5);
    PlaceTw(Combo3, 1440, 1440, 1395, 315);
    // Both phrase lists show a text of their own, emptied whenever a game is read.
    for (QComboBox* combo : {Combo2, Combo3}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }

    Text3->setMaxLength(kCommentBoxLength);
    Text3->installEventFilter(this);
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Text3, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (Text3->text() == acceptedComment_) acceptedCursor_ = now;
    });
    connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });
    connect(Combo3, &QComboBox::activated, this, [this](int index) { Combo3_Click(index); });
}

void Form1::buildFunctionPanels() {
    // The three panels lie side by side as designed; start-up moves the review and print panels onto
    // the recording panel's place.
    Picture3[0] = MakePanel(this, 8940, 4020, 2861, 3015);
    Picture3[1] = MakePanel(this, 2820, 4020, 2861, 3015);
    Picture3[2] = MakePanel(this, 5820, 4020, 2861, 3015);
    recording_.build(Picture3[0]);
    review_.build(Picture3[1]);
    print_.build(Picture3[2]);
}

void Form1::buildGuideLabel() {
    Label2 = MakeLabel(this, QString(), 8940, 7080, 2861, 1755);
    SetColours(Label2, Qt::white, Qt::black);
    Label2->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9.75, false}));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The games overview, also on F2, where the window has room below the board.
    OverviewButton = new QPushButton(QStringLiteral("対局一覧（F2）"), this);
    PlaceTw(OverviewButton, 240, 8880, 1800, 360);
    OverviewButton->setFont(ToQFont(MainWindowFont()));
    connect(OverviewButton, &QPushButton::clicked, this, [this] { ShowGamesOverview(); });
    // Beside it, on every panel, while the archived games are listed (ShowRecordsFolderChoice): navy with
    // white text, as the chosen folder option.
    RecordsFolderSign = MakeLabel(this, ArchiveInUseSign(), 2160, 8880, 4200, 360);
    RecordsFolderSign->setAlignment(Qt::AlignCenter);
    RecordsFolderSign->setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true}));
    SetColours(RecordsFolderSign, QColor(0, 0, 128), Qt::white);
    RecordsFolderSign->hide();
    // Below the guide, where the window has room; a short window puts it over the guide's foot.
    PointEntry = new TypedPointEntry(this);
    PlaceTw(PointEntry, 8940, 8865, 2861, 360);
    connect(PointEntry, &TypedPointEntry::refused, this, [this](const Notice& n) { tell(n); });
    connect(PointEntry, &TypedPointEntry::pointTyped, this, [this](int column, int row) {
        // A card's point is a move: a typed point that holds a stone takes it off only on the user's word.
        if (board_->board().hasStone(column, row) &&
            !ask(TypedPointOnStoneQuestion(column, row), MsgButtons::OkCancelSafe))
            return;
        pressBoard(1, board_->geometry().px(column), board_->geometry().py(row));
    });
    // The board from the keyboard: a square over a point, pressed by Enter, Space and Delete.
    auto* cursor = new BoardCursor(Picture1, board_->geometry(), board_->board(),
                                   [this] { return PositionInWords(board_->moves(), board_->currentRow()); });
    connect(cursor, &BoardCursor::pressed, this, &Form1::pressBoard);
    NameControls(*this);
}

} // namespace rupora
