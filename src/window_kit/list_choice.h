#pragma once
// Reading and making the choice of a one-choice list, the same way in every window.
#include <QString>
#include <functional>

class QListWidget;
class QObject;

namespace rupora {

// The text and the row of a list's chosen entry; empty and −1 when none is chosen.
QString ChosenText(const QListWidget* list);
int ChosenRow(const QListWidget* list);
// Chooses entry `index` as a click on it would; an index the list does not have chooses nothing.
void ChooseRow(QListWidget* list, int index);
// Chooses the entry with exactly this text; with none (or an empty text), the list keeps its choice.
void ChooseText(QListWidget* list, const QString& text);
// Whether some entry of the list reads exactly `text`.
bool ListHolds(const QListWidget* list, const QString& text);
// Runs `chosen` whenever the list's choice becomes an entry (not when the choice is cleared).
void OnChoice(QListWidget* list, QObject* context, std::function<void()> chosen);

} // namespace rupora
