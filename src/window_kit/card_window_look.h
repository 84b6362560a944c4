#pragma once
// What the two card windows, the reply (はがき返信) and the address side (はがき宛名), share in how they look
// and how their controls are made: the window's colour, the postcard preview's place, the font of their
// controls, the grid of buttons at the right, and the lists of fonts and kinds (their choice is read
// through window_kit/list_choice.h).
#include <QColor>
#include <QString>

#include "window_kit/list_choice.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace rupora::card {

constexpr QColor kWindowColour(208, 216, 240);
// The postcard preview, 100 × 148 mm, at its top left in twips.
constexpr int kPreviewLeft = 540;
constexpr int kPreviewTop = 360;
inline const char16_t* const kPGothic = u"ＭＳ Ｐゴシック";

// The window's own colour and its controls' font (ＭＳ Ｐゴシック 9 pt).
void LookLikeCardWindow(QWidget* window);

// A button of the grid at the right: column 0 to 2 from 6600 twips across, row 0 on from `top`, each
// 1620 × 600 twips, in ＭＳ Ｐゴシック bold of `points`.
QPushButton* MakeGridButton(QWidget* parent, const QString& caption, int column, int row, int top,
                            double points);

// A caption in ＭＳ Ｐゴシック.
QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y, int width, int height, double points,
                    bool bold);

// A list of fonts or card kinds: white, ＭＳ Ｐゴシック 10.5 pt, no bar across; its chosen entry is read
// when it takes the focus.
void LookLikeChoiceList(QListWidget* list);

} // namespace rupora::card
