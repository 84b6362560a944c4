#pragma once
// Labels and command buttons of the main window's panels, placed in twips.
#include <QLabel>
#include <QString>

#include "drawing/twips.h"

namespace rupora {

inline QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, parent);
    PlaceTw(label, x, y, width, height);
    return label;
}

// A button of a panel's control array: its index in the array, caption and place.
struct PanelButton {
    int index;
    const char16_t* caption;
    int x, y, width, height;
};

} // namespace rupora
