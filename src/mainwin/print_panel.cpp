// The print panel (Picture3(2)): final position, start move and steps as on the review panel, stone
// numbers for the figure, the box that keeps taken stones on the board, the print position, and the
// capture list and the figure of the position shown. Sending the figure to the printer ("印 字") and the
// screen copy ("画面コピー") come with the printer.
//
// Places of the controls, in twips:
//   Command3(0) "最終形"  120, 60; 1275 × 375        Command3(1) "開 始"   1440, 60; 1275 × 375
//   Command3(2) "後 退"   120, 480; 1275 × 375       Command3(3) "前 進"   1440, 480; 1275 × 375
//   Text2 120, 930; 495 × 315, Label6 "手から" 660, 975   Check3 "石数字" 1440, 930; 1275 × 315
//   Check4 "抜石を盤に残す" 120, 1320; 2595 × 315
//   Label8(0) "印字位置" 120, 1710      Command3(7) "PDF" 1440, 1650; 600 × 300   Command3(8) "プリンタ"
//   2085, 1650; 630 × 300 Label8(1) "左" 120, 1995   HScroll1 420, 1980; 1800 × 255   Label9 2280, 1995
//   Label8(2) "上" 120, 2325   HScroll2 420, 2310; 1800 × 255   Label10 2280, 2325
//   Command3(5) "印 字" 120, 2610; 840 × 345   Command3(6) "画面コピー" 1020, 2610; 1000 × 345
//   Command3(4) "操作説明" 2080, 2610; 720 × 345
//   List4 (the capture list) is not shown: it is filled for printing only.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "mainwin/form1.h"
#include "mainwin/panel_controls.h"
#include "platform/across_bar.h"
#include "platform/print_area.h"
#include "platform/print_flow.h"
#include "platform/printer_choice_dialog.h"
#include "platform/twips.h"
#include "review_print/game_figure.h"
#include "sgf/sgf_user_name.h"

namespace rupora {
namespace {

constexpr int kPrintOffsetAtDesign = 20; // millimetres, both bars
inline const QString kPrintHelpFile = QStringLiteral("印刷説明.txt");

QScrollBar* MakeOffsetBar(QWidget* parent, int y) {
    // The arrow keys move the bar the way its arrow buttons do.
    auto* bar = new AcrossBar(parent);
    PlaceTw(bar, 420, y, 1800, 255);
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(kPrintOffsetAtDesign);
    // The change is handled when the user lets go of the bar, not at every step of a drag.
    bar->setTracking(false);
    return bar;
}

} // namespace

void Form1::buildPrintPanel(QWidget* panel) {
    addStepButtons(panel, Command3, &Form1::Command3_Click);
    // "PDF" saves the figure that "印 字" prints as a PDF file; "プリンタ" chooses the printers for A4 pages
    // and for cards. They lie beside "印字位置", in the room between the box above and the bars; the bottom
    // row is full with the designed buttons.
    addPanelButtons(panel,
                    {{5, u"印 字", 120, 2610, 840, 345},
                     {6, u"画面コピー", 1020, 2610, 1000, 345},
                     {7, u"PDF", 1440, 1650, 600, 300},
                     {8, u"プリンタ", 2085, 1650, 630, 300}},
                    Command3, &Form1::Command3_Click);
    Text2 = makeStartField(panel, acceptedStart_[1]);
    connect(Text2, &QLineEdit::textEdited, this, [this] { Text2_Change(); });
    Label6 = MakeLabel(panel, QStringLiteral("手から"), 660, 975, 600, 240);
    // Read whenever a stone is drawn on this screen; no action of its own.
    Check3 = new QCheckBox(QStringLiteral("石数字"), panel);
    PlaceTw(Check3, 1440, 930, 1275, 315);

    Check4 = new QCheckBox(QStringLiteral("抜石を盤に残す"), panel);
    PlaceTw(Check4, 120, 1320, 2595, 315);

    Label8[0] = MakeLabel(panel, QStringLiteral("印字位置"), 120, 1710, 1200, 240);
    Label8[1] = MakeLabel(panel, QStringLiteral("左"), 120, 1995, 240, 240);
    Label8[2] = MakeLabel(panel, QStringLiteral("上"), 120, 2325, 240, 240);
    HScroll1 = MakeOffsetBar(panel, 1980);
    HScroll2 = MakeOffsetBar(panel, 2310);
    Label9 = MakeLabel(panel, QString::number(kPrintOffsetAtDesign), 2280, 1995, 480, 240);
    Label10 = MakeLabel(panel, QString::number(kPrintOffsetAtDesign), 2280, 2325, 480, 240);
    List4 = new QListWidget(panel);
    List4->hide();
    List4->setFocusPolicy(Qt::NoFocus); // never shown

    connect(Check4, &QCheckBox::toggled, this, [this] { Check4_Click(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
}

void Form1::Command3_Click(int Index) {
    if (stepButtonClick(Index, &Form1::Text2_Change, kPrintHelpFile)) return;
    switch (Index) {
    case PrintFigure:
        FillCaptureList();
        PrintOut();
        break;
    case ScreenCopy:
        PrintScreenCopy();
        break;
    case SavePdf:
        FillCaptureList();
        SaveFigureAsPdf();
        break;
    case ChoosePrinter:
        OpenPrinterChoice(platform_, state_.AppFolder, this);
        break;
    default:
        break;
    }
}

namespace {

const QString kPrintTitle = QStringLiteral("印刷");

PrintJob FigureJob(Printer& printer, const GameFigure& figure) {
    return [&printer, figure](const PrintTarget& target) {
        return printer.print(
            PageKind::A4Portrait, [&figure](Surface& page, QSizeF) { DrawGameFigure(page, figure); }, target);
    };
}

} // namespace

void Form1::PrintOut() {
    Label2->clear();
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::A4, kPrintTitle);
    if (!printer) return;
    GameFigure figure = FigureToPrint(*printer);
    if (!figureFitsOrMoved(figure, *printer)) return;
    QString printedOn;
    const PrintOutcome outcome = PrintOrOfferPdf(
        platform_, FigureJob(platform_.printer, figure),
        PdfFileName({chosenOpponent(), chosenGame(), QStringLiteral("%1手").arg(figure.lastStoneNo)}),
        kPrintTitle, *printer, &printedOn);
    if (outcome == PrintOutcome::Printed) Label2->setText(PrintedNote(printedOn));
}

// The PDF is the page the printer for A4 pages prints, its print position counted from that printer's
// printable area as there.
void Form1::SaveFigureAsPdf() {
    const QString chosen = ReadPrinterChoices(state_.AppFolder).choices[PrinterUse::A4];
    GameFigure figure =
        FigureToPrint(platform_.printer.printerNames().contains(chosen) ? PrintTarget::printer(chosen)
                                                                        : PrintTarget::defaultPrinter());
    if (!figureFitsOrMoved(figure, PrintTarget::pdfFile(QStringLiteral("（PDF）")))) return;
    SaveAsPdf(platform_, FigureJob(platform_.printer, figure),
              PdfFileName({chosenOpponent(), chosenGame(), QStringLiteral("%1手").arg(figure.lastStoneNo)}),
              kPrintTitle);
}

// What of the figure falls outside the part of the sheet the printer prints on is told with how far;
// "合わせて印字" moves the print position (the bars, saved as a move by hand is) so that the whole figure
// lies inside, where it can.
bool Form1::figureFitsOrMoved(GameFigure& figure, const PrintTarget& target) {
    const Printer& printer = platform_.printer;
    const QRectF sheet(QPointF(), PageSizeTwips(PageKind::A4Portrait));
    const QRectF area = PrintableOnSheet(printer, PageKind::A4Portrait, target, sheet);
    const std::vector<PagePart> parts = FigureParts(figure);
    const std::vector<PartPast> past = PartsPast(printer, PageKind::A4Portrait, area, parts);
    if (past.empty()) return true;
    const std::optional<GameFigure> moved = FigureMovedInto(figure, printer, area);
    const QString fit = moved ? QStringLiteral("印字位置を、左 %1 を %2 に、上 %3 を %4 にして印字します。")
                                    .arg(figure.offsetLeftMm)
                                    .arg(moved->offsetLeftMm)
                                    .arg(figure.offsetTopMm)
                                    .arg(moved->offsetTopMm)
                              : QString();
    const QString prompt = OutsidePrompt(
        QStringLiteral("棋譜図の次の所"), PrintableWhere(printer, target, QStringLiteral("用紙（Ａ４）")),
        PrintableLimits(area, sheet, QStringLiteral("用紙")), PastLines(past, QStringLiteral("か所")), fit,
        QString(),
        QStringLiteral("印字位置の「左」と「上」を変えてください（抜き石が多いと、下へはみ出すことが"
                       "あります）。"));
    switch (platform_.boxes.show(prompt, kPrintTitle, OutsideButtons(moved.has_value(), false),
                                 MsgIcon::Warning, this)) {
    case MsgAnswer::Fit:
        HScroll1->setValue(moved->offsetLeftMm);
        HScroll2->setValue(moved->offsetTopMm);
        figure = *moved;
        return true;
    case MsgAnswer::Ok:
        return true;
    default:
        return false;
    }
}

void Form1::PrintScreenCopy() {
    Label2->clear();
    const MsgAnswer answer =
        platform_.boxes.show(QStringLiteral("この画面を、Ａ４横向きの用紙に印字しますか？"),
                             QStringLiteral("画面コピー"), MsgButtons::OkPdfCancel, MsgIcon::None, this);
    if (answer == MsgAnswer::Cancel) return;
    // A board drawn empty over the chosen game (after a change of screen) would be copied empty: the
    // copy shows the position at the current move.
    if (gameChosen() && board_->positionHidden()) board_->RedrawCurrentRow();
    const QImage image = grab().toImage();
    const PrintJob job = [this, image](const PrintTarget& target) {
        return platform_.printer.printImage(image, PageKind::A4Landscape, target);
    };
    const QString name = PdfFileName({chosenOpponent(), chosenGame(), QStringLiteral("画面コピー")});
    if (answer == MsgAnswer::Pdf)
        SaveAsPdf(platform_, job, name, kPrintTitle);
    else if (const std::optional<PrintTarget> printer =
                 ChosenPrinter(platform_, state_.AppFolder, PrinterUse::A4, kPrintTitle)) {
        QString printedOn;
        if (PrintOrOfferPdf(platform_, job, name, kPrintTitle, *printer, &printedOn) == PrintOutcome::Printed)
            Label2->setText(PrintedNote(printedOn));
    }
}

void Form1::FillCaptureList() {
    List4->clear();
    for (const CaptureEntry& entry : rupora::FillCaptureList(board_->moves(), board_->currentRow()))
        List4->addItem(CaptureListText(entry));
}

GameFigure Form1::FigureToPrint(const PrintTarget& printer) const {
    GameFigure figure;
    if (const std::optional<QRectF> area =
            platform_.printer.printableArea(PageKind::A4Portrait, printer.printerName))
        figure.printableCorner = area->topLeft();
    figure.gameName = chosenGame();
    if (const auto row = board_->SearchLastStoneRow(board_->currentRow()))
        figure.lastStoneNo = board_->moves()[*row].stoneNo;
    figure.opponent = Label14[1]->text();
    figure.handicap = Label14[2]->text();
    figure.userName = ReadSgfUserName(state_.AppFolder).name;
    figure.board = board_->board();
    figure.colourOffset = board_->moves().colourOffset;
    figure.numberFlags = board_->moves().numberFlags;
    figure.captures = rupora::FillCaptureList(board_->moves(), board_->currentRow());
    figure.offsetLeftMm = HScroll1->value();
    figure.offsetTopMm = HScroll2->value();
    return figure;
}

void Form1::Text2_Change() {
    if (takeStartField(Text2, acceptedStart_[1])) ShowFromMove(Text2);
}

void Form1::Check4_Click() {
    state_.KeepTakenStones = Check4->isChecked() ? 1 : 0;
    settingsSaver_.save();
    Redisplay();
}

void Form1::HScroll1_Change() {
    state_.PrintOffsetLeft = qint16(HScroll1->value());
    Label9->setText(QString::number(HScroll1->value()));
    settingsSaver_.save();
    Redisplay();
}

void Form1::HScroll2_Change() {
    state_.PrintOffsetTop = qint16(HScroll2->value());
    Label10->setText(QString::number(HScroll2->value()));
    settingsSaver_.save();
    Redisplay();
}

} // namespace rupora
