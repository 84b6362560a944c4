/*
 * Finds which parts of a page reach past what can be printed, and words that for the user.
 * PartsPast measures each part's ink against the area from PrintableOnSheet, PastLines turns the
 * excess into Japanese lines, and OutsidePrompt and OutsideButtons make the question and its
 * buttons. Lengths stay in twips until MmText writes them; nothing here shows a box or prints.
 */
#include "platform/print_area.h"

#include <cmath>

namespace rupora {
namespace {

constexpr double kTwipsPerMillimetre = 56.7;
// Less than this past the area (0.05 mm) is no cut anyone could see.
constexpr double kUnseen = 2.8;

} // namespace

QRectF PrintableOnSheet(const Printer& printer, PageKind kind, const PrintTarget& target,
                        const QRectF& page) {
    // A PDF has no unprintable margins. Without the printer the page counts as printable too, so
    // its absence alone yields no cut.
    if (target.isPdf()) return page;
    const std::optional<QRectF> area = printer.printableArea(kind, target.printerName);
    return area ? area->intersected(page) : page;
}

std::vector<PartPast> PartsPast(const Printer& printer, PageKind kind, const QRectF& area,
                                const std::vector<PagePart>& parts) {
    std::vector<PageDrawing> drawings;
    for (const PagePart& part : parts)
        drawings.push_back(part.draw);
    const std::vector<std::optional<QRectF>> inks = printer.inkBoxes(kind, drawings);
    std::vector<PartPast> past;
    for (size_t i = 0; i < parts.size() && i < inks.size(); ++i) {
        if (!inks[i]) continue;
        const QRectF& ink = *inks[i];
        // The excess on each side, zero where the ink stays inside: ink from 183.3 with the area's
        // left at 240 gives 56.7, one millimetre. The index is the place in `parts`, whatever
        // parts without ink were skipped.
        const PartPast p{parts[i].name,
                         int(i),
                         std::max(0.0, area.left() - ink.left()),
                         std::max(0.0, area.top() - ink.top()),
                         std::max(0.0, ink.right() - area.right()),
                         std::max(0.0, ink.bottom() - area.bottom())};
        // One side over the limit is enough; smaller excesses stay in the record, so PastLines
        // tests each side again.
        if (std::max({p.left, p.top, p.right, p.bottom}) > kUnseen) past.push_back(p);
    }
    return past;
}

QString MmText(double twips) {
    return QString::number(twips / kTwipsPerMillimetre, 'f', 1);
}

QStringList PastLines(const std::vector<PartPast>& past, const QRectF& area, const QRectF& page,
                      const QString& paper) {
    struct Side {
        double PartPast::*by;
        const char16_t *way, *edge;
        double margin;
    };
    const Side sides[] = {
        {&PartPast::top, u"上", u"上端", area.top() - page.top()},
        {&PartPast::bottom, u"下", u"下端", page.bottom() - area.bottom()},
        {&PartPast::left, u"左", u"左端", area.left() - page.left()},
        {&PartPast::right, u"右", u"右端", page.right() - area.right()},
    };
    QStringList lines;
    for (const PartPast& p : past) {
        QStringList said;
        for (const Side& side : sides) {
            const double by = p.*(side.by);
            if (by <= kUnseen) continue;
            const QString edge = paper + u'の' + QString::fromUtf16(side.edge);
            // With a margin the text says how far inside the edge printing starts: 240 twips give
            // 4.2. Without one the ink has left the page itself, and 0.0 would tell nothing.
            said << QStringLiteral("%1へ %2 ミリはみ出します（%3）")
                        .arg(QString::fromUtf16(side.way), MmText(by),
                             side.margin > kUnseen ? QStringLiteral("印字できるのは、%1から %2 ミリ内側まで")
                                                         .arg(edge, MmText(side.margin))
                                                   : edge + QStringLiteral("の外"));
        }
        lines << QStringLiteral("・%1：%2").arg(p.name, said.join(QStringLiteral("、")));
    }
    return lines;
}

QString PrintableWhere(const Printer& printer, const PrintTarget& target, const QString& paper) {
    if (target.isPdf()) return paper;
    return QStringLiteral("プリンタ「%1」の印字できる範囲")
        .arg(target.printerName.isEmpty() ? printer.defaultPrinterName() : target.printerName);
}

QString OutsidePrompt(const QString& where, const QStringList& past, const QString& fit, const QString& wrap,
                      const QString& otherwise) {
    QString prompt = QStringLiteral("次の行は、%1に収まらず、端が切れて印字されます。\n%2\n\n")
                         .arg(where, past.join(u'\n'));
    if (!fit.isEmpty()) prompt += QStringLiteral("「合わせて印字」：%1\n").arg(fit);
    if (!wrap.isEmpty()) prompt += QStringLiteral("「行を分けて印字」：%1\n").arg(wrap);
    // Without a fit there is no "as is" button to explain: the text ends in a question for OK or
    // Cancel, and only here is `otherwise` used.
    if (fit.isEmpty()) return prompt + otherwise + QStringLiteral("\nこのまま印字しますか？");
    return prompt + QStringLiteral("「このまま印字」：端が切れるままに印字します。");
}

// The flags have to agree with the texts given to OutsidePrompt, which names the buttons by their
// captions.
MsgButtons OutsideButtons(bool fit, bool wrap) {
    return fit && wrap ? MsgButtons::FitWrapAsIsCancel
           : fit       ? MsgButtons::FitAsIsCancel
                       : MsgButtons::OkCancel;
}

} // namespace rupora
