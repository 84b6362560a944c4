#pragma once
// A message about a change the user just made to a text field, shown once the event that made the
// change has returned. A modal message box must never run inside a text-change handler or an
// input-method event: its event loop would take the input method's next delivery of the same commit
// into the field, again and again. The field is put back at once by its window; only the telling waits.
//
// One at a time: while a message waits or is shown, further ones are dropped (each field was put back
// already; the user hears why once).
#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/notice.h"

namespace rupora {

class DeferredNotice {
public:
    // `context` is the window the message belongs to: a message still waiting when it is gone is
    // dropped. `show` shows one message box and returns when it is closed.
    DeferredNotice(QObject* context, std::function<void(const Notice&)> show);

    void post(const Notice& notice);
    // A message waits or is on the screen.
    bool busy() const { return busy_; }

private:
    QPointer<QObject> context_;
    std::function<void(const Notice&)> show_;
    bool busy_ = false;
};

} // namespace rupora
