// The main board's drawing on Picture1 and the two number strips.
#include "board/main_board.h"

#include "store/field_reader.h"

namespace rupora {

// The width grows with the digit count: 57 gives 16 * 11 = 176 twips, and 19 * 11 = 209 in the
// print screen's bold.
double stoneNumberHalfWidth(ScreenMode mode, int stoneNo) {
    const int digitsWidth = stoneNo < 10 ? 10 : stoneNo < 100 ? 16 : 22;
    const int boldExtra = mode == ScreenMode::Print ? 3 : 0;
    return (digitsWidth + boldExtra) * kStoneNumberPoints;
}

// Both the empty board and StoneOff ask for this colour, so after it changes the board has to be
// drawn anew before a stone is erased, or the erased point would differ from its surroundings.
Colour MainBoard::surfaceColour() const {
    return host_.printItemHighlighted() ? kWhite : Colour::fromStored(settings_.BoardColour);
}

void MainBoard::DrawEmptyBoard() {
    painter_.emptyBoard(kPictureBackground, surfaceColour());
    // The array is not cleared here, so stones left in it count as hidden until ReplayToRow has
    // drawn them and resets the flag.
    positionHidden_ = board().hasAnyStone();
    host_.positionShown();
}

void MainBoard::StoneOn(int x, int y, int stoneNo) {
    bool write = false;
    switch (host_.screenMode()) {
    case ScreenMode::Recording:
        write = settings_.ShowStoneNumbers == 1 && stoneNo > 0;
        break;
    case ScreenMode::Review:
        write = host_.reviewNumbersTicked() && stoneNo > 0;
        break;
    case ScreenMode::Print:
        write = host_.printNumbersTicked() && stoneNo > 0;
        // RedrawStone reads this flag later, so a stone that only loses its mark keeps the look it
        // had here, even if the tick has changed since.
        moves().numberFlags.set(stoneNo, write);
        break;
    }
    drawStone(x, y, stoneNo, write);
}

// The caller decides about the number, and no flag is written here.
void MainBoard::drawStone(int x, int y, int stoneNo, bool numbered) {
    const ScreenMode mode = host_.screenMode();
    std::optional<StoneNumberLook> number;
    if (numbered)
        number =
            StoneNumberLook{stoneNumberHalfWidth(mode, stoneNo), kStoneNumberUp,
                            SurfaceFont{kBoardFontFamily, kStoneNumberPoints, mode == ScreenMode::Print}};
    painter_.numberedStone(x, y, stoneNo, moves().colourOffset, number);
}

void MainBoard::StoneOff(int x, int y) {
    painter_.erase(x, y, surfaceColour(), board());
}

void MainBoard::Patching(int x, int y) {
    painter_.outline(x, y, board());
}

void MainBoard::DrawLastMoveMark(int x, int y) {
    // StepForward raises the current row before marking, otherwise the first stone would get no
    // mark.
    if (currentRow_ > 0) painter_.lastMoveMark(x, y);
}

void MainBoard::HorizontalFigureDraw() {
    if (settings_.ShowBoardNumbers == 0) return;
    const SurfaceFont font{kBoardFontFamily, kTopStripPoints, false};
    const SurfaceBatch batch(picture6_);
    // Two-digit numbers start 60 further left to stay centred on their column: 9 goes to 3990, 10
    // to 4380.
    for (int n = 1; n <= kBoardSize; ++n)
        picture6_.text(450 * n - (n < 10 ? 60 : 120), 30, numberText(n), font, kStripText);
}

void MainBoard::VerticalFigureDraw() {
    if (settings_.ShowBoardNumbers == 0) return;
    static const QString digits[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                     QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                     QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
    const QString ten = QStringLiteral("十");
    const SurfaceFont font{kBoardFontFamily, kLeftStripPoints, false};
    const SurfaceFont pairFont{kBoardFontFamily, kLeftStripPairPoints, false};
    constexpr double x = 50;
    const SurfaceBatch batch(picture2_);
    for (int line = 1; line <= kBoardSize; ++line) {
        if (line < 10) {
            picture2_.text(x, 450 * line - 280, digits[line - 1], font, kStripText);
        } else if (line == 10) {
            // The same height as 450 * 10 - 280, so row 10 continues the spacing of rows 1 to 9.
            picture2_.text(x, 4220, ten, font, kStripText);
        } else {
            // Row 11 puts "十" at 4570 and "一" at 4720, around the 4670 a single kanji would have.
            picture2_.text(x, 450 * line - 380, ten, pairFont, kStripText);
            picture2_.text(x, 450 * line - 230, digits[line - 11], pairFont, kStripText);
        }
    }
}

// Both strips are drawn even when the returned layout hides them, since drawing depends only on
// the setting not being 0.
EdgeNumbersLayout MainBoard::ShowEdgeNumbers(bool tallScreen) {
    HorizontalFigureDraw();
    VerticalFigureDraw();
    return EdgeNumbers(tallScreen, settings_.ShowBoardNumbers, settings_.AltTopPitch);
}

} // namespace rupora
