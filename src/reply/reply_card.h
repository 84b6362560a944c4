#pragma once
// The reply as it lands on the card: line i at the left margin and the top margin plus i line heights times
// the spacing, 3 mm in from the card's corner as in the preview; lines beginning with "○" in red, empty
// lines keeping their place. Measured by its ink against the area the printer prints on, and made to fit
// it when the user asks: moved in from the top and left, made smaller, or its long lines broken.
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

#include "drawing/surface.h"
#include "printing/print_area.h"

namespace rupora {

// The card's inset of the text, in twips (3 mm): the preview's and the paper's.
constexpr double kReplyCardInset = 170;
// The card: 100 × 148 mm.
constexpr double kReplyCardWidth = 5670;
constexpr double kReplyCardHeight = 8390;

struct ReplyCard {
    QStringList lines;
    SurfaceFont font;
    int leftMargin = 0;   // millimetres
    int topMargin = 0;    // millimetres
    int lineSpacing = 10; // tenths of a line height
    bool operator==(const ReplyCard&) const = default;
};

// Where line i's top stands on the card, for lines `lineHeight` twips high (Printer::lineHeight).
double ReplyLineLeft(const ReplyCard& card);
double ReplyLineTop(const ReplyCard& card, int i, double lineHeight);
void DrawReplyCard(Surface& page, const ReplyCard& card, double lineHeight);
// Every line that prints, alone: "3行目「No.第１局」".
std::vector<PagePart> ReplyParts(const ReplyCard& card, double lineHeight);

// The ways a card that does not fit `area` may be made to.
enum class ReplyFit {
    Smaller, // moved in from the top and left, then its letters made smaller
    Broken,  // moved in, its lines too long for the width broken there, then made smaller if need be
};
// The card made to fit `area` (twips on a sheet of `kind`) the way asked, with the largest whole font size
// from its own down to 8 points that fits in at most kReplyLineCount lines; nothing when none does.
std::optional<ReplyCard> FittedReply(const ReplyCard& card, const Printer& printer, PageKind kind,
                                     const QRectF& area, ReplyFit how);
// What FittedReply changed, for a message that goes on "印字します": "文字サイズを 13 から 11
// に、上スペースを 0 から 2 にして", "長い行を 2 か所で分けて"; empty when nothing changed.
QString ReplyFitChanges(const ReplyCard& from, const ReplyCard& to);

} // namespace rupora
