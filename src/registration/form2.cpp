#include "registration/form2.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "drawing/picture_box.h"
#include "games/game_listing.h"
#include "games/record_lists.h"
#include "registration/form2_guides.h"
#include "registration/form2_look.h"
#include "registration/komi_label.h"
#include "registration/netora_export.h"
#include "store/code_tables.h"
#include "store/cp932.h"
#include "store/folders.h"
#include "store/record_file.h"
#include "window_kit/group_frame.h"

namespace rupora {

using namespace form2;

namespace {

// The carriage return code. eventFilter turns both Return and the keypad's Enter into it, and
// every other key into 0.
constexpr int kEnter = 13;

inline const QString kHelpFileName = QStringLiteral("登録説明.txt");
inline const QString kTitle = QStringLiteral("対局の登録／変更");
inline const QString kRegisterCaption = QStringLiteral("登録の実行");
// Where a game registered among the archived games went, told below the registration's message.
inline const QString kArchiveLine =
    QStringLiteral("\n登録先は ") + kArchiveName + QStringLiteral("（退避した対局）です。");

Notice AmongArchivedGames(Notice notice, bool archive) {
    if (archive) notice.prompt += kArchiveLine;
    return notice;
}

} // namespace

Form2::Form2(ProgramState& state, Platform& platform, QWidget* parent)
    : SecondaryWindow(platform, parent ? parent->window() : nullptr, parent), state_(state),
      exportFolder_(DefaultNetoraFolder()), settingsSaver_(state, platform.boxes) {
    setWindowTitle(kTitle);
    SetColours(this, kFormBlue, Qt::black);
    SetFont(this, kPGothic, 9, false);
    buildEntryFrame();
    buildOptionsFrame();
    buildListsAndButtons();
    ColourTextsInFrames(this);
    smallBoard_ = std::make_unique<SmallBoard>(*Picture1, state_.settings());
    connectControls();
    connectOptions();

    Form_Load();
}

Form2::~Form2() = default;

void Form2::connectControls() {
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ChosenRow(List1) >= 0) List1_Click();
    });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (ChosenRow(List2) >= 0) List2_Click();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    for (QLineEdit* box : {Text1, Text2})
        box->installEventFilter(this);
    // The guide follows the mouse over these controls (a list's mouse moves arrive at its viewport).
    guideHandlers_ = {
        {Frame1, &Form2::Frame1_MouseMove}, {Text1, &Form2::Text1_MouseMove},
        {Text2, &Form2::Text2_MouseMove},   {Label2, &Form2::Label2_MouseMove},
        {Label5, &Form2::Label5_MouseMove}, {List3->viewport(), &Form2::List3_MouseMove},
    };
    for (const auto& [control, handler] : guideHandlers_) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
}

// --- Showing and leaving ----------------------------------------------------------------------------

void Form2::Form_Load() {
    sizeAndPlace();
    // The fields on the left are read before the lists and buttons on the right.
    setTabColumns({List1->mapTo(this, QPoint(0, 0)).x()});

    List3->addItems({kBlackText, kWhiteText});
    ShowAllRows(List3); // "黒" and "白" both in view, whichever is chosen
    List3->setCurrentRow(0);
    // The bars are already connected, so setting a value can run their change handlers. The labels
    // are written explicitly afterwards for two reasons: a bar already at that value sends no
    // signal, and VScroll2_Change would leave the short komi name in place of the full one.
    VScroll1->setValue(kNewGameHandicapCode);
    VScroll2->setValue(kNewGameKomiCode);
    showHandicap(HandicapName(kNewGameHandicapCode));
    showKomi(KomiName(kNewGameKomiCode));
    loadOptions();
    DrawEmptySmallBoard();
}

void Form2::Form_Activate() {
    showRecordsFolder();
    ListOpponents();
    ListGames();
    ChooseRow(List1, state_.SelectedOpponentIndex);
    ChooseRow(List2, state_.SelectedGameIndex);
}

// The records folder cannot change while the window is shown (the main window and the archive window,
// which change it, take no input then): it is shown at every showing.
void Form2::showRecordsFolder() {
    const bool archive = state_.archiveInUse();
    setWindowTitle(archive ? kTitle + QStringLiteral("　［") + kArchiveName + u'］' : kTitle);
    Command1->setText(archive ? kRegisterCaption + QStringLiteral("\n（") + kArchiveName + u'）'
                              : kRegisterCaption);
}

void Form2::Command2_Click() {
    leave();
}

// --- Lists -------------------------------------------------------------------------------------------

QString Form2::chosenOpponent() const {
    return ChosenText(List1);
}
QString Form2::chosenGame() const {
    return ChosenText(List2);
}

void Form2::ListOpponents() {
    FillOpponentList(List1, state_.RecordsFolder);
}

void Form2::ListGames() {
    FillGameList(List2, state_.RecordsFolder, chosenOpponent());
}

bool Form2::IsOpponentListed() const {
    return ListHolds(List1, Text1->text());
}
// Looks only among the games of the opponent chosen in List1, whatever name Text1 holds.
bool Form2::IsGameListed() const {
    return ListHolds(List2, Text2->text());
}

// Empties the game name but leaves shownOpponent_ and shownGame_ alone; Command7_Click compares
// them with the lists before it copies anything.
void Form2::List1_Click() {
    ListGames();
    DrawEmptySmallBoard();
    Text2->setText(QString());
    Text1->setText(chosenOpponent());
    state_.SelectedOpponentIndex = ChosenRow(List1);
}

void Form2::List2_Click() {
    state_.SelectedGameIndex = ChosenRow(List2);
    Text2->setText(chosenGame());
    ShowSelectedGame();
    // Row 0 is the record's header: x is the handicap code, y the komi code and text the colour.
    // It is read after ShowSelectedGame, which has just loaded the table. The labels are set again
    // here because moving the komi bar has written the short name.
    const MoveRow& header = moveTable()[0];
    showHandicap(HandicapName(header.x));
    showKomi(KomiName(header.y));
    // Any text but 黒, an empty one included, selects 白.
    List3->setCurrentRow(header.text.trimmed() == kBlackText ? 0 : 1);
}

void Form2::ShowSelectedGame() {
    // The names are taken before the test for an empty choice, so that showing no game also makes
    // the remembered names empty.
    shownOpponent_ = chosenOpponent();
    shownGame_ = chosenGame();
    if (shownGame_.isEmpty()) {
        smallBoard_->ShowNoGame();
        return;
    }
    // A missing or damaged record shows what could be read, without a message.
    smallBoard_->LoadRecordRows(recordPath(state_.RecordsFolder, shownOpponent_, shownGame_));

    const MoveRow& header = moveTable()[0];
    // A header with either code at 0 leaves the bars and the colour as they were.
    if (header.x != 0 && header.y != 0) {
        // setValue would pull a code outside the range to the nearest end: with a bar of 1 to 14,
        // a damaged code 20 would become 14 and look like a real handicap. Such a code is skipped
        // and the bar keeps its value.
        if (header.x >= VScroll1->minimum() && header.x <= VScroll1->maximum()) VScroll1->setValue(header.x);
        if (header.y >= VScroll2->minimum() && header.y <= VScroll2->maximum()) VScroll2->setValue(header.y);
        List3->setCurrentRow(header.text.trimmed() == kBlackText ? 0 : 1);
    }
    smallBoard_->ShowFinalPosition();
}

void Form2::DrawEmptySmallBoard() {
    smallBoard_->DrawEmptySmallBoard();
}

void Form2::StoneOn(int x, int y, int stoneNo) {
    smallBoard_->StoneOn(x, y, stoneNo);
}
void Form2::StoneOff(int x, int y) {
    smallBoard_->StoneOff(x, y);
}
void Form2::Patching(int x, int y) {
    smallBoard_->Patching(x, y);
}
std::optional<int> Form2::SearchLastStoneRow(int row) const {
    return smallBoard_->SearchLastStoneRow(row);
}

// --- Fields ------------------------------------------------------------------------------------------

void Form2::VScroll1_Change() {
    showHandicap(HandicapName(VScroll1->value()));
}
// Moving the bar shows the short komi name; loading the window or choosing a game shows the full
// one.
void Form2::VScroll2_Change() {
    showKomi(ShortKomiName(VScroll2->value()));
}
void Form2::showHandicap(const QString& text) {
    Label2->setText(text);
    VScroll1->setAccessibleDescription(text);
}
void Form2::showKomi(const QString& text) {
    Label5->setText(text);
    VScroll2->setAccessibleDescription(text);
}

// Reads the bars and the colour list, not the labels beside them. With no colour chosen the result
// is white.
GameConditions Form2::conditions() const {
    const QString colour = ChosenText(List3) == kBlackText ? kBlackText : kWhiteText;
    return {VScroll1->value(), VScroll2->value(), colour};
}

// Returning true keeps Enter from the text box; any other key returns false and is typed as usual.
bool Form2::Text1_KeyPress(int KeyAscii) {
    if (KeyAscii != kEnter) return false;
    Text2->setFocus();
    return true;
}

bool Form2::Text2_KeyPress(int KeyAscii) {
    if (KeyAscii != kEnter) return false;
    Command1->setFocus();
    return true;
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int ascii = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? kEnter : 0;
        if (watched == Text1) return Text1_KeyPress(ascii);
        if (watched == Text2) return Text2_KeyPress(ascii);
    } else if (event->type() == QEvent::MouseMove) {
        // A move over a control that does not take it reaches the frame as well: only the frame's empty
        // area clears the guide.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (const auto& [control, handler] : guideHandlers_)
            if (watched == control && (control != Frame1 || !Frame1->childAt(at))) (this->*handler)();
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::showGuide(Form2Guide control) {
    Label9->setText(Form2GuideText(control));
}

// --- Registering ---------------------------------------------------------------------------------------

bool Form2::acceptName(QLineEdit* box, NameKind kind) {
    // What is stored is the code page 932 form of what an input method typed (〜 becomes ～, …).
    const QString normal = normaliseForCp932(box->text());
    // setText moves the cursor to the end and drops the undo history, so it is called only when
    // the text really differs.
    if (normal != box->text()) box->setText(normal);
    const std::optional<NameProblem> problem = CheckRecordName(normal, kind);
    if (!problem) return true;
    tell(problem->notice);
    // An empty name or one with a forbidden character is cleared; any other refused name stays, to be
    // corrected.
    if (problem->fault == NameFault::Empty || problem->fault == NameFault::Forbidden)
        box->clear();
    else
        box->selectAll();
    box->setFocus();
    return false;
}

void Form2::Command1_Click() {
    if (!acceptName(Text1, NameKind::Opponent)) return;
    if (!acceptName(Text2, NameKind::Game)) return;
    const QString opponent = Text1->text();
    const QString game = Text2->text();
    const QDate today = platform_.clock.today();

    if (IsOpponentListed() && IsGameListed()) {
        // The typed opponent need not be the one chosen in the list: a game of that name may be missing.
        if (auto refused = CheckChange(state_.RecordsFolder, opponent, game)) return tell(*refused);
        tell(AmongArchivedGames(ChangedNotice(opponent, game), state_.archiveInUse()));
        if (auto failed = ChangeRegistration(state_.RecordsFolder, opponent, game, conditions(), today))
            tell(*failed);
    } else {
        // A record file that exists holds the game's moves; registering it anew would wipe them.
        if (auto refused = CheckNewGame(state_.RecordsFolder, opponent, game)) return tell(*refused);
        tell(AmongArchivedGames(RegisteredNotice(opponent, game), state_.archiveInUse()));
        if (auto failed = RegisterNewGame({state_.RecordsFolder, state_.AppFolder}, opponent, game,
                                          conditions(), today))
            tell(*failed);
    }
    ListOpponents();
    ListGames();
}

void Form2::Command6_Click() {
    platform_.editor.open(state_.AppFolder + u'/' + kHelpFileName);
}

// Both names are compared because two opponents may each have a game of the same name; the game
// name alone could match a table read for the other one.
void Form2::Command7_Click() {
    const QString opponent = chosenOpponent();
    const QString game = chosenGame();
    // Only the game shown from the lists is copied, under its own names.
    if (game.isEmpty() || opponent.isEmpty() || opponent != shownOpponent_ || game != shownGame_)
        return tell(NoGameToExportNotice());
    // The moves come from the table in memory, as last loaded for the small board, not from the
    // record file.
    if (auto failed = ExportForNetora(exportFolder_, opponent, game, moveTable(), moveTable().lastSavedRow))
        return tell(*failed);
    tell(ExportedNotice(exportFolder_, opponent));
}

} // namespace rupora
