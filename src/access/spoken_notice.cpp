/*
 * Has a message read out through a child widget of the window that is hidden from the start. Say
 * reuses the window's notice or makes it, and the words become its accessible name before the
 * event goes out.
 */
#include "access/spoken_notice.h"

#include <QAccessible>

#include "access/accessible_roles.h"

namespace rupora {

SpokenNotice::SpokenNotice(QWidget* window) : QWidget(window) {
    UseProgramAccessibleRoles();
    RenewAccessibleInterface(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenNotice::say(const QString& words) {
    setAccessibleName(words);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    SendAccessibleEvent(shown);
}

SpokenNotice* NoticeOf(const QWidget* window) {
    // Direct children only: a notice deeper down may belong to a child window.
    return window ? window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Say(QWidget* widget, const QString& words) {
    if (!widget || words.isEmpty()) return;
    QWidget* window = widget->window();
    SpokenNotice* notice = NoticeOf(window);
    if (!notice) notice = new SpokenNotice(window);
    notice->say(words);
}

} // namespace rupora
