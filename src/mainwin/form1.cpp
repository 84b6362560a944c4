#include "mainwin/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

#include "board/edge_numbers.h"
#include "mainwin/click_label.h"
#include "mainwin/guide_texts.h"
#include "mainwin/terms_list.h"
#include "platform/twips.h"
#include "platform/widget_look.h"
#include "platform/picture_box.h"
#include "store/folders.h"
#include "store/starter_files.h"

namespace rupora {
namespace {

constexpr int kWindowWidth = 12000;
constexpr int kTallWindowHeight = 9315;
constexpr int kShortWindowHeight = 9000;
constexpr int kShortScreenPixels = 600; // at most this high, the board moves to the top edge

constexpr QColor kMenuGrey(224, 224, 224);
constexpr QColor kMenuBlue(0, 0, 255);

QRect PrimaryScreenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

Form1::Form1(ProgramState& state, Platform& platform, std::optional<QSize> screenPixels, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform), settingsSaver_(state, platform.boxes) {
    screen_ = screenPixels ? QRect(QPoint(0, 0), *screenPixels) : PrimaryScreenGeometry();
    tallScreen_ = screen_.height() > kShortScreenPixels;

    // The window as designed, before start-up changes it.
    setWindowTitle(QStringLiteral("ルポラ V3.0         "));
    SetColours(this, QColor(0, 128, 0), Qt::black);
    setFont(ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false}));
    buildBoardArea();
    buildMenuPanel();
    buildGamePanel();
    buildFunctionPanels();
    buildGuideLabel();

    Form_Load();
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    // 1. Size and place the window: centred across, at a third of the free height down. The size is that
    // of the window's inside; the window manager puts its frame around it. The window keeps its size:
    // every control has a fixed place.
    const int height = tallScreen_ ? kTallWindowHeight : kShortWindowHeight;
    setFixedSize(Px(kWindowWidth), Px(height));
    const int screenWidth = screen_.width() * kTwipsPerPixel,
              screenHeight = screen_.height() * kTwipsPerPixel;
    move(screen_.topLeft() + QPoint(Px((screenWidth - kWindowWidth) / 2), Px((screenHeight - height) / 3)));
    if (!tallScreen_) {
        Picture6->hide();
        MoveTw(Picture1, 240, 0);
        MoveTw(Picture2, 0, 0);
    }

    // 2. The review and print panels take the recording panel's place.
    MoveTw(Picture3[1], 8940, 4020);
    MoveTw(Picture3[2], 8940, 4020);

    // 3. Data folders and path variables. Failures are passed over: the program starts anyway.
    MakeDataFolders(state_.AppFolder);
    state_.setFolders(state_.AppFolder);
    // The help texts and the starter terms list that come with the program, where the folder lacks them;
    // a file the user has edited is never replaced.
    InstallStarterFiles(state_.AppFolder, QStringLiteral(":/starter"));

    // 4.
    screenMode_ = ScreenMode::Recording;
    state_.SelectedGameIndex = -1;

    // 5. The recording screen.
    Label1_Click(0);

    // 6.
    state_.ReplyNeedsRebuild = false;

    // 7. Settings. Three of them are handed to controls of the print panel; each assignment that changes
    // the control runs its change handling, which saves the settings. The box starts unticked and the
    // bars at 20, so a missing file is written anew here with the values in force. A value the
    // control cannot take (only in a hand-edited file) leaves the control as it is and the variable
    // as read.
    state_.settings() = ReadSettings(state_.settingsPath());
    if (state_.KeepTakenStones == 1) Check4->setChecked(true);
    if (state_.PrintOffsetLeft >= HScroll1->minimum() && state_.PrintOffsetLeft <= HScroll1->maximum())
        HScroll1->setValue(state_.PrintOffsetLeft);
    if (state_.PrintOffsetTop >= HScroll2->minimum() && state_.PrintOffsetTop <= HScroll2->maximum())
        HScroll2->setValue(state_.PrintOffsetTop);

    // 8.
    DrawEmptyBoard();
    ShowEdgeNumbers();

    // 9. The orientation list of the review panel is filled here once the panel has it.

    // 10. The terms file into the phrase list; a missing file leaves it empty.
    Combo3->addItems(ReadTermsList(state_.AppFolder + u'/' + kTermsFileName));
    Combo3->setCurrentIndex(-1);
    Combo3->clearEditText();
}

void Form1::Label1_Click(int Index) {
    if (Index == 7) {
        if (ConfirmExit()) EndProgram();
        return;
    }
    if (Index < 0 || Index > 6) return;

    if (Index <= 2) {
        for (int i = 0; i <= 2; ++i)
            SetColours(Label1[i], kMenuGrey, ButtonTextColour());
        SetColours(Label1[Index], kMenuBlue, Qt::white);
        highlightedItem_ = Index;
    }

    DrawEmptyBoard();

    switch (Index) {
    case 0:
    case 1:
    case 2:
        for (int i = 0; i <= 2; ++i)
            Picture3[i]->setVisible(i == Index);
        screenMode_ = ScreenMode(Index);
        // On the recording screen the orientation list goes back to its first entry ("原型") once the
        // review panel has the list.
        break;
    default:
        // 3 registration (Form2), 4 reply (Form4), 5 address (Form5), 6 delete/archive (Form6): each
        // window is made at its first showing and shown over this one without blocking it. They are
        // opened from here as they come.
        break;
    }
}

void Form1::Label1_MouseMove(int Index) {
    if (state_.ShowGuide == 1 && Index >= 0 && Index < int(kMenuGuideTexts.size()))
        Label2->setText(kMenuGuideTexts[Index]);
}

void Form1::List2_MouseMove() {
    Label2->setText(state_.ShowGuide == 1 ? kGameListGuideText : kGuideOffText);
}

void Form1::DrawEmptyBoard() {
    // The print screen draws on white, as the figure is printed.
    Picture1->clear(printItemHighlighted() ? kWhite : Colour::fromStored(state_.BoardColour));
    // The grid and the star points are drawn here by the board drawing.
}

void Form1::ShowEdgeNumbers() {
    // The numbers inside the strips are drawn here by the board drawing.
    const EdgeNumbersLayout layout = EdgeNumbers(tallScreen_, state_.ShowBoardNumbers, state_.AltTopPitch);
    setWindowTitle(layout.caption);
    Picture6->setVisible(layout.showTopStrip);
    Picture2->setVisible(layout.showLeftStrip);
}

void Form1::RedisplayShownGame() {
    // The shown game is read and drawn again here once the board's replay is wired in; until a game
    // can be chosen there is nothing to show.
}

// Closing the window through its frame asks the same question as "終了": a stray click on the frame
// must not end the program, and OK ends it the same way, other windows included.
void Form1::closeEvent(QCloseEvent* event) {
    if (!ending_ && !ConfirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!ending_) EndProgram();
}

bool Form1::ConfirmExit() {
    return platform_.boxes.show(QStringLiteral("終了してよろしいですか？"), QStringLiteral("終了の確認"),
                                MsgButtons::OkCancel) == MsgAnswer::Ok;
}

void Form1::EndProgram() {
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && List2 && watched == List2->viewport()) List2_MouseMove();
    return QWidget::eventFilter(watched, event);
}

} // namespace rupora
