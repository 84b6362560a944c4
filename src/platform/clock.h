/*
 * Lets code ask for the date through an interface, so that a fixed day can stand in for the
 * system's.
 */
#pragma once
// Today's date.
#include <QDate>

namespace rupora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace rupora
