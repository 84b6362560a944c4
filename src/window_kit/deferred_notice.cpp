/*
 * A zero-length timer carries the notice out of the current event handler.
 */
#include "window_kit/deferred_notice.h"

#include <QTimer>

namespace rupora {

DeferredNotice::DeferredNotice(QObject* context, std::function<void(const Notice&)> show)
    : context_(context), show_(std::move(show)) {}

void DeferredNotice::post(const Notice& notice) {
    if (busy_ || !context_) return;
    busy_ = true;
    QTimer::singleShot(0, context_.data(), [this, notice] {
        show_(notice);
        // Cleared only once show_ returns, so posts made while the box is open are dropped.
        busy_ = false;
    });
}

} // namespace rupora
