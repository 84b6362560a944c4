// Printing the reply: on postcards at the printer chosen for cards (the default printer until one is) (or,
// when it has none and the user agrees, on its own paper), or as a PDF page of a postcard's size, drawn from
// the card's corner either way; then the message is filed, only after a print that really happened.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/print_area.h"
#include "platform/print_flow.h"
#include "platform/printable_area_mark.h"
#include "platform/printer_choice_dialog.h"
#include "reply/form4.h"
#include "reply/form4_look.h"
#include "reply/message_files.h"
#include "reply/reply_card.h"
#include "reply/reply_text.h"

namespace rupora {

using namespace form4;

namespace {

inline const QString kPrintTitle = QStringLiteral("印字実行");

} // namespace

void Form4::Command4_Click() {
    PrintNote->clear();
    LayOutReplyLines();
    std::optional<QStringList> lines = linesToPrint();
    if (!lines) return;
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::Cards, kPrintTitle);
    if (!printer) return;
    const std::optional<PageKind> paper = CardPaper(platform_, kPrintTitle, *printer);
    if (!paper || !fitsOrMadeToFit(*lines, *paper, *printer)) return;
    QString printedOn;
    const PrintOutcome outcome =
        PrintOrOfferPdf(platform_, cardJob(*lines, *paper), pdfName(), kPrintTitle, *printer, &printedOn);
    if (outcome == PrintOutcome::Printed) PrintNote->setText(PrintedNote(printedOn));
    fileWhenDone(outcome, *lines);
}

void Form4::CommandPrinter_Click() {
    connect(OpenPrinterChoice(platform_, state_.AppFolder, this), &QDialog::accepted, this,
            [this] { showPrintableArea(); });
}

void Form4::showPrintableArea() {
    QString printer;
    const std::optional<QRectF> area = CardPrintableArea(platform_, state_.AppFolder, printer);
    PrintableArea->showArea(area, printer);
}

void Form4::CommandPdf_Click() {
    PrintNote->clear();
    LayOutReplyLines();
    std::optional<QStringList> lines = linesToPrint();
    const PrintTarget file = PrintTarget::pdfFile(QStringLiteral("（PDF）"));
    if (lines && fitsOrMadeToFit(*lines, PageKind::Postcard, file))
        fileWhenDone(SaveAsPdf(platform_, cardJob(*lines, PageKind::Postcard), pdfName(), kPrintTitle),
                     *lines);
}

// The page is the card: the text keeps the preview's 3 mm from the card's edge on paper and in a PDF.
PrintJob Form4::cardJob(const QStringList& lines, PageKind paper) {
    return [this, lines, paper](const PrintTarget& target) {
        return platform_.printer.print(
            target.isPdf() ? PageKind::Postcard : paper,
            [&](Surface& page, QSizeF) { drawCard(page, lines); }, target);
    };
}

void Form4::fileWhenDone(PrintOutcome outcome, const QStringList& lines) {
    if (outcome == PrintOutcome::Printed) fileMessage(lines, QStringLiteral("はがきは印字しました"));
    if (outcome == PrintOutcome::SavedAsPdf) fileMessage(lines, QStringLiteral("PDFファイルは保存しました"));
}

std::optional<QStringList> Form4::linesToPrint() {
    QStringList lines = ReplyLines(replyText());
    if (lines.size() > kReplyLineCount) {
        if (!confirm({QStringLiteral("通信文は%1行あります。はがきに印字できるのは%2行までです。\n"
                                     "最初の%2行を印字しますか？")
                          .arg(lines.size())
                          .arg(kReplyLineCount),
                      kPrintTitle}))
            return std::nullopt;
        lines.resize(kReplyLineCount);
    }
    return lines;
}

ReplyCard Form4::cardOf(const QStringList& lines) const {
    return {lines, textFont(), HScroll1->value(), VScroll1->value(), VScroll2->value()};
}

// Every line's ink is measured against the part of the card the printer prints on (the card itself in a
// PDF). What falls outside is named with how far; the user chooses to have it made to fit (moved in, made
// smaller, or with the long lines broken), printed as it is, or nothing printed.
bool Form4::fitsOrMadeToFit(QStringList& lines, PageKind paper, const PrintTarget& target) {
    const Printer& printer = platform_.printer;
    const PageKind kind = target.isPdf() ? PageKind::Postcard : paper;
    const QRectF card(0, 0, kPreviewWidth, kPreviewHeight);
    const QRectF area = PrintableOnSheet(printer, kind, target, card);
    const ReplyCard now = cardOf(lines);
    const std::vector<PartPast> past = PartsPast(printer, kind, area, ReplyParts(now, lineHeight()));
    if (past.empty()) return true;
    const bool tooWide = std::any_of(past.begin(), past.end(), [](const PartPast& p) { return p.right > 0; });
    const std::optional<ReplyCard> smaller = FittedReply(now, printer, kind, area, ReplyFit::Smaller);
    const std::optional<ReplyCard> broken =
        tooWide ? FittedReply(now, printer, kind, area, ReplyFit::Broken) : std::nullopt;
    const std::optional<ReplyCard>& fit = smaller ? smaller : broken;
    const std::optional<ReplyCard> wrap = smaller && broken ? broken : std::nullopt;

    const QString prompt = OutsidePrompt(
        QStringLiteral("次の行"), PrintableWhere(printer, target, QStringLiteral("はがき（100 × 148 ミリ）")),
        PrintableLimits(area, card, QStringLiteral("はがき")), PastLines(past, QStringLiteral("行")),
        fit ? ReplyFitChanges(now, *fit) + QStringLiteral("印字します。") : QString(),
        wrap ? ReplyFitChanges(now, *wrap) + QStringLiteral("印字します。") : QString(),
        QStringLiteral(
            "文字サイズを %1 にしても収まりません。行を短くするか、行間か上スペースを変えてください。")
            .arg(kFontSizeRange.minimum));
    const MsgButtons buttons = OutsideButtons(fit.has_value(), wrap.has_value());
    switch (platform_.boxes.show(prompt, kPrintTitle, buttons, MsgIcon::Warning, this)) {
    case MsgAnswer::Fit:
        lines = apply(*fit);
        return true;
    case MsgAnswer::Wrap:
        lines = apply(*wrap);
        return true;
    case MsgAnswer::Ok:
        return true;
    default:
        return false;
    }
}

// The bars take the card's values (saved and shown as a change by hand is); broken lines replace those of
// the text, through the text's own undo.
QStringList Form4::apply(const ReplyCard& card) {
    VScroll3->setValue(int(card.font.points));
    VScroll1->setValue(card.topMargin);
    HScroll1->setValue(card.leftMargin);
    QStringList all = ReplyLines(replyText());
    const qsizetype printed = std::min<qsizetype>(all.size(), kReplyLineCount);
    if (card.lines != all.mid(0, printed)) {
        all = card.lines + all.mid(printed);
        QTextCursor cursor(Text1->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(all.join(u'\n'));
    }
    LayOutReplyLines();
    return card.lines;
}

// Line i at the left margin and the top margin plus i line heights times the spacing; lines beginning with
// "○" in red. Empty lines print nothing but keep their place.
void Form4::drawCard(Surface& page, const QStringList& lines) {
    DrawReplyCard(page, cardOf(lines), lineHeight());
}

QString Form4::pdfName() const {
    const QString date = platform_.clock.today().toString(QStringLiteral("yyyy-MM-dd"));
    QStringList parts{QStringLiteral("返信"), date};
    if (!opponent_.isEmpty()) parts.prepend(opponent_);
    return PdfFileName(parts);
}

// The message history, the reuse file and the send log, in this order. A step that fails does not stop the
// others; what was not filed is told in one message.
void Form4::fileMessage(const QStringList& lines, const QString& done) {
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString& app = state_.AppFolder;
    QStringList notFiled;
    QString reason;
    const auto note = [&](const SaveResult& r, const QString& what) {
        if (r.ok()) return;
        notFiled << what;
        if (reason.isEmpty()) reason = r.message();
    };
    if (opponent_.isEmpty())
        notFiled << QStringLiteral("通信文の履歴（対局者が選ばれていません）");
    else
        note(FileMessageHistory(app, opponent_, text),
             QStringLiteral("通信文の履歴 ") + QDir::toNativeSeparators(MessageHistoryPath(app, opponent_)));
    note(AddToReuseFile(app, text), kReuseFileName);
    note(AppendSendLog(app, platform_.clock.today(), opponent_), kSendLogFileName);
    if (notFiled.isEmpty()) return;
    tell({done + QStringLiteral("が、次のファイルに記録できませんでした。\n・") +
              notFiled.join(QStringLiteral("\n・")) +
              (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason),
          kPrintTitle});
}

} // namespace rupora
