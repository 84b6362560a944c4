#pragma once
// A game of legal moves with captures as an SGF file, the way a server writes one: the root's game
// information (unless `information` is false: then nothing the import keeps beside the record), a comment
// on every tenth move, and two passes at the end. Each seed makes another game.
// For the benchmarks and the figure tools only.
#include <QByteArray>
#include <QString>

#include "board/rules.h"
#include "sgf/sgf_text.h"

namespace rupora::bench {

inline QByteArray GeneratedGame(unsigned seed = 12345, int moves = 250, bool information = true) {
    QString sgf = QStringLiteral("(;GM[1]FF[4]CA[UTF-8]SZ[19]");
    if (information)
        sgf += QStringLiteral(
            "KM[6.5]PB[山田太郎]PW[鈴木花子]DT[2024-03-02]EV[秋の大会]RE[W+R]PC[東京]GN[一回戦]");
    StoneGrid grid;
    int placed = 0;
    for (int tries = 0; placed < moves && tries < 100000; ++tries) {
        seed = seed * 1103515245 + 12345;
        const BoardPoint p{int((seed >> 8) % 19) + 1, int((seed >> 16) % 19) + 1};
        const bool black = placed % 2 == 0;
        StoneGrid next = grid;
        if (PlaceStone(next, p, black ? StoneColour::Black : StoneColour::White).status !=
            PlacementResult::Status::Placed)
            continue;
        grid = next;
        ++placed;
        sgf += (black ? QStringLiteral(";B[") : QStringLiteral(";W[")) + SgfPoint(p) + u']';
        if (placed % 10 == 0) sgf += QStringLiteral("C[第%1手の解説、ここが急所]").arg(placed);
    }
    return (sgf + QStringLiteral(";W[];B[])")).toUtf8();
}

} // namespace rupora::bench
