/*
 * Finds the parts of a page whose ink runs past what the printer can reach, and words the question
 * put to the user about them. PrintableOnSheet gives the area, PartsPast measures the ink against
 * it, and PastLines and PrintableLimits turn the result into text that OutsidePrompt joins.
 * Lengths stay in twips until MmText writes them as millimetres. Measuring and wording share the
 * threshold kUnseen, so a part that PartsPast reports has at least one side to name.
 */
#include "printing/print_area.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rupora {
namespace {

// 1440 twips to the inch over 25.4 mm is about 56.69; with the rounded value, 567 twips read as
// "10.0".
constexpr double kTwipsPerMillimetre = 56.7;
// Less than this past the area (0.05 mm) is no cut anyone could see.
constexpr double kUnseen = 2.8;
// A question names this many parts at most, the others counted.
constexpr int kMostPartsNamed = 10;

} // namespace

QRectF PrintableOnSheet(const Printer& printer, PageKind kind, const PrintTarget& target,
                        const QRectF& page) {
    // A PDF has no unprintable edge, so the whole page counts.
    if (target.isPdf()) return page;
    const std::optional<QRectF> area = printer.printableArea(kind, target.printerName);
    // When the printer's area is not known the whole page is taken as printable; a known area is
    // cut to the page.
    return area ? area->intersected(page) : page;
}

std::vector<PartPast> PartsPast(const Printer& printer, PageKind kind, const QRectF& area,
                                const std::vector<PagePart>& parts) {
    std::vector<PageDrawing> drawings;
    for (const PagePart& part : parts)
        drawings.push_back(part.draw);
    const std::vector<std::optional<QRectF>> inks = printer.inkBoxes(kind, drawings);
    std::vector<PartPast> past;
    // Boxes are matched to parts by position, so the drawings must keep the order of the parts.
    for (size_t i = 0; i < parts.size() && i < inks.size(); ++i) {
        if (!inks[i]) continue;
        const QRectF& ink = *inks[i];
        // The overrun on each side, 0 where the ink stays inside: with the area's left at 300 and
        // the ink's at 250, left is 50 twips, told as 0.9 mm.
        const PartPast p{parts[i].name,
                         int(i),
                         std::max(0.0, area.left() - ink.left()),
                         std::max(0.0, area.top() - ink.top()),
                         std::max(0.0, ink.right() - area.right()),
                         std::max(0.0, ink.bottom() - area.bottom())};
        if (std::max({p.left, p.top, p.right, p.bottom}) > kUnseen) past.push_back(p);
    }
    return past;
}

QString MmText(double twips) {
    return QString::number(twips / kTwipsPerMillimetre, 'f', 1);
}

QStringList PastLines(const std::vector<PartPast>& past, const QString& others) {
    struct Side {
        // A pointer to member lets one loop read all four distances; the table's order is the
        // order in which a line names them.
        double PartPast::*by;
        const char16_t* way;
    };
    const Side sides[] = {{&PartPast::top, u"上"},
                          {&PartPast::bottom, u"下"},
                          {&PartPast::left, u"左"},
                          {&PartPast::right, u"右"}};
    const auto farthest = [](const PartPast& p) { return std::max({p.left, p.top, p.right, p.bottom}); };
    // The parts that run farthest are named, in the page's order; the others counted.
    std::vector<const PartPast*> named;
    for (const PartPast& p : past)
        named.push_back(&p);
    // Stable, so that of parts running equally far the earlier ones in the list are named first.
    // Only pointers are sorted; the caller's list keeps its order.
    std::stable_sort(named.begin(), named.end(),
                     [&](const PartPast* a, const PartPast* b) { return farthest(*a) > farthest(*b); });
    double rest = 0;
    // The largest overrun among the parts left out has to be found before the list is cut. With 12
    // parts, 10 are named and the last line counts 2, with this as their limit.
    for (size_t i = kMostPartsNamed; i < named.size(); ++i)
        rest = std::max(rest, farthest(*named[i]));
    if (named.size() > size_t(kMostPartsNamed)) named.resize(kMostPartsNamed);
    std::sort(named.begin(), named.end(),
              [](const PartPast* a, const PartPast* b) { return a->index < b->index; });
    QStringList lines;
    for (const PartPast* p : named) {
        QStringList said;
        // A named part may pass on one side and be within the threshold on another; only the
        // visible sides are told.
        for (const Side& side : sides)
            if (const double by = (*p).*(side.by); by > kUnseen)
                said << QStringLiteral("%1へ %2 ミリ").arg(QString::fromUtf16(side.way), MmText(by));
        // Both values go in through one arg call, so a "%2" inside a part's name is not taken for
        // a place to fill.
        lines << QStringLiteral("・%1：%2").arg(p->name, said.join(QStringLiteral("、")));
    }
    if (past.size() > size_t(kMostPartsNamed))
        lines << QStringLiteral("・ほかに %1 %2（どれも %3 ミリまで）")
                     .arg(past.size() - kMostPartsNamed)
                     .arg(others, MmText(rest));
    return lines;
}

QString PrintableLimits(const QRectF& area, const QRectF& page, const QString& paper) {
    const double margins[] = {area.top() - page.top(), page.bottom() - area.bottom(),
                              area.left() - page.left(), page.right() - area.right()};
    // No visible margin gives an empty text, which OutsidePrompt takes as a reason to leave the
    // line out.
    if (std::all_of(std::begin(margins), std::end(margins), [](double m) { return m <= kUnseen; })) return {};
    // An area reaching beyond the page gives a negative margin, written as 0.0.
    return QStringLiteral("このプリンタは、%1の端から上 %2、下 %3、左 %4、右 %5 ミリの所には印字できません。")
        .arg(paper, MmText(std::max(0.0, margins[0])), MmText(std::max(0.0, margins[1])),
             MmText(std::max(0.0, margins[2])), MmText(std::max(0.0, margins[3])));
}

QString PrintableWhere(const Printer& printer, const PrintTarget& target, const QString& paper) {
    if (target.isPdf()) return paper;
    // An empty printer name stands for the default printer, whose name is shown instead.
    return QStringLiteral("プリンタ「%1」の印字できる範囲")
        .arg(target.printerName.isEmpty() ? printer.defaultPrinterName() : target.printerName);
}

QString OutsidePrompt(const QString& subject, const QString& where, const QString& limits,
                      const QStringList& past, const QString& fit, const QString& wrap,
                      const QString& otherwise) {
    QString prompt = QStringLiteral("%1は、%2からはみ出し、端が切れて印字されます。%3\n%4\n\n")
                         .arg(subject, where, limits.isEmpty() ? QString() : QStringLiteral("\n") + limits,
                              past.join(u'\n'));
    if (!fit.isEmpty()) prompt += QStringLiteral("「合わせて印字」：%1\n").arg(fit);
    if (!wrap.isEmpty()) prompt += QStringLiteral("「行を分けて印字」：%1\n").arg(wrap);
    // Without a fitting choice the text ends in a question that OK or Cancel answers; otherwise it
    // explains each button by its label.
    if (fit.isEmpty()) return prompt + otherwise + QStringLiteral("\nこのまま印字しますか？");
    return prompt + QStringLiteral("「このまま印字」：端が切れるままに印字します。");
}

// The buttons have to match the choices OutsidePrompt describes. Without `fit`, `wrap` makes no
// difference here.
MsgButtons OutsideButtons(bool fit, bool wrap) {
    return fit && wrap ? MsgButtons::FitWrapAsIsCancel
           : fit       ? MsgButtons::FitAsIsCancel
                       : MsgButtons::OkCancel;
}

} // namespace rupora
