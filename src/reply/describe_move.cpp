/*
 * Puts a move into words: first its relation to nearby stones, then its place on the board.
 * DescribeMove goes through a table of offsets and collects a phrase for each stone found, until
 * the limit is reached. PositionText then adds at most one place name, worked out from the
 * coordinates alone.
 */
#include "reply/describe_move.h"

#include <cstdlib>

namespace rupora {
namespace {

struct Neighbour {
    int dx, dy;
    const char16_t* phrase; // where the new move lies, seen from the stone at (x + dx, y + dy)
};

// Runs from the nearest offsets to the farthest, so the limit on relations drops the far ones. y
// grows downwards: a stone at dy = +1 lies below the move, which is therefore 上 of it.
constexpr Neighbour kNeighbours[36] = {
    {+1, 0, u"左"},
    {0, +1, u"上"},
    {-1, 0, u"右"},
    {0, -1, u"下"},
    {+1, +1, u"左上"},
    {-1, +1, u"右上"},
    {-1, -1, u"右下"},
    {+1, -1, u"左下"},
    {+2, 0, u"左一間"},
    {0, +2, u"上一間"},
    {-2, 0, u"右一間"},
    {0, -2, u"下一間"},
    {+2, +1, u"左上ケイマ"},
    {+1, +2, u"左上ケイマ"},
    {-2, +1, u"右上ケイマ"},
    {-1, +2, u"右上ケイマ"},
    {-1, -2, u"右下ケイマ"},
    {-2, -1, u"右下ケイマ"},
    {+2, -1, u"左下ケイマ"},
    {+1, -2, u"左下ケイマ"},
    {+3, 0, u"左二間"},
    {0, +3, u"上二間"},
    {-3, 0, u"右二間"},
    {0, -3, u"下二間"},
    {+3, +1, u"左上大ケイマ"},
    {+1, +3, u"左上大ケイマ"},
    {-3, +1, u"右上大ケイマ"},
    {-1, +3, u"右上大ケイマ"},
    {-1, -3, u"右下大ケイマ"},
    {-3, -1, u"右下大ケイマ"},
    {+3, -1, u"左下大ケイマ"},
    {+1, -3, u"左下大ケイマ"},
    {+4, 0, u"左三間"},
    {0, +4, u"上三間"},
    {-4, 0, u"右三間"},
    {0, -4, u"下三間"},
};

// AddNeighbourRelation: one relation text when a stone stands at (x + dx, y + dy).
void AddNeighbourRelation(const BoardArray& board, int x, int y, const Neighbour& n, QStringList& relations) {
    if (relations.size() >= kMaxRelations) return;
    const int X = x + n.dx, Y = y + n.dy;
    if (!onBoard(X, Y)) return;
    const qint16 v = board.at(X, Y);
    if (v >= kEmptyPoint) return;
    const QString phrase = QString::fromUtf16(n.phrase);
    // Stone 5 just right of the move gives 5の左; a value below 1 is worded as 置石.
    relations << (v >= 1 ? QString::number(v) + QStringLiteral("の") + phrase
                         : QStringLiteral("置石の") + phrase);
}

// rx and ry must each be -1 to 1, since adding 1 makes them indexes.
QString suffix(int rx, int ry) {
    static const char16_t* const names[3][3] = {
        // ry = -1,        0,        +1
        {u"の左上", u"の左", u"の左下"}, // rx = -1
        {u"の上", u"", u"の下"},         // rx = 0
        {u"の右上", u"の右", u"の右下"}, // rx = +1
    };
    return QString::fromUtf16(names[rx + 1][ry + 1]);
}

} // namespace

QString PositionText(int x, int y) {
    const int dx = x - 10, dy = y - 10;
    const int ax = std::abs(dx), ay = std::abs(dy);
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };

    struct Zone {
        bool holds;
        const char16_t* name;
        int rx, ry;
    };
    // The zones do not overlap, so at most one holds. For (17, 9), dx = 7 and dy = -1 leave rx = 1
    // and ry = -1: 右辺星の右上.
    const Zone zones[] = {
        {in(dx, 5, 7) && in(dy, -1, 1), u"右辺星", dx - 6, dy},
        {in(dx, -1, 1) && in(dy, -7, -5), u"上辺星", dx, dy + 6},
        {in(dx, -7, -5) && in(dy, -1, 1), u"左辺星", dx + 6, dy},
        {in(dx, -1, 1) && in(dy, 5, 7), u"下辺星", dx, dy - 6},
        {in(dx, -1, 1) && in(dy, -1, 1), u"天元", dx, dy},
    };
    for (const Zone& z : zones)
        if (z.holds) return QString::fromUtf16(z.name) + suffix(z.rx, z.ry);

    if (in(ax, 5, 7) && in(ay, 5, 7)) {
        const QString corner = dx > 0 ? (dy < 0 ? QStringLiteral("右上隅") : QStringLiteral("右下隅"))
                                      : (dy < 0 ? QStringLiteral("左上隅") : QStringLiteral("左下隅"));
        // Both distances are 5 to 7 here, and their sum picks the name: (17, 4) gives 7 + 6 = 13,
        // 右上隅小目. A sum of 12 is either 6 + 6 or 5 + 7, hence the second test; 5 + 5 gets no name.
        switch (ax + ay) {
        case 14:
            return corner + QStringLiteral("三々");
        case 13:
            return corner + QStringLiteral("小目");
        case 12:
            return corner + (ax == ay ? QStringLiteral("星") : QStringLiteral("目ﾊｽﾞｼ"));
        case 11:
            return corner + QStringLiteral("高目");
        default:
            return {};
        }
    }
    return {};
}

QStringList DescribeMove(const BoardArray& board, int x, int y) {
    QStringList phrases;
    for (const Neighbour& n : kNeighbours)
        AddNeighbourRelation(board, x, y, n, phrases);
    const QString position = PositionText(x, y);
    if (!position.isEmpty()) phrases << position;
    return phrases;
}

} // namespace rupora
