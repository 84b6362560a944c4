/*
 * Lays out the recording panel and passes its buttons on. build() must run before the methods that
 * touch the controls, because their pointers are null until then. Command1_Click lets the host
 * redisplay, save and restore, while counting, the results log and the text files are started from
 * the panel itself. Label4 is more than a prompt: whether it is hidden is where erase mode is
 * kept, and ReviseLabelDisp, eraseModeOn and endEraseMode all work on that.
 */
#include "mainwin/recording_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/twips.h"
#include "mainwin/guide_texts.h"
#include "mainwin/territory_count.h"
#include "window_kit/widget_look.h"

namespace rupora::form1 {

namespace {

inline const QString kRecordingHelpFile = QStringLiteral("着手説明.txt");
inline const QString kTermsFile = QStringLiteral("用語.txt");

const QColor kChosenFolder(0, 0, 128);
const QColor kOtherFolder(224, 224, 224);

} // namespace

RecordingPanel::RecordingPanel(PanelHost& host, ProgramState& state, Platform& platform)
    : FunctionPanel(host, state, platform) {}

// Defined here and not in the header, because destroying the unique_ptr needs the full
// TerritoryCounter, which the header only declares.
RecordingPanel::~RecordingPanel() = default;

void RecordingPanel::build(QWidget* panel) {
    // Each entry gives the Command1 index, the caption, then left, top, width and height in twips.
    // Indices 2 and 8 have no button, so nothing may use those two pointers.
    addPanelButtons(panel,
                    {{0, u"再表示", 120, 60, 1275, 375},
                     {1, u"着手記録", 1440, 60, 1275, 375},
                     {3, u"一手", 120, 1170, 840, 375},
                     {4, u"指定以降", 998, 1170, 840, 375},
                     {5, u"復 元", 1875, 1170, 840, 375},
                     {6, u"終局後計算", 120, 1620, 1275, 375},
                     {9, u"対戦記録", 1440, 1620, 1275, 375},
                     {7, u"操作説明", 120, 2610, 1275, 345},
                     {10, u"用語編集", 1440, 2610, 1275, 345}},
                    Command1);
    Command1[Restore]->setEnabled(false); // nothing to restore yet

    Option1 = new QRadioButton(QStringLiteral("対局中棋譜"), panel);
    PlaceTw(Option1, 120, 495, 1275, 315);
    Option2 = new QRadioButton(QStringLiteral("退避後棋譜"), panel);
    PlaceTw(Option2, 1440, 495, 1275, 315);
    // setChecked() does not emit clicked, so showRecordsFolder() can set the options without
    // calling back into the host.
    connect(Option1, &QRadioButton::clicked, this, [this] { host_.Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { host_.Option2_Click(); });
    showRecordsFolder(state_.archiveInUse());

    Label15 = MakeLabel(panel, QStringLiteral("記録済み棋譜データの変更"), 120, 900, 2595, 255);
    Label15->setAlignment(Qt::AlignCenter);
    // The erase prompt lies over the heading, in yellow, while erase mode is on.
    Label4 = MakeLabel(panel, QStringLiteral("指定の着手以降を抹消する"), 120, 900, 2595, 255);
    Label4->setAlignment(Qt::AlignCenter);
    SetColours(Label4, QColor(255, 255, 0), Qt::black);
    Label4->hide();
    Label11 = MakeLabel(panel, QStringLiteral("指定の一手を抹消する"), 120, 900, 2595, 255);
    Label11->setAlignment(Qt::AlignCenter);
    Label11->hide();

    Label5[0] = MakeLabel(panel, QStringLiteral("黒"), 120, 2055, 240, 255);
    Label5[1] = MakeLabel(panel, QString(), 360, 2055, 1035, 255);
    Label5[2] = MakeLabel(panel, QStringLiteral("白"), 1440, 2055, 240, 255);
    Label5[3] = MakeLabel(panel, QString(), 1680, 2055, 1035, 255);
    Label12 = MakeLabel(panel, QString(), 120, 2310, 2595, 255);
}

void RecordingPanel::Command1_Click(int Index) {
    // Buttons 0 to 6 need a chosen game; 7, 9 and 10 do not. Without a game, "復 元" (5) stops here,
    // while "操作説明" (7) still opens its file.
    if (!host_.gameChosen() && Index <= CountGame) {
        tellNoGameChosen();
        return;
    }
    switch (Index) {
    case ShowAgain:
        // Redisplay runs only when SettleUnsavedEntries returns true; otherwise the panel leaves
        // the board alone.
        if (host_.SettleUnsavedEntries(UnsavedRoad::ShowAgain)) host_.Redisplay();
        break;
    case SaveMoves:
        host_.SaveNewMoves();
        break;
    case OneMove:
        break; // "一手": no correction of a single move; the button does nothing
    case EraseFrom:
        ReviseLabelDisp();
        break;
    case Restore:
        host_.RestoreRecord();
        break;
    case CountGame:
        CountTerritory(kCountReach);
        break;
    case RecordingHelp:
        openInEditor(kRecordingHelpFile);
        break;
    case ResultsLog:
        AppendResultLog();
        break;
    case EditTerms:
        openInEditor(kTermsFile);
        break;
    default:
        break;
    }
}

void RecordingPanel::Command1_MouseMove(int Index) {
    if (const std::optional<QString> text =
            GuideText(GuideControl::RecordingButton, Index, state_.ShowGuide, state_.InProgressFolder))
        host_.showGuide(*text);
}

void RecordingPanel::ReviseLabelDisp() {
    Label4->setHidden(!Label4->isHidden());
}

bool RecordingPanel::eraseModeOn() const {
    // isHidden() tells only of the label's own state. isVisible() would also be false while the
    // panel around it is hidden, and erase mode would seem to have ended.
    return !Label4->isHidden();
}

void RecordingPanel::endEraseMode() {
    Label4->hide();
}

void RecordingPanel::setRestoreEnabled(bool enabled) {
    Command1[Restore]->setEnabled(enabled);
}

void RecordingPanel::clearCount() {
    Label5[1]->clear();
    Label5[3]->clear();
    Label12->clear();
}

void RecordingPanel::showRecordsFolder(bool archive) {
    QRadioButton* chosen = archive ? Option2 : Option1;
    QRadioButton* other = archive ? Option1 : Option2;
    // Radio buttons in one parent exclude each other, so this unchecks the other one. The colours
    // do not follow by themselves and are set for both.
    chosen->setChecked(true);
    SetOptionColours(chosen, kChosenFolder, Qt::white);
    SetOptionColours(other, kOtherFolder, Qt::black);
}

} // namespace rupora::form1
