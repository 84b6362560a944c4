/*
 * Works out groups, liberties and captures on a grid of colours alone, with no move order and so
 * no ko. A numbered board is first reduced to colours; a flood from one point then finds its
 * group, and the empty points around that group are its liberties. Placing a stone builds on both
 * and works on a copy, which replaces the caller's grid only when the placement stands.
 */
#include "board/rules.h"

#include "store/move_table.h"

namespace rupora {

namespace {

constexpr BoardPoint kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

template <typename Visit> void forEachNeighbour(BoardPoint p, Visit visit) {
    for (BoardPoint step : kSteps) {
        const BoardPoint n{p.x + step.x, p.y + step.y};
        if (onBoard(n.x, n.y)) visit(n);
    }
}

using Marks = std::array<std::array<bool, kBoardSize>, kBoardSize>;

// True on the first visit only. The indices are not checked, so p must lie on the board.
bool mark(Marks& marks, BoardPoint p) {
    bool& m = marks[p.x - 1][p.y - 1];
    if (m) return false;
    m = true;
    return true;
}

} // namespace

StoneGrid GridOf(const BoardArray& board, int colourOffset) {
    StoneGrid grid;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!board.hasStone(x, y)) continue;
            grid.set({x, y}, colourOf(board.at(x, y), colourOffset) == u'W' ? StoneColour::White
                                                                            : StoneColour::Black);
        }
    return grid;
}

std::vector<BoardPoint> GroupAt(const StoneGrid& grid, BoardPoint p) {
    std::vector<BoardPoint> group;
    const StoneColour colour = grid.at(p);
    // A point off the board also reads as None and leaves here, before mark would index outside
    // the array.
    if (colour == StoneColour::None) return group;
    Marks seen{};
    mark(seen, p);
    group.push_back(p);
    // The group itself is the work list: every stone added is visited once.
    for (size_t i = 0; i < group.size(); ++i)
        forEachNeighbour(group[i], [&](BoardPoint n) {
            if (grid.at(n) == colour && mark(seen, n)) group.push_back(n);
        });
    return group;
}

int LibertiesOf(const StoneGrid& grid, BoardPoint p) {
    Marks seen{};
    int liberties = 0;
    for (BoardPoint stone : GroupAt(grid, p))
        forEachNeighbour(stone, [&](BoardPoint n) {
            // A shared liberty counts once: stones on (3,3), (4,3) and (3,4) touch (4,4) twice,
            // giving 7 liberties, not 8.
            if (grid.at(n) == StoneColour::None && mark(seen, n)) ++liberties;
        });
    return liberties;
}

PlacementResult PlaceStone(StoneGrid& grid, BoardPoint p, StoneColour colour) {
    PlacementResult result;
    if (!onBoard(p.x, p.y) || colour == StoneColour::None) {
        result.status = PlacementResult::Status::OffBoard;
        return result;
    }
    if (grid.at(p) != StoneColour::None) {
        result.status = PlacementResult::Status::Occupied;
        return result;
    }
    StoneGrid after = grid;
    after.set(p, colour);
    const StoneColour other = opponentOf(colour);
    forEachNeighbour(p, [&](BoardPoint n) {
        // A group already taken off through another neighbour reads as empty here.
        if (after.at(n) != other || LibertiesOf(after, n) > 0) return;
        for (BoardPoint stone : GroupAt(after, n)) {
            after.set(stone, StoneColour::None);
            result.captured.push_back(stone);
        }
    });
    // Tested after the captures, because the points they emptied are liberties now: a stone
    // filling its own last liberty is allowed when it takes something.
    if (LibertiesOf(after, p) == 0) {
        result.status = PlacementResult::Status::Suicide;
        result.captured.clear();
        return result;
    }
    grid = after;
    return result;
}

} // namespace rupora
