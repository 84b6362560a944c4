#pragma once
// The board array: 19 × 19 points, x the column from the left, y the row from the top, both 1 to 19.
// A point holds 999 when empty, else the stone number of the stone on it (0 and below: handicap stones).
#include <QtGlobal>
#include <array>

namespace rupora {

constexpr qint16 kEmptyPoint = 999;
constexpr int kBoardSize = 19;

inline bool onBoard(int x, int y) {
    return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize;
}

class BoardArray {
public:
    BoardArray() { clear(); }
    void clear() {
        for (auto& column : points_)
            column.fill(kEmptyPoint);
    }
    // Points off the board read as empty and are never written.
    qint16 at(int x, int y) const { return onBoard(x, y) ? points_[x - 1][y - 1] : kEmptyPoint; }
    void set(int x, int y, qint16 value) {
        if (onBoard(x, y)) points_[x - 1][y - 1] = value;
    }
    bool hasStone(int x, int y) const { return at(x, y) != kEmptyPoint; }
    // Whether any point holds a stone.
    bool hasAnyStone() const {
        for (const auto& column : points_)
            for (qint16 value : column)
                if (value != kEmptyPoint) return true;
        return false;
    }

private:
    std::array<std::array<qint16, kBoardSize>, kBoardSize> points_;
};

} // namespace rupora
