/*
 * Reads a list's choice from its selection, not its current entry, which can remain without being
 * selected; choosing moves the current entry, and in a one-choice list that selects it.
 */
#include "window_kit/list_choice.h"

#include <QListWidget>

namespace rupora {

QString ChosenText(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

int ChosenRow(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

void ChooseRow(QListWidget* list, int index) {
    // Qt would take a row outside the list as no current entry.
    if (index >= 0 && index < list->count()) list->setCurrentRow(index);
}

void ChooseText(QListWidget* list, const QString& text) {
    if (text.isEmpty()) return;
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // Of several entries with the same text, the first is chosen.
    if (!found.isEmpty()) list->setCurrentItem(found.first());
}

bool ListHolds(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return true;
    return false;
}

void OnChoice(QListWidget* list, QObject* context, std::function<void()> chosen) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, [list, chosen = std::move(chosen)] {
        // Clearing the selection emits this signal too.
        if (!list->selectedItems().isEmpty()) chosen();
    });
}

} // namespace rupora
