#pragma once
// Texts measured with the fonts the controls really use. The window layouts were made for fonts that
// are narrower than this desktop's; a control keeps its place and size, and what it shows is fitted to
// it, so that no text loses its beginning.
class QAbstractButton;
class QComboBox;

namespace rupora {

// Room in pixels kept free on each side of a button's caption, inside the button's contents.
constexpr int kCaptionGapPixels = 3;

// The width a button's caption may take: its contents less the gap on both sides.
int CaptionRoom(const QAbstractButton* button);

// Makes the button's font smaller, a quarter point at a time and down to `smallestPoints`, until its
// caption fits CaptionRoom. A caption that fits keeps its font.
void FitCaption(QAbstractButton* button, double smallestPoints = 7);

// For a phrase list that lists texts wider than its box: its open list is made as wide as its widest
// entry, and its box shows the beginning of its text. Run it whenever the entries or the text change
// from the program's side.
void ShowPhrasesWhole(QComboBox* combo);

} // namespace rupora
