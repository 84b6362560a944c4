#pragma once
// A list whose current row is the user's choice (the main window's games): it takes the focus from Tab
// too, but the focus arriving makes no row current, so that reaching the list chooses nothing; the arrow
// keys then choose.
#include <QListWidget>

namespace rupora {

class ChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace rupora
