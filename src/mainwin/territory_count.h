#pragma once
// Counting a finished game ("終局後計算"). Every empty point looks along the four straight lines from it
// (right, left, down, up, up to `reach` points each) and notes the colour of the first stone on each
// line: a point that sees only black stones is black's, one that sees only white stones white's, one
// that sees both neutral, one that sees none is left out. The scores are the areas less the stones
// taken off; the margin takes the komi off black's lead, and the result reads from the user's side
// (黒3目半勝ち).
#include <QString>
#include <array>
#include <optional>

#include "board/board_geometry.h"
#include "drawing/surface.h"
#include "store/board_array.h"

namespace rupora {

class MainBoard;

constexpr int kCountReach = 19;
// Half the side of a territory square and of the neutral cross: a tenth of the main board's pitch.
constexpr double kTerritoryMarkHalf = 45;
constexpr Colour kBlackTerritory{0, 0, 255};
constexpr Colour kWhiteTerritory{255, 0, 0};

enum class PointVerdict : quint8 { None, Neutral, Black, White };

struct TerritoryCount {
    // verdicts[x − 1][y − 1]; a point holding a stone is None.
    std::array<std::array<PointVerdict, kBoardSize>, kBoardSize> verdicts{};
    int blackArea = 0;
    int whiteArea = 0;
    int blackScore = 0; // black's area less the black stones taken off
    int whiteScore = 0;
    double margin = 0; // black's score less white's, less the komi
    QString marginText;
    // "勝ち", "負け" or "ジゴ"; nothing when the user's colour is neither "黒" nor "白".
    std::optional<QString> verdictText;

    PointVerdict at(int x, int y) const { return verdicts[x - 1][y - 1]; }
};

// The count of `board`, whose stone colours follow `colourOffset` (the colour rule of the records).
// `komiCode` 1 to 39 gives (code − 20) / 2 points to White; any other code means no komi. `userColour`
// is the header's colour text, trimmed.
TerritoryCount CountTerritory(const BoardArray& board, int colourOffset, int blackTaken, int whiteTaken,
                              qint64 komiCode, const QString& userColour, int reach = kCountReach);

// "半目" for a margin of half a point, else the whole points and "目", or "目半" with a half.
QString MarginText(double margin);
// From the user's side; nothing for a colour other than "黒" or "白".
std::optional<QString> VerdictText(double margin, const QString& userColour);

// The marks of every counted point: a black cross on a neutral point, a blue square on black's, a red
// square on white's, each 2 × 45 twips across around the point.
void DrawTerritoryMarks(Surface& picture, const BoardGeometry& geometry, const TerritoryCount& count);

// What "終局後計算" shows in the recording panel.
struct CountLabels {
    QString blackScore; // Label5(1)
    QString whiteScore; // Label5(3)
    QString result;     // Label12
};

// The counting on the main board: a press that counts marks the board and gives the labels; the next
// press clears. Clearing erases the marks from the points that are still empty and leaves the position
// as it stands, so the stones the user took off the board for the count (entries not yet saved) stay
// off; on a board drawn empty since the count (MainBoard::positionHidden) there is nothing to erase. The
// verdict text is kept from one count to the next: a user colour that is neither "黒" nor "白" shows the
// previous one.
class TerritoryCounter {
public:
    TerritoryCounter(MainBoard& board, Surface& picture) : board_(board), picture_(picture) {}

    CountLabels Count(int reach = kCountReach);
    void Clear();

    const TerritoryCount& lastCount() const { return last_; }

private:
    MainBoard& board_;
    Surface& picture_;
    TerritoryCount last_;
    QString verdict_;
    bool marked_ = false;
};

} // namespace rupora
