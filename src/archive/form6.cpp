#include "archive/form6.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "archive/archive_notices.h"
#include "board/small_board.h"
#include "drawing/picture_box.h"
#include "games/record_lists.h"
#include "store/code_tables.h"
#include "store/record_file.h"
#include "window_kit/fit_text.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

inline const QString kHelpFileName = QStringLiteral("消去説明.txt");
inline const QString kBlackText = QStringLiteral("黒");
inline const QString kWhiteText = QStringLiteral("白");

constexpr QColor kChosenOption(0, 0, 128);
constexpr QColor kOtherOption(224, 224, 224);
constexpr QColor kOtherOptionText(64, 64, 64);

} // namespace

Form6::Form6(ProgramState& state, Platform& platform, QWidget* parent)
    : SecondaryWindow(platform, parent ? parent->window() : nullptr, parent), state_(state) {
    setWindowTitle(QStringLiteral("対局の消去／退避／復帰"));
    SetColours(this, QColor(192, 192, 255), Qt::black);
    SetFont(this, QStringLiteral("ＭＳ Ｐゴシック"), 9, false);
    buildShownGameFrame();
    buildButtonsAndNotes();
    buildListsAndOptions();
    smallBoard_ = std::make_unique<SmallBoard>(*Picture1, state_.settings());
    connectControls();

    Form_Load();
}

Form6::~Form6() = default;

void Form6::connectControls() {
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ChosenRow(List1) >= 0) List1_Click();
    });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (ChosenRow(List2) >= 0) List2_Click();
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

// --- Showing and leaving ----------------------------------------------------------------------------

// The options show the records folder in use at every showing (Form_Activate); an archive from the
// archived games themselves is refused all the same (MoveGame).
void Form6::Form_Load() {
    sizeAndPlace();
    // The fields on the left are read before the lists and buttons on the right.
    setTabColumns({List1->mapTo(this, QPoint(0, 0)).x()});
    List3->addItems({kBlackText, kWhiteText});
    ShowEveryRow(List3); // both rows whole in this desktop's font
    Label7->setText(QStringLiteral("１．「退避の実行」は対局または対局者を退避します。\n\n"
                                   "２．「退避の実行」は「対局中の棋譜」を退避します。\n\n"
                                   "３．「復帰の実行」は「退避後の棋譜」を復帰します。"));
    smallBoard_->DrawEmptySmallBoard();
    showFolderChoice(state_.archiveInUse());
}

void Form6::Form_Activate() {
    // A move cut off at the last showing may have left a game in both records folders: it is put in one
    // before anything is listed, and told once the window is up.
    if (const QStringList mended = ResolveInterruptedMoves(state_.InProgressFolder, state_.ArchiveFolder);
        !mended.isEmpty())
        QTimer::singleShot(0, this, [this, mended] { tell(InterruptedMovesNotice(mended)); });
    showFolderChoice(state_.archiveInUse());
    ListOpponents();
    ListGames();
    ChooseOnOpening();
}

// The window shows only what it opens on: no name is left in the texts from an earlier visit, where an
// archive would take it for the game chosen. The focus goes to the lists, so that Enter right after the
// opening operates on nothing.
void Form6::ChooseOnOpening() {
    ClearChosenTexts();
    smallBoard_->DrawEmptySmallBoard();
    if (gameShown_) {
        const GameShown shown = gameShown_();
        if (ListHolds(List1, shown.opponent)) {
            ChooseText(List1, shown.opponent);
            ChooseText(List2, shown.game);
        }
    } else {
        ChooseRow(List1, state_.SelectedOpponentIndex);
        ChooseRow(List2, state_.SelectedGameIndex);
    }
    (ChosenRow(List2) >= 0 ? List2 : List1)->setFocus(Qt::OtherFocusReason);
}

void Form6::Command2_Click() {
    leave();
}

void Form6::Command6_Click() {
    platform_.editor.open(state_.AppFolder + u'/' + kHelpFileName);
}

// --- Lists ---------------------------------------------------------------------------------------------

QString Form6::chosenOpponent() const {
    return ChosenText(List1);
}
QString Form6::chosenGame() const {
    return ChosenText(List2);
}

void Form6::ListOpponents() {
    FillOpponentList(List1, state_.RecordsFolder);
}

void Form6::ListGames() {
    FillGameList(List2, state_.RecordsFolder, chosenOpponent());
}

// Text2 keeps the game chosen before: an archive then names that game with the new opponent (and finds
// none when that opponent has no game of the name).
void Form6::List1_Click() {
    ListGames();
    smallBoard_->DrawEmptySmallBoard();
    Text1->setText(chosenOpponent());
    state_.SelectedOpponentIndex = ChosenRow(List1);
}

void Form6::List2_Click() {
    state_.SelectedGameIndex = ChosenRow(List2);
    Text2->setText(chosenGame());
    // A missing or damaged record shows what could be read, without a message.
    smallBoard_->LoadRecordRows(recordPath(state_.RecordsFolder, chosenOpponent(), chosenGame()));
    smallBoard_->ShowFinalPosition();
    const MoveRow& header = smallBoard_->moves()[0];
    Label2->setText(HandicapName(header.x));
    Label5->setText(KomiName(header.y));
    List3->setCurrentRow(header.text.trimmed() == kBlackText ? 0 : 1);
}

void Form6::ClearChosenTexts() {
    Text1->clear();
    Text2->clear();
    Label2->clear();
    Label5->clear();
    List3->setCurrentRow(-1);
    List3->clearSelection();
}

// --- Records folder --------------------------------------------------------------------------------------

void Form6::showFolderChoice(bool archive) {
    QRadioButton* chosen = archive ? Option2 : Option1;
    QRadioButton* other = archive ? Option1 : Option2;
    chosen->setChecked(true);
    SetOptionColours(chosen, kChosenOption, Qt::white);
    SetOptionColours(other, kOtherOption, kOtherOptionText);
    Command3->setEnabled(!archive);
    Command4->setEnabled(archive);
}

void Form6::chooseRecordsFolder(bool archive) {
    state_.RecordsFolder = archive ? state_.ArchiveFolder : state_.InProgressFolder;
    ListOpponents();
    ListGames();
    showFolderChoice(archive);
    smallBoard_->DrawEmptySmallBoard();
}

void Form6::Option1_Click() {
    chooseRecordsFolder(false);
}

void Form6::Option2_Click() {
    chooseRecordsFolder(true);
}

// --- Deleting, archiving, restoring ------------------------------------------------------------------------

void Form6::Conclude(const ArchiveResult& result, bool keepTexts) {
    tell(result.notice);
    if (result.status == ArchiveResult::Status::Refused) return;
    ListOpponents();
    ListGames();
    if (result.done() && !keepTexts) {
        ClearChosenTexts();
        smallBoard_->DrawEmptySmallBoard(); // the game shown there is no longer in this list
    }
}

// Deletes the game chosen in the lists or, when the chosen opponent has no games, the opponent.
void Form6::Command1_Click() {
    const QString opponent = chosenOpponent();
    if (opponent.isEmpty()) return tell(NoOpponentChosenNotice());
    if (List2->count() > 0) {
        const QString game = chosenGame();
        if (game.isEmpty()) return tell(NoGameChosenNotice());
        if (!confirmDiscarding(DeleteGameQuestion(opponent, game))) return;
        Conclude(DeleteGame(state_.RecordsFolder, opponent, game), false);
    } else {
        if (auto refused = CheckOpponentDeletable(state_.RecordsFolder, opponent))
            return Conclude(*refused, false);
        if (!confirmDiscarding(DeleteOpponentQuestion(opponent), MsgIcon::Warning)) return;
        Conclude(DeleteOpponent(state_.RecordsFolder, opponent), false);
    }
}

void Form6::Command3_Click() {
    MoveChosen(ArchiveDirection::Archive);
}

void Form6::Command4_Click() {
    MoveChosen(ArchiveDirection::Restore);
}

// Moves the game named in Text2 of the opponent in Text1 or, when the game list is empty, the opponent.
// A restore leaves the texts as they were.
void Form6::MoveChosen(ArchiveDirection direction) {
    const QString& from = state_.RecordsFolder;
    const QString& to =
        direction == ArchiveDirection::Archive ? state_.ArchiveFolder : state_.InProgressFolder;
    const bool keepTexts = direction == ArchiveDirection::Restore;
    const QString opponent = Text1->text();
    if (opponent.isEmpty()) return tell(NoOpponentChosenNotice());
    if (List2->count() > 0) {
        const QString game = Text2->text();
        if (game.isEmpty()) return tell(NoGameChosenNotice());
        if (SameRecordsFolder(from, to)) return tell(SameFolderNotice(direction));
        if (!confirm(MoveGameQuestion(direction, opponent, game))) return;
        Conclude(MoveGame(direction, from, to, opponent, game), keepTexts);
    } else {
        if (SameRecordsFolder(from, to)) return tell(SameFolderNotice(direction));
        if (!confirm(MoveOpponentQuestion(direction, opponent), MsgIcon::Warning)) return;
        Conclude(MoveOpponent(direction, from, to, opponent), keepTexts);
    }
}

} // namespace rupora
