#include "access/focus_told_first.h"

#include <QApplication>
#include <QTimer>

namespace rupora {
namespace {

FocusToldFirst*& Current() {
    static FocusToldFirst* current = nullptr;
    return current;
}

void Pass(QAccessibleEvent* event);

// Qt's own road to its AT-SPI bridge, through public API only: without an update handler, Qt hands an
// event to its platform's bridge, so the handler steps aside for this one event.
void ToBridge(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    if (event->type() == QAccessible::TableModelChanged) {
        // Qt has applied the table's change to its cached cells already: a second pass of the same rows
        // inserted or removed would shift them again. A reset of the table's cache is safe to repeat.
        QAccessibleTableModelChangeEvent reset(event->accessibleInterface(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    } else {
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(Pass);
}

void Pass(QAccessibleEvent* event) {
    if (Current()) Current()->pass(event);
}

} // namespace

FocusToldFirst::FocusToldFirst(std::function<void(QAccessibleEvent*)> forward, QObject* parent)
    : QObject(parent), forward_(forward ? std::move(forward) : ToBridge) {
    Current() = this;
    QAccessible::installUpdateHandler(Pass);
    qApp->installEventFilter(this);
}

FocusToldFirst::~FocusToldFirst() {
    QAccessible::installUpdateHandler(nullptr);
    Current() = nullptr;
}

bool FocusToldFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        focusNotTold_ = watched;
        // A focus Qt does not tell (a menu's) holds nothing back past this turn of the event loop.
        QTimer::singleShot(0, this, [this, watched] {
            if (focusNotTold_ == watched) focusNotTold_ = nullptr;
        });
    }
    return false;
}

void FocusToldFirst::pass(QAccessibleEvent* event) {
    if (focusNotTold_ && event->object() == focusNotTold_) {
        switch (event->type()) {
        case QAccessible::Focus:
            focusNotTold_ = nullptr;
            break;
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return;
        default:
            break;
        }
    }
    forward_(event);
}

} // namespace rupora
