/*
 * Gives windows, buttons, captions and lists one look, and reads, sets and watches a list's choice
 * by its entries' text. Positions and sizes are in twips. A choice made through ChooseText changes
 * the selection like a click, so a callback set with OnChoice runs for it too.
 */
#include "platform/card_window_look.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/widget_look.h"

namespace rupora::card {

void LookLikeCardWindow(QWidget* window) {
    SetColours(window, kWindowColour, Qt::black);
    SetFont(window, kPGothic, 9, false);
}

QPushButton* MakeGridButton(QWidget* parent, const QString& caption, int column, int row, int top,
                            double points) {
    auto* button = new QPushButton(caption, parent);
    // The steps leave 120 twips between buttons both ways: column 1, row 2 starts at x 8340, y top
    // + 1440.
    PlaceTw(button, 6600 + column * 1740, top + row * 720, 1620, 600);
    SetFont(button, kPGothic, points, true);
    // Otherwise Enter in a dialog could press this button.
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
}

QString ChosenText(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

// A text the list lacks leaves the present choice standing.
void ChooseText(QListWidget* list, const QString& text) {
    if (text.isEmpty()) return;
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty()) list->setCurrentItem(found.first());
}

// Clearing the selection also emits the signal, hence the check; the connection ends with
// `context`.
void OnChoice(QListWidget* list, QObject* context, std::function<void()> chosen) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, [list, chosen = std::move(chosen)] {
        if (!list->selectedItems().isEmpty()) chosen();
    });
}

} // namespace rupora::card
