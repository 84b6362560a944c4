#pragma once
// Where the points, lines and stones of a board lie on its picture, in twips. The main board uses
// main(); the small boards of the registration and archive windows use main().scaled(0.6).
#include <cmath>

namespace rupora {

struct BoardGeometry {
    double centreX = 4297; // picture position of the centre point (10, 10)
    double centreY = 4297;
    double pitchX = 450; // distance between neighbouring lines
    double pitchY = 450;
    double starRadius = 40;
    double stoneRadius = 225;
    // The board colour is filled from (centre − fillBefore) to (centre + fillAfterX, centre + fillAfterY):
    // the whole picture of the main board. A scaled board keeps these reaches, so its fill covers its
    // (smaller) picture too.
    double fillBefore = 4297;
    double fillAfterX = 4297;
    double fillAfterY = 4298;

    static constexpr BoardGeometry main() { return {}; }

    // Every size times `factor`, rounded to the nearest twip; the fill reaches stay.
    BoardGeometry scaled(double factor) const {
        BoardGeometry g = *this;
        g.centreX = std::round(centreX * factor);
        g.centreY = std::round(centreY * factor);
        g.pitchX = std::round(pitchX * factor);
        g.pitchY = std::round(pitchY * factor);
        g.starRadius = std::round(starRadius * factor);
        g.stoneRadius = std::round(stoneRadius * factor);
        return g;
    }

    // Picture position of column x and row y (1 to 19 each).
    double px(int x) const { return (x - 10) * pitchX + centreX; }
    double py(int y) const { return (y - 10) * pitchY + centreY; }

    // A grid arm redrawn after an erasure reaches 20 twips beyond the erased square, so that it overlaps
    // the line that survived.
    double armLength() const { return stoneRadius + 20; }
};

} // namespace rupora
