#include "window_kit/choice_list.h"

#include <QFocusEvent>
#include <QSignalBlocker>

namespace rupora {

void ChoiceList::focusInEvent(QFocusEvent* event) {
    // A list view makes its first row current when the focus arrives by the keyboard with none current.
    if (currentIndex().isValid()) return QListWidget::focusInEvent(event);
    const QSignalBlocker quiet(selectionModel());
    QListWidget::focusInEvent(event);
    selectionModel()->clearCurrentIndex();
}

} // namespace rupora
