#include "mainwin/form1.h"
#include "mainwin/typed_point_entry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "access/accessible_names.h"
#include "access/cramped_controls.h"
#include "access/enter_presses_buttons.h"
#include "access/visual_tab_order.h"
#include "address/form5.h"
#include "archive/form6.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "mainwin/click_label.h"
#include "mainwin/startup.h"
#include "mainwin/terms_list.h"
#include "mainwin/territory_count.h"
#include "overview/games_overview_window.h"
#include "platform/display_fit.h"
#include "platform/text_file_window.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "store/folders.h"
#include "store/starter_files.h"
#include "window_kit/fit_text.h"
#include "window_kit/widget_look.h"
#include "window_kit/window_zoom.h"

namespace rupora {
namespace {

constexpr int kShortWindowHeight = 9000;

constexpr QColor kMenuGrey(224, 224, 224);
constexpr QColor kMenuBlue(0, 0, 255);

QRect PrimaryScreenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

Form1::Form1(ProgramState& state, Platform& platform, std::optional<QSize> screenPixels, QWidget* parent)
    : QWidget(parent), recording_(*this, state, platform), review_(*this, state, platform),
      print_(*this, state, platform), Command1(recording_.Command1), Label15(recording_.Label15),
      Label4(recording_.Label4), Label11(recording_.Label11), Label5(recording_.Label5),
      Label12(recording_.Label12), Option1(recording_.Option1), Option2(recording_.Option2),
      Command2(review_.Command2), Check2(review_.Check2), Text1(review_.Text1), Label7(review_.Label7),
      List3(review_.List3), MoveShown(review_.MoveShown), Command3(print_.Command3), Check3(print_.Check3),
      Check4(print_.Check4), Text2(print_.Text2), Label6(print_.Label6), HScroll1(print_.HScroll1),
      HScroll2(print_.HScroll2), Label8(print_.Label8), Label9(print_.Label9), Label10(print_.Label10),
      List4(print_.List4), state_(state), platform_(platform) {
    screen_ = screenPixels ? QRect(QPoint(0, 0), *screenPixels) : PrimaryScreenGeometry();
    tallScreen_ = TallScreen(screen_.height());

    // The window as designed, before start-up changes it.
    setWindowTitle(QStringLiteral("ルポラ V3.0         "));
    SetColours(this, QColor(0, 128, 0), Qt::black);
    SetFont(this, MainWindowFont());
    buildBoardArea();
    board_ = std::make_unique<MainBoard>(*this, state_.settings(), *Picture1, *Picture6, *Picture2);
    buildMenuPanel();
    buildGamePanel();
    buildFunctionPanels();
    buildGuideLabel();
    // F2 opens the games overview; the designed window has no place for another menu item.
    auto* overviewKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(overviewKey, &QShortcut::activated, this, [this] { ShowGamesOverview(); });
    // Ctrl+S is "着手記録" on the recording screen, as saving is everywhere; Ctrl+L goes to 座標入力.
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] {
        if (screenMode_ == ScreenMode::Recording) recording_.Command1_Click(SaveMoves);
    });
    auto* pointKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(pointKey, &QShortcut::activated, this, [this] {
        if (PointEntry->isVisible()) PointEntry->setFocus(Qt::ShortcutFocusReason);
    });

    Form_Load();
    SetVisualTabOrder(this, {Picture4->x()}); // the panels, in place now, after the board
    NameFromCaptions(this);
    LetEnterPressButtons(this);
    DrawCrampedControlsCompact(this);
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    // Size and place the window: centred across, at a third of the free height down. The size is that
    // of the window's inside; the window manager puts its frame around it.
    const int height = tallScreen_ ? kMainWindowHeightTwips : kShortWindowHeight;
    // Grows with the screen: resized or maximised, the layout follows at the zoom that fits.
    MakeZoomable(this, height);
    const int screenWidth = int(screen_.width() * TwipsPerPixel()),
              screenHeight = int(screen_.height() * TwipsPerPixel());
    move(screen_.topLeft() +
         QPoint(Px((screenWidth - kWindowWidthTwips) / 2), Px((screenHeight - height) / 3)));
    if (!tallScreen_) {
        Picture6->hide();
        MoveTw(Picture1, 240, 0);
        MoveTw(Picture2, 0, 0);
        PlaceTw(Label2, 8940, 7080, 2861, 1755 - 360);
        MoveTw(PointEntry, 8940, 7080 + 1755 - 360);
        MoveTw(OverviewButton, 240, 8625);
        MoveTw(RecordsFolderSign, 2160, 8625);
    }

    // The review and print panels take the recording panel's place.
    MoveTw(Picture3[1], 8940, 4020);
    MoveTw(Picture3[2], 8940, 4020);

    // Data folders and path variables. Failures are passed over: the program starts anyway.
    MakeDataFolders(state_.AppFolder);
    state_.setFolders(state_.AppFolder);
    // The help texts and the starter terms list that come with the program, where the folder lacks them;
    // a file the user has edited is never replaced.
    InstallStarterFiles(state_.AppFolder, state_.StarterFolder);

    screenMode_ = ScreenMode::Recording;
    state_.SelectedGameIndex = -1;

    // The recording screen.
    Label1_Click(0);

    state_.ReplyNeedsRebuild = false;

    // Settings. Three of them are handed to controls of the print panel, which saves them. A folder
    // without a settings file starts with a wood-coloured board, which reaches the new file with the
    // first save.
    state_.settings() = StartSettings(state_.settingsPath());
    print_.takeSettings();

    DrawEmptyBoard();
    ShowEdgeNumbers();

    // The orientation list, entry 0 ("原型") chosen.
    review_.fillOrientations();

    // The terms file into the phrase list; a missing file leaves it empty.
    Combo3->addItems(ReadTermsList(state_.AppFolder + u'/' + kTermsFileName));
    Combo3->setCurrentIndex(-1);
    Combo3->clearEditText();
    ShowPhrasesWhole(Combo3);

    // A display size the screen had no room for is told once, in the guide label.
    if (platform_.displaySize.lowered()) Label2->setText(LoweredDisplaySizeText(platform_.displaySize));
}

// Refills the lists and chooses again what was chosen: the opponent this window remembers and the game
// at SelectedGameIndex (which another window may have changed) when that window chose it among this
// opponent's games. The board is left empty. Entries made
// on this window while another one was open are settled first; "キャンセル" keeps the board and the lists
// as they are.
void Form1::Form_Activate() {
    if (!SettleUnsavedEntries(UnsavedRoad::Return)) return;
    // Choosing the same opponent again is no change of opponent: the reply the user is writing is kept.
    const bool replyNeedsRebuild = state_.ReplyNeedsRebuild;
    const QString opponent = chosenOpponent(), game = chosenGame();
    const int gameRow = gameRow_;
    ShowRecordsFolderChoice();
    ListOpponents();
    ListGames();
    if (rememberedOpponent_ >= 0 && rememberedOpponent_ < Combo1->count()) {
        {
            const QSignalBlocker quiet(Combo1);
            Combo1->setCurrentIndex(rememberedOpponent_);
        }
        Combo1_Click();
    }
    if (!opponent.isEmpty() && chosenOpponent() == opponent) state_.ReplyNeedsRebuild = replyNeedsRebuild;
    // SelectedGameIndex is a row of the game list of the window that chose last. Chosen in another window
    // among this opponent's games, it is taken. Otherwise the game shown before stays chosen, by its name:
    // the row could now hold another game (one added before it meanwhile), or be a row of another
    // opponent's games, a game the user never chose here.
    int row = state_.SelectedGameIndex;
    const bool choseElsewhere = row != gameRow && state_.SelectedOpponentIndex == rememberedOpponent_;
    if (!choseElsewhere) {
        const QList<QListWidgetItem*> shown = List2->findItems(game, Qt::MatchExactly);
        row = game.isEmpty() || shown.isEmpty() ? -1 : List2->row(shown.first());
    }
    if (row >= 0 && row < List2->count()) {
        {
            const QSignalBlocker quiet(List2);
            List2->setCurrentRow(row);
        }
        List2_Click();
    }
    // No game chosen now (the game was archived or deleted there, the records folder changed): nothing
    // of the game shown before stays in the labels, and there is nothing to restore.
    if (!gameChosen()) {
        ClearGameTexts();
        recording_.setRestoreEnabled(false);
    }
    DrawEmptyBoard();
    ShowEdgeNumbers();
}

// The window becomes active when the program shows it: at start, and when another window of the program
// hands back to it (Form2's returned()). A window the desktop merely raises again (after the user looked
// at the text editor, say) keeps its board and its unsaved entries.
void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void Form1::Label1_Click(int Index) {
    if (Index == MenuExit) {
        if (ConfirmExit()) EndProgram();
        return;
    }
    if (Index < MenuRecording || Index > MenuArchive) return;
    // Coming back from another window chooses the game again from its record, and the reply is written
    // from the records: entries not yet saved would be lost without a word, so the user is asked first.
    // So do the review and print screens, whose steps, orientations and boxes read the game again (the
    // recording screen again keeps them: its board is only drawn empty).
    if (Index == MenuReview || Index == MenuPrint) {
        if (!SettleUnsavedEntries(UnsavedRoad::OtherScreen)) return;
    } else if (Index >= MenuRegister && !SettleUnsavedEntries(UnsavedRoad::OtherWindow)) {
        return;
    }

    if (Index <= MenuPrint) {
        for (int i = MenuRecording; i <= MenuPrint; ++i)
            SetColours(Label1[i], kMenuGrey, Qt::black);
        SetColours(Label1[Index], kMenuBlue, Qt::white);
        highlightedItem_ = Index;
    }

    DrawEmptyBoard();

    switch (Index) {
    case MenuRecording:
    case MenuReview:
    case MenuPrint:
        for (int i = MenuRecording; i <= MenuPrint; ++i)
            Picture3[i]->setVisible(i == Index);
        PointEntry->setVisible(Index == MenuRecording);
        {
            const ScreenMode before = screenMode_;
            screenMode_ = ScreenMode(Index);
            // The recording screen shows the game as played: the orientation list goes back to "原型",
            // and the chosen game is shown at its last saved position, ready for the next card. Chosen
            // again on the recording screen, the board shows what it holds, unsaved entries too.
            if (Index == MenuRecording && gameChosen()) {
                if (before != ScreenMode::Recording) {
                    review_.chooseAsPlayed(false);
                    Redisplay();
                } else {
                    board_->RedrawCurrentRow();
                }
            } else if (Index == MenuRecording && review_.orientation() != 0) {
                review_.chooseAsPlayed(true);
            }
        }
        break;
    case MenuRegister:
        showRegistrationWindow();
        break;
    case MenuReply:
        showReplyWindow();
        break;
    case MenuAddress:
        showAddressWindow();
        break;
    case MenuArchive:
        showArchiveWindow();
        break;
    default:
        break;
    }
}

void Form1::ChooseGame(const QString& opponent, const QString& game) {
    if (!SettleUnsavedEntries(UnsavedRoad::OtherGame)) return;
    if (state_.RecordsFolder != state_.InProgressFolder) Option1_Click();
    const int o = Combo1->findText(opponent, Qt::MatchExactly);
    if (o < 0) return;
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(o);
    }
    Combo1_Click();
    const QList<QListWidgetItem*> items = List2->findItems(game, Qt::MatchExactly);
    if (items.isEmpty()) return;
    {
        const QSignalBlocker quiet(List2);
        List2->setCurrentItem(items.front());
    }
    List2_Click();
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

// With entries on the board that were never saved, the question is the one about them: "着手記録する"
// saves them and ends, "記録しない" ends without them.
bool Form1::ConfirmExit() {
    if (HasUnsavedEntries()) {
        if (!SettleUnsavedEntries(UnsavedRoad::Exit)) return false;
    } else if (!ask({QStringLiteral("終了してよろしいですか？"), QStringLiteral("終了の確認")})) {
        return false;
    }
    // A help or terms file open in the program's own text window asks about its changes first; its
    // Cancel keeps the program running.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* text = qobject_cast<TextFileWindow*>(window); text && text->isVisible() && !text->close())
            return false;
    return true;
}

void Form1::EndProgram() {
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void Form1::tell(const Notice& notice) {
    platform_.boxes.show(notice.prompt, notice.title, MsgButtons::Ok, MsgIcon::None, this);
}

bool Form1::ask(const Notice& notice, MsgButtons buttons) {
    return platform_.boxes.show(notice.prompt, notice.title, buttons, MsgIcon::None, this) == MsgAnswer::Ok;
}

void Form1::tellNoGameChosen() {
    tell({QStringLiteral("対局を選択してください。"), QStringLiteral("対局が指定されていません。")});
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == Picture1) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int button = mouse->button() == Qt::LeftButton     ? 1
                               : mouse->button() == Qt::RightButton  ? 2
                               : mouse->button() == Qt::MiddleButton ? 4
                                                                     : 0;
            pressBoard(button, mouse->position().x() * TwipsPerPixel(),
                       mouse->position().y() * TwipsPerPixel());
            return true;
        }
        if (watched == List2->viewport()) gamePressChose_ = false;
        break;
    case QEvent::MouseMove:
        guideEvent(watched);
        break;
    case QEvent::FocusOut:
        if (watched == Text3) {
            // Only when the focus moves on inside the window; not when another window (a message box
            // among them) takes it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Text3_LostFocus();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::openInEditor(const QString& name) {
    platform_.editor.open(state_.AppFolder + u'/' + name);
}

} // namespace rupora
