#include "board/edge_numbers.h"

namespace rupora {
namespace {

// Spaces before each column number 1 to 19 in the caption of a small screen.
constexpr int kAltPitch[19] = {3, 4, 4, 5, 4, 5, 4, 5, 5, 4, 3, 3, 3, 3, 3, 4, 3, 3, 3};
constexpr int kWidePitch[19] = {3, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 4, 4, 5, 4, 5, 4, 5, 4};

QString captionNumbers(const int (&spaces)[19]) {
    QString s;
    for (int n = 1; n <= 19; ++n)
        s += QString(spaces[n - 1], u' ') + QString::number(n);
    return s;
}

} // namespace

EdgeNumbersLayout EdgeNumbers(bool tallScreen, qint64 showBoardNumbers, qint64 altTopPitch) {
    if (tallScreen) return {kMainCaption, showBoardNumbers == 1, showBoardNumbers == 1};
    if (showBoardNumbers == 1)
        return {captionNumbers(altTopPitch == 1 ? kAltPitch : kWidePitch), false, true};
    return {kMainCaption, false, false};
}

} // namespace rupora
