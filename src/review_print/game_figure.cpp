/*
 * Draws a game position as texts, lines and circles on a Surface, as one page or as parts that can
 * each be drawn alone. DrawGameFigure and FigureParts both go through FigurePage, which works out
 * the page's origin from the figure's printable corner and offsets, so a part lands exactly where
 * the whole page has it. FigureMovedInto measures the ink of those parts, shifts the offsets by
 * whole millimetres and checks the moved parts again before giving them back.
 */
#include "review_print/game_figure.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

#include "store/field_reader.h"

namespace rupora {
namespace {

const QString kKanjiDigits[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
const QString kKanjiTen = QStringLiteral("十");

// Tests one coordinate; a star point needs both, as at column 4, row 16.
bool IsStarPoint(int v) {
    return v == 4 || v == 10 || v == 16;
}

// The steps of the page, in the order they are drawn. Every text is bold, as on the printed page of
// a Go book.
class FigurePage {
public:
    // Keeps references to both arguments, so they must outlive the object. An offset of 10 mm puts
    // the origin 567 twips from the printable corner.
    FigurePage(Surface& page, const GameFigure& figure)
        : s_(page), f_(figure), left_(figure.printableCorner.x() + figure.offsetLeftMm * kTwipsPerMm),
          top_(figure.printableCorner.y() + figure.offsetTopMm * kTwipsPerMm) {}

    // Every line, or line `only`.
    void PrintFigureHeader(int only = -1) {
        const SurfaceFont font{kFigureHeaderFont, 13, true};
        const QStringList lines = FigureHeaderLines(f_);
        // A line drawn alone keeps its index in the list, and so its height on the page.
        for (int i = 0; i < lines.size(); ++i)
            if (only < 0 || i == only)
                s_.text(left_ + kFigurePitch, top_ + i * kFigureHeaderStep, lines[i], font, kBlack);
    }

    void PrintCaptureList(int only = -1) {
        const SurfaceFont font{kFigureFont, 10, true};
        // 8610 twips from the origin. Column 19 is at 510.3 + 18 * 420 = 8070.3 and its stones
        // reach 8280.3, so the list starts about 330 twips clear of them.
        const double x = left_ + 20 * kFigurePitch + kFigurePitch / 2;
        for (int i = 0; i < int(f_.captures.size()); ++i)
            if (only < 0 || i == only)
                s_.text(x, top_ + kFigureBoardTop + kFigureCaptureStep * i,
                        CapturePrintText(f_.captures[i], f_.colourOffset), font, kBlack);
    }

    // Column numbers 1 to 19 in the number print form (a leading blank), which the offsets allow for.
    void HorizontalFigurePrint() {
        const SurfaceFont font{kFigureFont, 13, true};
        // Two digits start further left of their line than one: the text for column 1 starts 123.3
        // twips before it, that for column 10 starts 200.3 before.
        for (int i = 1; i <= kBoardSize; ++i)
            s_.text(left_ + kFigurePitch * i - (i <= 9 ? 33 : 110), top_ + kFigureBoardTop, numberText(i),
                    font, kBlack);
    }

    // Row numbers 一 to 十九, each on one line centred on its row's line in the room left of the board:
    // 十一 to 十九 condensed to fit it, as a Go book sets them.
    void VerticalFigurePrint() {
        const SurfaceFont font{kFigureFont, 10, true};
        for (int j = 1; j <= kBoardSize; ++j) {
            // Row 11 takes digit index 0 after the ten, row 19 index 8, the last in the table.
            const QString kanji = j < 10    ? kKanjiDigits[j - 1]
                                  : j == 10 ? kKanjiTen
                                            : kKanjiTen + kKanjiDigits[j - 11];
            // The same height as PrintFigureBoard gives the row, so the two must change together.
            // Row 1 is 1927.8 twips below the origin, its text box reaching 150 above and below.
            const double line = top_ + kFigureBoardTop + kFigureMarginY + (j - 1) * kFigurePitch;
            s_.textInBox(left_, line - kFigureRowNumberHeight / 2, kFigureRowNumberWidth,
                         kFigureRowNumberHeight, kanji, font, kBlack);
        }
    }

    void PrintFigureBoard() {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const double cx = left_ + kFigureMarginX + (x - 1) * kFigurePitch;
                const double cy = top_ + kFigureBoardTop + kFigureMarginY + (y - 1) * kFigurePitch;
                const qint16 n = f_.board.at(x, y);
                if (n == kEmptyPoint)
                    emptyPoint(x, y, cx, cy);
                else
                    stone(n, cx, cy);
            }
    }

private:
    void line(double x1, double y1, double x2, double y2, int pen) { s_.line(x1, y1, x2, y2, kBlack, pen); }

    // The star dot, then the stubs towards every neighbour on the board; stubs along the edge are thick.
    // Lines are drawn only at empty points, so that none runs under a stone.
    void emptyPoint(int x, int y, double X, double Y) {
        if (IsStarPoint(x) && IsStarPoint(y))
            s_.circleWithPen(X, Y, kFigureStarRadius, kBlack, kBlack, kFigureStarPen);
        // A stub covers half the pitch, so those of two empty neighbours meet to make a whole
        // line, and one beside a stone ends at the stone's edge.
        const double h = kFigureHalfPitch;
        const bool left = x == 1, right = x == kBoardSize, top = y == 1, bottom = y == kBoardSize;
        // Corners come first: they also pass the edge tests below, which would draw a stub off the
        // board.
        if ((left || right) && (top || bottom)) {
            if (left && top) {
                line(X, Y, X + h, Y, kFigureEdgePen);
                line(X, Y, X, Y + h, kFigureEdgePen);
            } else if (left && bottom) {
                line(X, Y, X + h, Y, kFigureEdgePen);
                line(X, Y - h, X, Y, kFigureEdgePen);
            } else if (top) { // right top
                line(X, Y, X - h, Y, kFigureEdgePen);
                line(X, Y, X, Y + h, kFigureEdgePen);
            } else { // right bottom
                line(X - h, Y, X, Y, kFigureEdgePen);
                line(X, Y - h, X, Y, kFigureEdgePen);
            }
        } else if (left || right) {
            // On a side column the thick line runs both ways along the edge and one thin stub
            // points inward.
            line(X, Y - h, X, Y + h, kFigureEdgePen);
            line(X, Y, left ? X + h : X - h, Y, kFigureLinePen);
        } else if (top || bottom) {
            line(X - h, Y, X + h, Y, kFigureEdgePen);
            if (top)
                line(X, Y, X, Y + h, kFigureLinePen);
            else
                line(X, Y - h, X, Y, kFigureLinePen);
        } else {
            line(X - h, Y, X + h, Y, kFigureLinePen);
            line(X, Y - h, X, Y + h, kFigureLinePen);
        }
    }

    // A filled circle; a chosen stone of a move carries its number in one of three sizes by its digits.
    void stone(int n, double X, double Y) {
        const bool black = colourOf(n, f_.colourOffset) == u'B';
        // The outline is black for both colours, as a white stone would not show on the paper
        // without it.
        s_.circleWithPen(X, Y, kFigureHalfPitch, kBlack, black ? kBlack : kWhite, kFigureStonePen);
        // Values below 1 are stones without a move number; testing them first keeps them from
        // being looked up in the flags.
        if (n < 1 || !f_.numberFlags.get(n)) return;
        const double b = kFigureNumberBase;
        struct NumberPlace {
            double points, left, up;
        };
        // More digits get smaller type and start further left: 7 is set at 16 points, 196 twips
        // left and 154 up from the centre; 42 at 14 points, 245 and 140; 123 at 12 points, 280 and
        // 126.
        const NumberPlace place = n <= 9    ? NumberPlace{b + 2, b * 14, b * 11}
                                  : n <= 99 ? NumberPlace{b, b * 17.5, b * 10}
                                            : NumberPlace{b - 2, b * 20, b * 9};
        // The number takes the colour opposite to its stone and is given a circle of 210 - 20 =
        // 190 twips to stay in.
        s_.textInCircle(X - place.left, Y - place.up, numberText(n),
                        SurfaceFont{kFigureFont, place.points, true}, black ? kWhite : kBlack, X, Y,
                        kFigureHalfPitch - kFigureNumberMargin);
    }

    Surface& s_;
    const GameFigure& f_;
    const double left_, top_;
};

} // namespace

QStringList FigureHeaderLines(const GameFigure& figure) {
    return {QStringLiteral("対局名 : No.") + figure.gameName + QStringLiteral("  ［ ") +
                QString::number(std::max(figure.lastStoneNo, 0)) + QStringLiteral(" 手まで ］"),
            QStringLiteral("対局者 : ") + figure.opponent + QStringLiteral("  vs  ") + figure.userName,
            QStringLiteral("手合割 : ") + figure.handicap};
}

void DrawGameFigure(Surface& page, const GameFigure& figure) {
    // A step added here needs its counterpart in FigureParts, or FigureMovedInto will not measure
    // its ink.
    FigurePage p(page, figure);
    p.PrintFigureHeader();
    p.PrintCaptureList();
    p.HorizontalFigurePrint();
    p.VerticalFigurePrint();
    p.PrintFigureBoard();
}

std::vector<PagePart> FigureParts(const GameFigure& figure) {
    std::vector<PagePart> parts;
    // Each part holds its own copy of the figure, so it can be drawn after the caller's figure is
    // gone.
    const auto part = [&](const QString& name, std::function<void(FigurePage&)> draw) {
        parts.push_back({name, [figure, draw](Surface& page, QSizeF) {
                             FigurePage p(page, figure);
                             draw(p);
                         }});
    };
    const QStringList header = FigureHeaderLines(figure);
    // The index is captured by value because the drawing runs after the loop has ended.
    for (int i = 0; i < header.size(); ++i)
        part(QStringLiteral("見出し「%1」").arg(header[i]), [i](FigurePage& p) { p.PrintFigureHeader(i); });
    part(QStringLiteral("上の列番号（1〜19）"), [](FigurePage& p) { p.HorizontalFigurePrint(); });
    part(QStringLiteral("左の行番号（一〜十九）"), [](FigurePage& p) { p.VerticalFigurePrint(); });
    part(QStringLiteral("碁盤"), [](FigurePage& p) { p.PrintFigureBoard(); });
    for (int i = 0; i < int(figure.captures.size()); ++i)
        part(QStringLiteral("抜き石の %1 行目「%2」")
                 .arg(i + 1)
                 .arg(CapturePrintText(figure.captures[i], figure.colourOffset)),
             [i](FigurePage& p) { p.PrintCaptureList(i); });
    return parts;
}

std::optional<GameFigure> FigureMovedInto(const GameFigure& figure, const Printer& printer,
                                          const QRectF& area) {
    std::vector<PageDrawing> drawings;
    for (const PagePart& part : FigureParts(figure))
        drawings.push_back(part.draw);
    QRectF ink;
    // A part without a box is skipped. Uniting with a null QRectF gives the other rectangle, so
    // the first box sets the start.
    for (const std::optional<QRectF>& box : printer.inkBoxes(PageKind::A4Portrait, drawings))
        if (box) ink |= *box;
    // Ink larger than the area cannot be brought inside by moving it.
    if (ink.width() > area.width() || ink.height() > area.height()) return std::nullopt;
    // Whole millimetres that take the ink's edge past the area's, one way or the other.
    const auto shift = [](double low, double high, double areaLow, double areaHigh) {
        // Rounds up so that the edge really gets inside: ink at 100 with the area from 300 needs
        // 200 / 56.7 = 3.53, so 4 mm. The 1e-6 stops floating-point noise on an exact count from
        // adding another millimetre.
        if (low < areaLow) return int(std::ceil((areaLow - low) / kTwipsPerMm - 1e-6));
        if (high > areaHigh) return -int(std::ceil((high - areaHigh) / kTwipsPerMm - 1e-6));
        return 0;
    };
    GameFigure moved = figure;
    // The shift is added to the position already set; the caller's figure stays as it was.
    moved.offsetLeftMm += shift(ink.left(), ink.right(), area.left(), area.right());
    moved.offsetTopMm += shift(ink.top(), ink.bottom(), area.top(), area.bottom());
    // A position outside the bars' range is refused, not clamped: 2 mm with a shift of -4 gives
    // nothing.
    if (moved.offsetLeftMm < 0 || moved.offsetLeftMm > 100 || moved.offsetTopMm < 0 ||
        moved.offsetTopMm > 100)
        return std::nullopt;
    // Rounding up to whole millimetres can push the opposite edge out when the ink nearly fills
    // the area, so the moved parts are measured afresh.
    if (!PartsPast(printer, PageKind::A4Portrait, area, FigureParts(moved)).empty()) return std::nullopt;
    return moved;
}

} // namespace rupora
