#include "mainwin/print_panel.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "board/main_board.h"
#include "drawing/twips.h"
#include "mainwin/guide_texts.h"
#include "printing/print_area.h"
#include "printing/print_flow.h"
#include "printing/printer_choice_dialog.h"
#include "review_print/game_figure.h"
#include "sgf/sgf_user_name.h"
#include "window_kit/across_bar.h"

namespace rupora::form1 {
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

void PrintPanel::build(QWidget* panel) {
    addStepButtons(panel, Command3);
    // "PDF" saves the figure that "印 字" prints as a PDF file; "プリンタ" chooses the printers for A4 pages
    // and for cards. They lie beside "印字位置", in the room between the box above and the bars; the bottom
    // row is full with the designed buttons.
    addPanelButtons(panel,
                    {{5, u"印 字", 120, 2610, 840, 345},
                     {6, u"画面コピー", 1020, 2610, 1000, 345},
                     {7, u"PDF", 1440, 1650, 600, 300},
                     {8, u"プリンタ", 2085, 1650, 630, 300}},
                    Command3);
    Text2 = makeStartField(panel);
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
    Text2->setAccessibleName(QStringLiteral("何手目から印字"));
    HScroll1->setAccessibleName(QStringLiteral("印字位置 左"));
    HScroll2->setAccessibleName(QStringLiteral("印字位置 上"));
    Label6->setBuddy(Text2);
    Label8[1]->setBuddy(HScroll1);
    Label8[2]->setBuddy(HScroll2);
}

void PrintPanel::Command3_Click(int Index) {
    if (stepButtonClick(Index, kPrintHelpFile)) return;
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
        OpenPrinterChoice(platform_, state_.AppFolder, host_.panelWindow());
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

void PrintPanel::Command3_MouseMove(int Index) {
    if (const std::optional<QString> text = GuideText(GuideControl::PrintButton, Index, state_.ShowGuide))
        host_.showGuide(*text);
}

void PrintPanel::PrintOut() {
    host_.showGuide(QString());
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::A4, kPrintTitle);
    if (!printer) return;
    GameFigure figure = FigureToPrint(*printer);
    if (!figureFitsOrMoved(figure, *printer)) return;
    QString printedOn;
    const PrintOutcome outcome =
        PrintOrOfferPdf(platform_, FigureJob(platform_.printer, figure),
                        PdfFileName({host_.chosenOpponent(), host_.chosenGame(),
                                     QStringLiteral("%1手").arg(figure.lastStoneNo)}),
                        kPrintTitle, *printer, &printedOn);
    if (outcome == PrintOutcome::Printed) host_.showGuide(PrintedNote(printedOn));
}

// The PDF is the page the printer for A4 pages prints, its print position counted from that printer's
// printable area as there.
void PrintPanel::SaveFigureAsPdf() {
    const QString chosen = ReadPrinterChoices(state_.AppFolder).choices[PrinterUse::A4];
    GameFigure figure =
        FigureToPrint(platform_.printer.printerNames().contains(chosen) ? PrintTarget::printer(chosen)
                                                                        : PrintTarget::defaultPrinter());
    if (!figureFitsOrMoved(figure, PrintTarget::pdfFile(QStringLiteral("（PDF）")))) return;
    SaveAsPdf(platform_, FigureJob(platform_.printer, figure),
              PdfFileName({host_.chosenOpponent(), host_.chosenGame(),
                           QStringLiteral("%1手").arg(figure.lastStoneNo)}),
              kPrintTitle);
}

// What of the figure falls outside the part of the sheet the printer prints on is told with how far;
// "合わせて印字" moves the print position (the bars, saved as a move by hand is) so that the whole figure
// lies inside, where it can.
bool PrintPanel::figureFitsOrMoved(GameFigure& figure, const PrintTarget& target) {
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
                                 MsgIcon::Warning, host_.panelWindow())) {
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

void PrintPanel::PrintScreenCopy() {
    host_.showGuide(QString());
    const MsgAnswer answer = platform_.boxes.show(
        QStringLiteral("この画面を、Ａ４横向きの用紙に印字しますか？"), QStringLiteral("画面コピー"),
        MsgButtons::OkPdfCancel, MsgIcon::None, host_.panelWindow());
    if (answer == MsgAnswer::Cancel) return;
    // A board drawn empty over the chosen game (after a change of screen) would be copied empty: the
    // copy shows the position at the current move.
    if (host_.gameChosen() && host_.board().positionHidden()) host_.board().RedrawCurrentRow();
    const QImage image = host_.panelWindow()->grab().toImage();
    const PrintJob job = [this, image](const PrintTarget& target) {
        return platform_.printer.printImage(image, PageKind::A4Landscape, target);
    };
    const QString name =
        PdfFileName({host_.chosenOpponent(), host_.chosenGame(), QStringLiteral("画面コピー")});
    if (answer == MsgAnswer::Pdf)
        SaveAsPdf(platform_, job, name, kPrintTitle);
    else if (const std::optional<PrintTarget> printer =
                 ChosenPrinter(platform_, state_.AppFolder, PrinterUse::A4, kPrintTitle)) {
        QString printedOn;
        if (PrintOrOfferPdf(platform_, job, name, kPrintTitle, *printer, &printedOn) == PrintOutcome::Printed)
            host_.showGuide(PrintedNote(printedOn));
    }
}

void PrintPanel::FillCaptureList() {
    List4->clear();
    const MainBoard& board = host_.board();
    for (const CaptureEntry& entry : rupora::FillCaptureList(board.moves(), board.currentRow()))
        List4->addItem(CaptureListText(entry));
}

GameFigure PrintPanel::FigureToPrint(const PrintTarget& printer) const {
    const MainBoard& board = host_.board();
    GameFigure figure;
    if (const std::optional<QRectF> area =
            platform_.printer.printableArea(PageKind::A4Portrait, printer.printerName))
        figure.printableCorner = area->topLeft();
    figure.gameName = host_.chosenGame();
    if (const auto row = board.SearchLastStoneRow(board.currentRow()))
        figure.lastStoneNo = board.moves()[*row].stoneNo;
    figure.opponent = host_.opponentShown();
    figure.handicap = host_.handicapShown();
    figure.userName = ReadSgfUserName(state_.AppFolder).name;
    figure.board = board.board();
    figure.colourOffset = board.moves().colourOffset;
    figure.numberFlags = board.moves().numberFlags;
    figure.captures = rupora::FillCaptureList(board.moves(), board.currentRow());
    figure.offsetLeftMm = HScroll1->value();
    figure.offsetTopMm = HScroll2->value();
    return figure;
}

void PrintPanel::Text2_Change() {
    if (takeStartField(Text2)) ShowFromMove(Text2);
}

void PrintPanel::clearStartField() {
    Text2->clear();
}

// The box starts unticked and the bars at 20, so a missing settings file is written anew here with the
// values in force. A value a bar cannot take (only in a hand-edited file) leaves the bar as it is and the
// variable as read.
void PrintPanel::takeSettings() {
    if (state_.KeepTakenStones == 1) Check4->setChecked(true);
    if (state_.PrintOffsetLeft >= HScroll1->minimum() && state_.PrintOffsetLeft <= HScroll1->maximum())
        HScroll1->setValue(state_.PrintOffsetLeft);
    if (state_.PrintOffsetTop >= HScroll2->minimum() && state_.PrintOffsetTop <= HScroll2->maximum())
        HScroll2->setValue(state_.PrintOffsetTop);
}

bool PrintPanel::numbersTicked() const {
    return Check3->isChecked();
}

bool PrintPanel::keepTakenStonesTicked() const {
    return Check4->isChecked();
}

void PrintPanel::Check4_Click() {
    state_.KeepTakenStones = Check4->isChecked() ? 1 : 0;
    settingsSaver_.save();
    host_.Redisplay();
}

void PrintPanel::HScroll1_Change() {
    state_.PrintOffsetLeft = qint16(HScroll1->value());
    Label9->setText(QString::number(HScroll1->value()));
    settingsSaver_.save();
    host_.Redisplay();
}

void PrintPanel::HScroll2_Change() {
    state_.PrintOffsetTop = qint16(HScroll2->value());
    Label10->setText(QString::number(HScroll2->value()));
    settingsSaver_.save();
    host_.Redisplay();
}

} // namespace rupora::form1
