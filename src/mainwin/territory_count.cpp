/*
 * Estimates territory by looking from each empty point along the four straight lines for the
 * nearest stone, then works out scores, margin and verdict. The counting and the texts depend only
 * on their arguments. TerritoryCounter feeds them from the board, draws the marks and keeps the
 * last count, because Clear needs its verdicts to know which points to erase.
 */
#include "mainwin/territory_count.h"

#include <cmath>

#include "board/main_board.h"
#include "store/move_table.h"

namespace rupora {

namespace {

constexpr int kNoStone = 0;
constexpr int kWhiteNote = 1;
constexpr int kBlackNote = 2;

// The colour of the first stone met from (x, y) in direction (dx, dy), within `reach` points and the
// board.
int Look(const BoardArray& board, int colourOffset, int x, int y, int dx, int dy, int reach) {
    // Starts one step away, so the empty point itself is not looked at.
    for (int i = 1; i <= reach; ++i) {
        const int px = x + dx * i, py = y + dy * i;
        // Running off the board counts as meeting no stone, so an edge favours neither colour.
        if (!onBoard(px, py)) return kNoStone;
        const qint16 n = board.at(px, py);
        if (n != kEmptyPoint) return colourOf(n, colourOffset) == u'W' ? kWhiteNote : kBlackNote;
    }
    return kNoStone;
}

} // namespace

TerritoryCount CountTerritory(const BoardArray& board, int colourOffset, int blackTaken, int whiteTaken,
                              qint64 komiCode, const QString& userColour, int reach) {
    TerritoryCount count;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (board.hasStone(x, y)) continue;
            bool black = false, white = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int note = Look(board, colourOffset, x, y, dx, dy, reach);
                black = black || note == kBlackNote;
                white = white || note == kWhiteNote;
            }
            // Points count from 1 and the array from 0. A point that sees no stone within reach
            // keeps the verdict it was made with and adds to neither area.
            PointVerdict& verdict = count.verdicts[x - 1][y - 1];
            if (black && white) {
                verdict = PointVerdict::Neutral;
            } else if (black) {
                verdict = PointVerdict::Black;
                ++count.blackArea;
            } else if (white) {
                verdict = PointVerdict::White;
                ++count.whiteArea;
            }
        }
    }
    // Each colour's taken count comes off its own area: an area of 60 with 5 taken scores 55.
    count.blackScore = count.blackArea - blackTaken;
    count.whiteScore = count.whiteArea - whiteTaken;
    count.margin = count.blackScore - count.whiteScore;
    // Code 20 changes nothing and each step from it is half a point: code 33 takes 6.5 from
    // Black's margin, code 7 adds 6.5. Codes outside 1 to 39 leave the margin as it is.
    if (komiCode >= 1 && komiCode <= 39) count.margin -= (komiCode - 20) * 0.5;
    count.marginText = MarginText(count.margin);
    count.verdictText = VerdictText(count.margin, userColour);
    return count;
}

// The sign is dropped, since the verdict tells who won: -3.5 gives "3目半" and 0 gives "0目". Half a
// point has its own wording, as it would otherwise read "0目半". The exact comparisons hold because
// margins are whole or half numbers, which a double stores exactly.
QString MarginText(double margin) {
    const double size = std::fabs(margin);
    if (size == 0.5) return QStringLiteral("半目");
    const double whole = std::trunc(size);
    return QString::number(qint64(whole)) + (whole == size ? QStringLiteral("目") : QStringLiteral("目半"));
}

// The margin is Black's lead, so White wins on a negative one. Without a user colour of 黒 or 白
// there is no verdict, not even a draw.
std::optional<QString> VerdictText(double margin, const QString& userColour) {
    const QString won = QStringLiteral("勝ち"), lost = QStringLiteral("負け"), draw = QStringLiteral("ジゴ");
    if (margin == 0 && (userColour == u"黒" || userColour == u"白")) return draw;
    if (userColour == u"黒") return margin > 0 ? won : lost;
    if (userColour == u"白") return margin < 0 ? won : lost;
    return std::nullopt;
}

void DrawTerritoryMarks(Surface& picture, const BoardGeometry& geometry, const TerritoryCount& count) {
    const double h = kTerritoryMarkHalf;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const double px = geometry.px(x), py = geometry.py(y);
            switch (count.at(x, y)) {
            case PointVerdict::None:
                break;
            case PointVerdict::Neutral:
                picture.line(px - h, py - h, px + h, py + h, kBlack);
                picture.line(px + h, py - h, px - h, py + h, kBlack);
                break;
            case PointVerdict::Black:
                picture.fillRect(px - h, py - h, px + h, py + h, kBlackTerritory);
                break;
            case PointVerdict::White:
                picture.fillRect(px - h, py - h, px + h, py + h, kWhiteTerritory);
                break;
            }
        }
    }
}

CountLabels TerritoryCounter::Count(int reach) {
    const MoveTable& moves = board_.moves();
    const QString colour = moves.userColour();
    // Row 0 of the move table is not a move here; its y field supplies the komi code.
    last_ = CountTerritory(board_.board(), moves.colourOffset, board_.blackTaken(), board_.whiteTaken(),
                           moves[0].y, colour, reach);
    DrawTerritoryMarks(picture_, board_.geometry(), last_);
    marked_ = true;
    if (last_.verdictText) verdict_ = *last_.verdictText;
    return {QString::number(last_.blackScore), QString::number(last_.whiteScore),
            colour + last_.marginText + verdict_};
}

void TerritoryCounter::Clear() {
    // Without marks on the board there is nothing to erase, so a repeated call does nothing.
    if (!marked_) return;
    // Dropped before the hidden-board check, so marks that vanished with the drawing are not
    // erased by a later call.
    marked_ = false;
    // A board drawn empty since the count shows no marks any more, and erasing a point there would draw
    // the outlines of its neighbours' stones, which the board does not show.
    if (board_.positionHidden()) return;
    // A point that has taken a stone since the count is covered by the stone already.
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            if (last_.at(x, y) != PointVerdict::None && !board_.board().hasStone(x, y)) board_.StoneOff(x, y);
}

} // namespace rupora
