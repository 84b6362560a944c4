#pragma once
// Texts measured with the fonts the controls really use. The window layouts were made for fonts that
// are narrower than this desktop's; a control keeps its place and size, and what it shows is fitted to
// it, so that no text loses its beginning.
class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;

namespace rupora {

// Room in pixels at 100 % kept free on each side of a button's caption, inside the button's contents
// (grown with the display size).
constexpr int kCaptionGapPixels = 3;

// What a control keeps of the fitting below, for a window laid out again at another zoom
// (window_kit/window_zoom.h): the smallest size of a fitted caption, its font before it was fitted and the
// zoom then, and that a list shows every row or whole rows.
inline constexpr char kFittedCaptionProperty[] = "ruporaFittedCaption";
inline constexpr char kFittedLinesProperty[] = "ruporaFittedLines";
inline constexpr char kUnfittedFontProperty[] = "ruporaUnfittedFont";
inline constexpr char kUnfittedZoomProperty[] = "ruporaUnfittedZoom";
inline constexpr char kEveryRowProperty[] = "ruporaEveryRow";
inline constexpr char kWholeRowsProperty[] = "ruporaWholeRows";

// The width a button's caption may take: its contents less the gap on both sides.
int CaptionRoom(const QAbstractButton* button);

// Makes the button's font smaller, a quarter point at a time and down to `smallestPoints`, until its
// caption fits CaptionRoom. A caption that fits keeps its font.
void FitCaption(QAbstractButton* button, double smallestPoints = 7);

// FitCaption when the button is first shown (at once if it is shown already): every size tried loads a
// font, and a button on a panel that stays hidden until the user opens it need not have its fonts loaded
// at start. Its place and size must be set by then.
void FitCaptionWhenShown(QAbstractButton* button);

// Makes a caption of several lines smaller, a quarter point at a time and down to `smallestPoints`, until
// its lines fit the button's contents in height: fonts whose lines are taller than the layout's fonts'
// (Noto CJK's are nearly half as tall again as the IPA fonts') would put the last line on the edge.
void FitCaptionLines(QAbstractButton* button, double smallestPoints = 7);

// Makes a label's one line of text smaller, a quarter point at a time and down to `smallestPoints`, until
// it fits the label's width (the desktop's font may be larger than the layout's); from the size it had
// when first fitted, so that a shorter text later gets its size back.
void FitLabelLine(QLabel* label, double smallestPoints = 7);

// Makes a short list that shows all its entries high enough for every row in this desktop's font; a list
// as high as its rows or higher keeps its size.
void ShowEveryRow(QListWidget* list);

// Makes a list as high as fits in `room` pixels, in whole rows as high as its font's lines (the list's
// delegate gives its rows that height), one row at least. In a window laid out again, the room is what its
// parent then has below the list's top, less what it had left below the room now.
void ShowWholeRows(QListWidget* list, int room);

// For a phrase list that lists texts wider than its box: its open list is made as wide as its widest
// entry, and its box shows the beginning of its text. Run it whenever the entries or the text change
// from the program's side.
void ShowPhrasesWhole(QComboBox* combo);

} // namespace rupora
