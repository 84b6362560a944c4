// Printing the reply: on postcards at the printer chosen for cards (the default printer until one is) (or,
// when it has none and the user agrees, on its own paper), or as a PDF page of a postcard's size, drawn from
// the card's corner either way; then the message is filed, only after a print that really happened.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>

#include "platform/print_flow.h"
#include "platform/printer_choice_dialog.h"
#include "reply/form4.h"
#include "reply/form4_look.h"
#include "reply/message_files.h"
#include "reply/reply_text.h"

namespace rupora {

using namespace form4;

namespace {

inline const QString kPrintTitle = QStringLiteral("印字実行");

} // namespace

void Form4::Command4_Click() {
    LayOutReplyLines();
    const std::optional<QStringList> lines = linesToPrint();
    if (!lines) return;
    const std::optional<PrintTarget> printer =
        ChosenPrinter(platform_, state_.AppFolder, PrinterUse::Cards, kPrintTitle);
    if (!printer) return;
    if (const std::optional<PageKind> paper = CardPaper(platform_, kPrintTitle, *printer))
        fileWhenDone(PrintOrOfferPdf(platform_, cardJob(*lines, *paper), pdfName(), kPrintTitle, *printer),
                     *lines);
}

void Form4::CommandPrinter_Click() {
    OpenPrinterChoice(platform_, state_.AppFolder, this);
}

void Form4::CommandPdf_Click() {
    LayOutReplyLines();
    if (const std::optional<QStringList> lines = linesToPrint())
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
    if (!linesFitOrAccepted(lines)) return std::nullopt;
    return lines;
}

// A line that runs past the card's right edge is cut off on the card: the user is asked first, as the
// address side asks of its lines.
bool Form4::linesFitOrAccepted(const QStringList& lines) {
    const SurfaceFont font = textFont();
    const double left = kCardInset + HScroll1->value() * kTwipsPerMillimetre;
    QStringList over;
    for (int i = 0; i < lines.size(); ++i) {
        const double end = left + platform_.printer.textWidth(lines[i], font);
        if (!lines[i].isEmpty() && end > kPreviewWidth - kCardBorder)
            over << PastEdgeLine(i + 1, lines[i], end);
    }
    return printPastEdgeAccepted(over, QStringLiteral("はがき（幅 100 ミリ）の右端"),
                                 QStringLiteral("行を分けるか、文字サイズか左スペースを変えてください"));
}

// Line i at the left margin and the top margin plus i line heights times the spacing; lines beginning with
// "○" in red. Empty lines print nothing but keep their place.
void Form4::drawCard(Surface& page, const QStringList& lines) {
    const SurfaceFont font = textFont();
    const double left = kCardInset + HScroll1->value() * kTwipsPerMillimetre;
    const double top = kCardInset + VScroll1->value() * kTwipsPerMillimetre;
    const double step = lineHeight() * VScroll2->value() / 10.0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        page.text(left, top + i * step, lines[i], font, lines[i].startsWith(u'○') ? kWhiteLine : kBlack);
    }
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
