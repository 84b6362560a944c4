/*
 * Supplies accessible interfaces with the program's own roles, and one way out for the events it
 * sends itself. Qt keeps the interface it has made for an object, so a constructor here first
 * installs the factory and then drops an interface that has the wrong role.
 */
#include "access/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

#include "access/spoken_notice.h"

namespace rupora {
namespace {

// Qt asks with the object's class name and then with those of its base classes, so a subclass gets
// its base's role too. Null leaves the object to Qt's other factories.
QAccessibleInterface* ProgramRoles(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView(PlainFrame::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1StringView(SpokenNotice::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

std::function<void(QAccessibleEvent&)>& Watcher() {
    static std::function<void(QAccessibleEvent&)> watcher;
    return watcher;
}

} // namespace

void SendAccessibleEvent(QAccessibleEvent& event) {
    // The watcher runs before Qt gets the event.
    if (Watcher()) Watcher()(event);
    QAccessible::updateAccessibility(&event);
}

void WatchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher) {
    Watcher() = std::move(watcher);
}

void UseProgramAccessibleRoles() {
    QAccessible::installFactory(ProgramRoles); // once: Qt keeps a factory only once
}

void RenewAccessibleInterface(QWidget* widget, QAccessible::Role wanted) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

PlainFrame::PlainFrame(QWidget* parent) : QFrame(parent) {
    UseProgramAccessibleRoles();
    RenewAccessibleInterface(this, QAccessible::Client);
}

} // namespace rupora
