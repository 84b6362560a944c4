/*
 * Places the lines of a reply on the card in twips, draws them, and searches for a card that fits
 * the printable area. Drawing and measuring share ReplyLineLeft and ReplyLineTop, so a line is
 * measured where it will be drawn. FittedReply changes copies of the card, turns each into parts
 * and lets PartsPast report the ones that stick out; ReplyFitChanges then words the difference
 * between two cards.
 */
#include "reply/reply_card.h"

#include <cmath>

#include "reply/reply_text.h"
#include "reply/reply_values.h"

namespace rupora {
namespace {

constexpr double kTwipsPerMillimetre = 56.7;
constexpr Colour kUsersLine = kRed; // lines beginning with "○"

// Whole millimetres that cover `twips`.
int MillimetresOver(double twips) {
    // The 1e-6 keeps rounding noise from adding a millimetre: 56.7 twips give 1, 60 give 2.
    return int(std::ceil(twips / kTwipsPerMillimetre - 1e-6));
}

bool Fits(const std::vector<PartPast>& past) {
    return past.empty();
}

} // namespace

double ReplyLineLeft(const ReplyCard& card) {
    return kReplyCardInset + card.leftMargin * kTwipsPerMillimetre;
}

double ReplyLineTop(const ReplyCard& card, int i, double lineHeight) {
    return kReplyCardInset + card.topMargin * kTwipsPerMillimetre + i * lineHeight * card.lineSpacing / 10.0;
}

void DrawReplyCard(Surface& page, const ReplyCard& card, double lineHeight) {
    for (int i = 0; i < card.lines.size(); ++i) {
        const QString& line = card.lines[i];
        if (line.isEmpty()) continue;
        page.text(ReplyLineLeft(card), ReplyLineTop(card, i, lineHeight), line, card.font,
                  line.startsWith(u'○') ? kUsersLine : kBlack);
    }
}

std::vector<PagePart> ReplyParts(const ReplyCard& card, double lineHeight) {
    std::vector<PagePart> parts;
    for (int i = 0; i < card.lines.size(); ++i) {
        const QString line = card.lines[i];
        // A blank line has no ink to measure, but i still counts it, so later lines keep their
        // number and place.
        if (line.trimmed().isEmpty()) continue;
        const double left = ReplyLineLeft(card), top = ReplyLineTop(card, i, lineHeight);
        const SurfaceFont font = card.font;
        parts.push_back({QStringLiteral("%1行目「%2」").arg(i + 1).arg(line),
                         [=](Surface& page, QSizeF) { page.text(left, top, line, font, kBlack); }});
    }
    return parts;
}

std::optional<ReplyCard> FittedReply(const ReplyCard& card, const Printer& printer, PageKind kind,
                                     const QRectF& area, ReplyFit how) {
    const auto past = [&](const ReplyCard& c) {
        return PartsPast(printer, kind, area, ReplyParts(c, printer.lineHeight(c.font)));
    };
    // In from the top and left, by whole millimetres as the bars set them.
    ReplyCard moved = card;
    double top = 0, left = 0;
    for (const PartPast& p : past(card)) {
        top = std::max(top, p.top);
        left = std::max(left, p.left);
    }
    // A top margin of 2 mm with 60 twips past the edge becomes 4. The clamp may cut the move
    // short; the loop's check then decides.
    moved.topMargin = kMarginRange.clamp(card.topMargin + MillimetresOver(top));
    moved.leftMargin = kMarginRange.clamp(card.leftMargin + MillimetresOver(left));
    // Rounding up first and capping below tries a fractional size itself before the whole ones:
    // 10.5 gives 10.5, 10, 9, 8.
    for (int points = int(std::ceil(card.font.points)); points >= kFontSizeRange.minimum; --points) {
        ReplyCard tried = moved;
        tried.font.points = std::min(double(points), card.font.points);
        if (how == ReplyFit::Broken) {
            tried.lines.clear();
            const double width = area.right() - ReplyLineLeft(tried);
            // Breaks start from the unbroken lines at each size, since smaller letters need fewer
            // of them.
            for (const QString& line : moved.lines)
                tried.lines << (printer.textWidth(line, tried.font) > width
                                    ? printer.brokenToWidth(line, tried.font, width)
                                    : QStringList{line});
            if (tried.lines.size() > kReplyLineCount) continue;
        }
        if (Fits(past(tried))) return tried;
    }
    return std::nullopt;
}

QString ReplyFitChanges(const ReplyCard& from, const ReplyCard& to) {
    QStringList changes;
    if (to.lines.size() > from.lines.size())
        changes << QStringLiteral("長い行を %1 か所で分け").arg(to.lines.size() - from.lines.size());
    const auto changed = [&](const QString& what, double a, double b) {
        if (a != b) changes << QStringLiteral("%1を %2 から %3 に").arg(what).arg(a).arg(b);
    };
    changed(QStringLiteral("文字サイズ"), from.font.points, to.font.points);
    changed(QStringLiteral("上スペース"), from.topMargin, to.topMargin);
    changed(QStringLiteral("左スペース"), from.leftMargin, to.leftMargin);
    if (changes.isEmpty()) return {};
    // Only the last phrase takes the joining verb form: して after "に", て after "分け".
    return changes.join(QStringLiteral("、")) +
           (changes.last().endsWith(u'に') ? QStringLiteral("して") : QStringLiteral("て"));
}

} // namespace rupora
