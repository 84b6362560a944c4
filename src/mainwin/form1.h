#pragma once
// The main window: the board with its number strips, the function menu, the opponent and game lists,
// the information about the chosen game, the three function panels that share one place (recording,
// review, print: classes of their own, RecordingPanel, ReviewPanel and PrintPanel, acting on the window
// through PanelHost) and the guide label.
//
// Controls keep the names of the program's design and are public, as the tests reach them; the panels'
// controls under the same names, bound to the panels'. Positions and sizes are given in twips (see
// twips.h). The window's handlers live in files by part:
//   form1.cpp            start-up, activation, the function menu, the exit
//   form1_layout.cpp     the board area, the menu and lists, the game panel, the guide label
//   board_host.cpp       what the board and the panels ask of the window, LoadRecord and the game header
//   lists.cpp            opponents, games, the records-folder choice
//   conflict_offer.cpp   a sync client's conflict copy of the chosen game
//   board_clicks.cpp     a press on the board
//   new_moves.cpp        "着手記録", saving the new moves
//   changed_record.cpp   saving, erasing and restoring over a record changed on disk
//   corrections.cpp      erasing from a move and "復 元"
//   comments.cpp         the comment box, the phrase lists, the move description
//   guides.cpp           the guide label and the mouse over the game list
#include <QSet>
#include <QSize>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "board/board_host.h"
#include "board/main_board.h"
#include "mainwin/guide_texts.h"
#include "mainwin/panel_controls.h"
#include "mainwin/panel_host.h"
#include "mainwin/print_panel.h"
#include "mainwin/recording_panel.h"
#include "mainwin/review_panel.h"
#include "platform/notice.h"
#include "platform/platform.h"
#include "store/program_state.h"
#include "store/record_change.h"
#include "store/record_file.h"
#include "window_kit/deferred_notice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rupora {
class TypedPointEntry;

class ClickLabel;
class Form2;
class SecondaryWindow;
class Form4;
class Form5;
class Form6;
class GamesOverview;
class PictureBox;

class Form1 : public QWidget, public BoardHost, private PanelHost {
    Q_OBJECT
    // The function panels, made before the names of their controls below are bound to them.
    form1::RecordingPanel recording_;
    form1::ReviewPanel review_;
    form1::PrintPanel print_;

public:
    // `screenPixels` is the size of the screen the window is placed on; without it, the primary
    // screen's. The start-up sequence (Form_Load) runs here; the activation (Form_Activate) runs when the
    // window is shown and whenever another window of the program returns to it.
    Form1(ProgramState& state, Platform& platform, std::optional<QSize> screenPixels = std::nullopt,
          QWidget* parent = nullptr);
    ~Form1() override;

    // --- Names of the indexes of the control arrays: Label1(3) is Label1[MenuRegister] ------------------
    // Label1, the function menu.
    enum MenuEntry : int {
        MenuRecording = 0, // 着手
        MenuReview = 1,    // 検討
        MenuPrint = 2,     // 印刷
        MenuRegister = 3,  // 登録
        MenuReply = 4,     // 返信
        MenuAddress = 5,   // 宛名
        MenuArchive = 6,   // 消去
        MenuExit = 7,      // 終了
    };
    // Command1 (recording panel), Command2 and Command3 (review and print panels).
    using enum form1::RecordingPanel::RecordingButton;
    using enum form1::StepPanel::StepButton;
    // Label3, the prisoner labels of the game panel.
    enum PrisonerLabel : int {
        PrisonersCaption = 12, // ハ  マ
        BlackCaption = 13,     // 黒
        BlackPrisoners = 14,
        WhiteCaption = 15, // 白
        WhitePrisoners = 16,
    };

    // --- Board and its number strips -------------------------------------------------------------
    PictureBox* Picture6 = nullptr; // top number strip
    PictureBox* Picture2 = nullptr; // left number strip
    PictureBox* Picture1 = nullptr; // the board

    // --- Function menu and the lists (Picture4) ---------------------------------------------------
    QWidget* Picture4 = nullptr;
    std::array<ClickLabel*, 8> Label1{}; // 着手 検討 印刷 登録 / 返信 宛名 消去 終了
    QComboBox* Combo1 = nullptr;         // opponents
    QListWidget* List2 = nullptr;        // games of the chosen opponent

    // --- The chosen game (Picture5) ---------------------------------------------------------------
    QWidget* Picture5 = nullptr;
    std::array<QLabel*, 3> Label13{}; // captions 対局名 対局者 手合割
    std::array<QLabel*, 3> Label14{}; // the game's header
    std::array<QLabel*, 17> Label3{}; // 12 to 16: the prisoners (ハ  マ, 黒, count, 白, count)
    QLineEdit* Text3 = nullptr;       // comment of the move
    QComboBox* Combo2 = nullptr;      // phrases that describe the move
    QComboBox* Combo3 = nullptr;      // phrases of the terms file

    // --- Function panels: recording (0), review (1), print (2) ------------------------------------
    std::array<QWidget*, 3> Picture3{};

    // Recording panel (Picture3(0)), recording_panel.h.
    std::array<QPushButton*, 11>& Command1;
    QLabel*& Label15;
    QLabel*& Label4;
    QLabel*& Label11;
    std::array<QLabel*, 4>& Label5;
    QLabel*& Label12;
    QRadioButton*& Option1;
    QRadioButton*& Option2;

    // Review panel (Picture3(1)), review_panel.h.
    std::array<QPushButton*, 5>& Command2;
    QCheckBox*& Check2;
    QLineEdit*& Text1;
    QLabel*& Label7;
    QListWidget*& List3;
    QLabel*& MoveShown;

    // Print panel (Picture3(2)), print_panel.h.
    std::array<QPushButton*, 9>& Command3;
    QCheckBox*& Check3;
    QCheckBox*& Check4;
    QLineEdit*& Text2;
    QLabel*& Label6;
    QScrollBar*& HScroll1;
    QScrollBar*& HScroll2;
    std::array<QLabel*, 3>& Label8;
    QLabel*& Label9;
    QLabel*& Label10;
    QListWidget*& List4;

    // --- Guide label -------------------------------------------------------------------------------
    QLabel* Label2 = nullptr;
    TypedPointEntry* PointEntry = nullptr; // 座標入力, below the guide on the recording screen
    QPushButton* OverviewButton = nullptr; // 対局一覧 (F2), below the board
    QLabel* RecordsFolderSign = nullptr;   // beside it while the archived games are listed

    // --- What the board asks (BoardHost) -----------------------------------------------------------
    ScreenMode screenMode() const override { return screenMode_; }
    bool printItemHighlighted() const override { return highlightedItem_ == MenuPrint; }
    bool gameListHasEntries() const override;
    bool gameChosen() const override;
    bool reviewNumbersTicked() const override;
    bool printNumbersTicked() const override;
    bool keepTakenStonesTicked() const override;
    void setPrisonerLabels(const QString& black, const QString& white) override;
    void setCommentText(const QString& text) override;
    void setCommentEnabled(bool enabled) override;
    void setCountingState(bool countNext) override { recording_.setCountingState(countNext); }
    void positionShown() override;
    void LoadRecord() override;
    MessageBoxes& messageBoxes() override { return platform_.boxes; }
    const QObject* askingWindow() const override { return this; }

    // Whether the screen is more than 600 pixels high; the layout and the edge numbers follow it.
    bool tallScreen() const { return tallScreen_; }
    // The board: the game shown, its replay and drawing.
    MainBoard& board() override { return *board_; }
    const MainBoard& board() const { return *board_; }
    // The names chosen in the lists; empty when nothing is chosen.
    QString chosenOpponent() const override;
    QString chosenGame() const override;
    // The chosen game's record file.
    QString recordFile() const;
    // The registration window, once it has been opened.
    Form2* registrationWindow() const { return form2_; }
    // The reply window, once it has been opened.
    Form4* replyWindow() const { return form4_; }
    // The address window, once it has been opened.
    Form5* addressWindow() const { return form5_; }
    // The delete/archive/restore window, once it has been opened.
    Form6* archiveWindow() const { return form6_; }
    // The games overview, once it has been opened (F2).
    GamesOverview* overviewWindow() const { return overview_; }
    // Opens the games overview "対局一覧" (the key F2), made at its first showing and kept.
    void ShowGamesOverview();
    // Chooses a game in progress as a click in the lists would: the records folder of the games in
    // progress, the opponent, then the game. Names that the lists do not hold choose nothing more.
    void ChooseGame(const QString& opponent, const QString& game);

    // --- Start-up, activation, menu, guide (form1.cpp, guides.cpp) ---------------------------------
    void Form_Load();
    void Form_Activate();
    void Label1_Click(int Index);
    void Label1_MouseMove(int Index);
    void List2_MouseMove();

    // --- Lists (lists.cpp) -------------------------------------------------------------------------
    void ListOpponents();
    void ListGames();
    void ClearGameTexts();
    void Option1_Click() override;
    void Option2_Click() override;
    void Combo1_Click();
    void List2_Click();

    // --- Conflict copies of the chosen game (conflict_offer.cpp) ---------------------------------
    // A sync client's copy of the chosen game's record not offered yet in this run is told, with the
    // offer to compare the two in the window "同期の競合" (sync_conflicts/conflict_window.h).
    void OfferConflictComparison();
    // The lists filled again and `game` chosen in them, as a click would (nothing when it is gone).
    void ChooseListedGame(const QString& game);
    QSet<QString> conflictsOffered_; // the copies offered in this run, by path

    // --- Board clicks and saving (board_clicks.cpp, new_moves.cpp) ------------------------------
    // A mouse button pressed on the board: 1 left, 2 right; X and Y in twips on Picture1.
    void Picture1_MouseDown(int Button, double X, double Y);
    // Picture1_MouseDown from the mouse, the keyboard cursor or 座標入力, and what it did said for a
    // screen reader (spoken_entries.cpp).
    void pressBoard(int Button, double X, double Y);
    void PlaceOrRemoveStone(int column, int row);
    bool offerHandicapStones();
    QSet<QString> handicapOfferedFor_; // records whose handicap stones were offered in this run
    // "着手記録"; whether the new entries were written (false also when there was nothing to write because
    // the entries were tried on the review screen).
    bool SaveNewMoves() override;
    bool WriteNewEntries(const MoveTable& table, int last, bool overPartialRead, RecordSeen& seen);
    // 着手記録 on a record that gained whole entries elsewhere since it was read (changed_record.cpp).
    bool SaveAfterAddedEntries(const RecordChange& change, bool overPartialRead);
    // How the record changed since it was shown, for the erase and the restore: nothing when it holds
    // `seen`; else the notice to tell, made by `notice` from the number and words of entries added.
    std::optional<Notice> ChangedRecordNotice(const QByteArray& seen, Notice (*notice)(int, const QString&));

    // --- Entries not yet saved (unsaved_entries.cpp) ----------------------------------------------
    // Whether the chosen game has entries on the board that "着手記録" would write and has not (see
    // unsaved_entries.cpp for what counts).
    bool HasUnsavedEntries() const;
    // What would drop the entries; the question names it (panel_host.h).
    using UnsavedRoad = rupora::UnsavedRoad;
    // Before `road` drops unsaved entries the user is asked: "着手記録する" saves them as that button
    // does and goes on (a save refused or failed stays), "記録しない" goes on without them, "キャンセル"
    // stays. Without such entries it goes on at once. Whether the road may go on.
    bool SettleUnsavedEntries(UnsavedRoad road) override;

    // --- Corrections (corrections.cpp) -----------------------------------------------------------
    // "指定以降": erase mode on, or off again (RecordingPanel::ReviseLabelDisp).
    void ReviseLabelDisp() { recording_.ReviseLabelDisp(); }
    void EraseFromMove(int column, int row);
    void RestoreRecord() override;
    void RestoreFromGameBackup();
    void KeepGameBackup(const QByteArray& before, const QByteArray& written);
    // Whether the chosen game has a backup of its last change that "復 元" can put back.
    bool HasGameBackup() const;

    // --- Comments (comments.cpp) -------------------------------------------------------------------
    void Text3_Change();
    void Text3_LostFocus();
    void Combo2_Click(int index);
    void Combo3_Click(int index);
    // The UI half of DescribeMove: the phrases into Combo2, the first into the comment box.
    void ShowMoveDescription(const QStringList& phrases);

    // --- Review and print panels -----------------------------------------------------------------
    form1::RecordingPanel& recordingPanel() { return recording_; }
    form1::ReviewPanel& reviewPanel() { return review_; }
    form1::PrintPanel& printPanel() { return print_; }
    // Prints the game figure of the print panel's position (PrintPanel::PrintOut).
    void PrintOut() { print_.PrintOut(); }

    // --- The board (board_host.cpp) ----------------------------------------------------------------
    // Clears the board picture to the colour of the screen shown and draws the empty board.
    void DrawEmptyBoard();
    // Draws the number strips, shows or hides them and sets the caption.
    void ShowEdgeNumbers();
    // Reads the chosen game again and shows its last saved position.
    void Redisplay() override;
    void ShowGameHeader();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoardArea();
    void buildMenuPanel();
    void buildGamePanel();
    void buildFunctionPanels();
    void buildGuideLabel();
    bool guideEvent(QObject* watched);

    // --- What the panels ask (PanelHost) ------------------------------------------------------------
    QWidget* panelWindow() override { return this; }
    PictureBox& boardPicture() override { return *Picture1; }
    QString opponentShown() const override;
    QString handicapShown() const override;
    void showGuide(const QString& text) override;
    void tellAfterTyping(const Notice& notice) override { typingNotice_.post(notice); }

    // The records-folder choice drawn as RecordsFolder says.
    void ShowRecordsFolderChoice();
    // The comment box written by the program (not typed): no character check, the row takes it.
    void writeComment(const QString& text);
    // The comment box's text into the current row's comment, where the row takes it.
    void storeComment();
    // Whether `text` fits the comment field; when it does not, the user is told.
    bool commentFits(const QString& text);
    // Opens a file of the program folder in the text editor.
    void openInEditor(const QString& name);

    // "終了してよろしいですか？" with OK and Cancel, or, while there are unsaved entries, the question about
    // them (SettleUnsavedEntries); whether the program may end.
    bool ConfirmExit();
    // All windows close and the program ends; nothing more runs.
    void EndProgram();
    void tell(const Notice& notice);
    bool ask(const Notice& notice, MsgButtons buttons = MsgButtons::OkCancel);
    // "対局を選択してください。"
    void tellNoGameChosen();

    ProgramState& state_;
    Platform& platform_;
    std::unique_ptr<MainBoard> board_;
    QRect screen_; // pixels
    bool tallScreen_ = true;
    ScreenMode screenMode_ = ScreenMode::Recording;
    int highlightedItem_ = 0; // the highlighted one of the menu items 0 to 2
    bool ending_ = false;

    int rememberedOpponent_ = 0; // the opponent last chosen in Combo1
    RecordReadResult lastRead_;  // how the chosen game's record was last read
    RecordSeen restorable_;      // what the last save or erase wrote: "復 元" restores only over it
    // What the last save or erase of the chosen game wrote into the backup copy: "復 元" puts back only
    // that (the data folder may be synced with another computer's backup copy).
    std::optional<QByteArray> backupCopyWritten_;
    bool writingComment_ = false; // the program, not the user, is writing the comment box
    QString acceptedComment_;     // the comment box's text before the user's last change
    int acceptedCursor_ = 0;      // and its cursor
    // Refusals of what was typed, told after the typing event has returned.
    DeferredNotice typingNotice_{this, [this](const Notice& n) { tell(n); }};
    bool gamePressChose_ = false; // the last mouse press on List2 already chose its game
    int gameRow_ = -1;            // the row of List2 whose game the board holds; -1 for none
    bool variationTried_ = false; // the move table holds entries tried on the review screen
    Form2* form2_ = nullptr;
    Form4* form4_ = nullptr;
    Form5* form5_ = nullptr;
    // The windows opened over this one (other_windows.cpp), made at their first showing and kept; the
    // reply and address windows each open the other.
    void Bring(SecondaryWindow* window);
    void showRegistrationWindow();
    void showArchiveWindow();
    void showReplyWindow();
    void showAddressWindow();
    Form6* form6_ = nullptr;
    GamesOverview* overview_ = nullptr;
};

} // namespace rupora
