#pragma once
// What the registration window and the archive window share beside their own controls: the grey panel
// Picture4 with the opponent list List1 and the game list List2, the listing of the records folder into
// them and the choosing in them, the picture area of the small board, and the grey frames.
#include <QString>
#include <array>

#include "drawing/colour.h"
#include "window_kit/list_choice.h"

class QColor;
class QGroupBox;
class QLabel;
class QListWidget;
class QWidget;

namespace rupora {

class PictureBox;

struct RecordLists {
    QWidget* Picture4 = nullptr;
    QListWidget* List1 = nullptr; // opponents
    QListWidget* List2 = nullptr; // games of the opponent chosen in List1
};

// Picture4 in `window`, at the windows' shared place for it: List1 in ＭＳ Ｐゴシック 11.25 pt, List2 in
// ＭＳ ゴシック 11.25 pt bold, both white.
RecordLists MakeRecordLists(QWidget* window);

// The picture area of the small board, below Picture4, showing `background` until drawn on.
PictureBox* MakeSmallBoardPicture(QWidget* window, Colour background);

// The five field captions 対局者, 対局名, 手合割, コミ出し, 手　番 in `frame`: maroon boxes at the y of
// `rows`, each holding its label centred in ＭＳ Ｐゴシック 12 pt bold, white.
void MakeFieldCaptions(QWidget* frame, const std::array<int, 5>& rows, std::array<QWidget*, 5>& boxes,
                       std::array<QLabel*, 5>& labels);

// A frame with its caption on the line at the top left, in ＭＳ Ｐゴシック 11.25 pt bold, RGB(64, 64, 64)
// text on `background`.
QGroupBox* MakeCaptionFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                            const QColor& background);

// ListOpponents: the opponents of `recordsFolder` into List1, nothing chosen.
void FillOpponentList(QListWidget* list, const QString& recordsFolder);
// ListGames: the games of `opponent` (with none, the records folder itself) into List2, nothing chosen. A
// game with conflict copies carries kConflictMark (window_kit/entry_mark.h: the entry's text stays the
// game's name); the list's delegate must show marks (EntryMarks).
void FillGameList(QListWidget* list, const QString& recordsFolder, const QString& opponent);

} // namespace rupora
