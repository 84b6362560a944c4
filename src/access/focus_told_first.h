#pragma once
// A control that takes the focus is told focused to assistive technology before anything else of it.
// Qt tells the focus only once the control has handled its focus-in, and a line edit reached by Tab
// selects its text there: the caret's move went out first, and Orca then took the field as focused
// already and never read it (対局名 in 対局一覧, 差出人 on the card). While a widget has taken the focus and
// its focus is not yet told, its caret and selection events are held back (the reader reads the caret
// with the field anyway); everything else passes to Qt's bridge unchanged.
#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <functional>

namespace rupora {

class FocusToldFirst : public QObject {
public:
    // Watches the application's focus and goes between Qt and its AT-SPI bridge; made once at start-up.
    // `forward` takes the events passed on (Qt's bridge when empty).
    explicit FocusToldFirst(std::function<void(QAccessibleEvent*)> forward = {}, QObject* parent = nullptr);
    ~FocusToldFirst() override;

    // One event on its way to the bridge.
    void pass(QAccessibleEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QAccessibleEvent*)> forward_;
    QPointer<QObject> focusNotTold_;
};

} // namespace rupora
