#pragma once
// The events the program sends to assistive technology itself, recorded while a log lives: what a
// screen reader (Orca, through Qt's AT-SPI bridge) is told beside Qt's own events, which Qt sends only
// while assistive technology listens (never under the offscreen platform). Each entry keeps the event's
// type and the role and name of the object it is about, read when it was sent.
#include <QAccessible>
#include <QString>
#include <QStringList>
#include <vector>

#include "access/accessible_roles.h"

namespace rupora::test {

struct AccessibleEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* object;
};

class AccessibleEventLog {
public:
    AccessibleEventLog() {
        WatchAccessibleEvents([this](QAccessibleEvent& event) { record(event); });
    }
    ~AccessibleEventLog() { WatchAccessibleEvents({}); }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    std::vector<AccessibleEvent> events;

    // The names of the objects that took the focus, in order.
    QStringList focused() const { return namesOf(QAccessible::Focus); }
    // The words of the notifications shown (what Orca reads out as it happens).
    QStringList notified() const {
        QStringList said;
        for (const AccessibleEvent& e : events)
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) said += e.name;
        return said;
    }
    QStringList namesOf(QAccessible::Event type) const {
        QStringList names;
        for (const AccessibleEvent& e : events)
            if (e.type == type) names += e.name;
        return names;
    }
    void clear() { events.clear(); }

private:
    void record(QAccessibleEvent& event) {
        if (QAccessibleInterface* iface = event.accessibleInterface())
            events.push_back({event.type(), iface->role(), iface->text(QAccessible::Name), iface});
    }
};

} // namespace rupora::test
