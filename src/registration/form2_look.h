#pragma once
// The registration window's colours and fonts; placing and colouring go through drawing/twips.h and
// window_kit/widget_look.h like every window's.
#include <QColor>
#include <QListWidget>
#include <QPalette>
#include <QWidget>

#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "window_kit/fit_text.h"
#include "window_kit/widget_look.h"

namespace rupora::form2 {

using rupora::PlaceTw;
using rupora::Px;
using rupora::SetColours;

constexpr QColor kFormBlue(128, 128, 255);
constexpr QColor kPanelGreyQ(224, 224, 224);
constexpr QColor kFrameText(64, 64, 64);
constexpr QColor kLightCyan(192, 255, 255);

// Makes a short list tall enough to show all its rows at once, keeping its top left and width: in this
// desktop's fonts the rows are taller than the designed height allows, and a list that scrolls hides a
// row. Run it after the rows are added.
inline void ShowAllRows(QListWidget* list) {
    list->setProperty(kEveryRowProperty, true); // and again at another zoom (window_kit/window_zoom.h)
    int rows = 0;
    for (int i = 0; i < list->count(); ++i)
        rows += list->sizeHintForRow(i);
    const int needed = rows + 2 * list->frameWidth();
    if (list->height() < needed) list->resize(list->width(), needed);
}

inline const char16_t* const kPGothic = u"ＭＳ Ｐゴシック";
inline const char16_t* const kGothic = u"ＭＳ ゴシック";

} // namespace rupora::form2
