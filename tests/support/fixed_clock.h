#pragma once
// A clock that always says the same day.
#include <QDate>

#include "platform/clock.h"

namespace rupora {

class FixedClock : public Clock {
public:
    QDate date;
    explicit FixedClock(QDate d) : date(d) {}
    QDate today() const override { return date; }
};

} // namespace rupora
