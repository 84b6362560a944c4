// The main board's drawing on Picture1 and the two number strips.
#include "board/main_board.h"

#include "store/field_reader.h"

namespace rupora {

double stoneNumberHalfWidth(ScreenMode mode, int order) {
    const int digitsWidth = order < 10 ? 10 : order < 100 ? 16 : 22;
    const int boldExtra = mode == ScreenMode::Print ? 3 : 0;
    return (digitsWidth + boldExtra) * kStoneNumberPoints;
}

Colour MainBoard::surfaceColour() const {
    return host_.printItemHighlighted() ? kWhite : Colour::fromStored(settings_.BoardColour);
}

void MainBoard::DrawEmptyBoard() {
    painter_.emptyBoard(kPictureBackground, surfaceColour());
}

void MainBoard::StoneOn(int xp, int yp, int Order) {
    const bool white = Order > 0 && (Order + moves_.colourOffset) % 2 == 0;
    painter_.stone(xp, yp, white ? kWhite : kBlack);

    const ScreenMode mode = host_.screenMode();
    bool write = false;
    bool bold = false;
    switch (mode) {
    case ScreenMode::Recording:
        write = settings_.ShowStoneNumbers == 1 && Order > 0;
        break;
    case ScreenMode::Review:
        write = host_.reviewNumbersTicked() && Order > 0;
        break;
    case ScreenMode::Print:
        write = host_.printNumbersTicked() && Order > 0;
        bold = true;
        moves_.numberFlags.set(Order, write);
        break;
    }
    if (!write) return;
    const double x = geometry_.px(xp) - stoneNumberHalfWidth(mode, Order);
    const double y = geometry_.py(yp) - 110;
    picture1_.text(x, y, numberText(Order), SurfaceFont{kBoardFontFamily, kStoneNumberPoints, bold},
                   white ? kBlack : kWhite);
}

void MainBoard::StoneOff(int xp, int yp) {
    painter_.erase(xp, yp, surfaceColour(), board_);
}

void MainBoard::Patching(int xp, int yp) {
    painter_.outline(xp, yp, board_);
}

void MainBoard::DrawLastMoveMark(int x, int y) {
    if (currentRow_ > 0) painter_.lastMoveMark(x, y);
}

void MainBoard::HorizontalFigureDraw() {
    if (settings_.ShowBoardNumbers == 0) return;
    const SurfaceFont font{kBoardFontFamily, kTopStripPoints, false};
    for (int n = 1; n <= kBoardSize; ++n)
        picture6_.text(450 * n - (n < 10 ? 60 : 120), 30, numberText(n), font, kStripText);
}

void MainBoard::VerticalFigureDraw() {
    if (settings_.ShowBoardNumbers == 0) return;
    static const QString digits[] = {u"一"_qs, u"二"_qs, u"三"_qs, u"四"_qs, u"五"_qs,
                                     u"六"_qs, u"七"_qs, u"八"_qs, u"九"_qs};
    const QString ten = u"十"_qs;
    const SurfaceFont font{kBoardFontFamily, kLeftStripPoints, false};
    constexpr double x = 50;
    for (int row = 1; row <= kBoardSize; ++row) {
        if (row < 10) {
            picture2_.text(x, 450 * row - 280, digits[row - 1], font, kStripText);
        } else if (row == 10) {
            picture2_.text(x, 4220, ten, font, kStripText);
        } else {
            picture2_.text(x, 450 * row - 380, ten, font, kStripText);
            picture2_.text(x, 450 * row - 230, digits[row - 11], font, kStripText);
        }
    }
}

EdgeNumbersLayout MainBoard::ShowEdgeNumbers(bool tallScreen) {
    HorizontalFigureDraw();
    VerticalFigureDraw();
    return EdgeNumbers(tallScreen, settings_.ShowBoardNumbers, settings_.AltTopPitch);
}

} // namespace rupora
