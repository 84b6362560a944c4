/*
 * Sets colours, fonts and places in twips for the card windows' controls, so that both windows get
 * theirs from one place.
 */
#include "window_kit/card_window_look.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "access/accessible_lists.h"
#include "drawing/twips.h"
#include "window_kit/widget_look.h"

namespace rupora::card {

void LookLikeCardWindow(QWidget* window) {
    SetColours(window, kWindowColour, Qt::black);
    SetFont(window, kPGothic, 9, false);
}

QPushButton* MakeGridButton(QWidget* parent, const QString& caption, int column, int row, int top,
                            double points) {
    auto* button = new QPushButton(caption, parent);
    // Steps of 1740 and 720 leave 120 twips between buttons: column 2, row 1 with top 360 lies at
    // 10080, 1080.
    PlaceTw(button, 6600 + column * 1740, top + row * 720, 1620, 600);
    SetFont(button, kPGothic, points, true);
    // In a QDialog, Enter typed in another control can press an auto-default button; this rules it
    // out.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y, int width, int height, double points,
                    bool bold) {
    auto* label = new QLabel(text, parent);
    PlaceTw(label, x, y, width, height);
    SetFont(label, kPGothic, points, bold);
    return label;
}

void LookLikeChoiceList(QListWidget* list) {
    SetFont(list, kPGothic, 10.5, false);
    SetColours(list, Qt::white, Qt::black);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SayCurrentEntryOnFocus(list);
}

} // namespace rupora::card
