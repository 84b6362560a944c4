#pragma once
// Roles for assistive technology that Qt's own would give wrongly.
//   - A plain QFrame is a "frame" to AT-SPI, the role of a window: a screen reader (Orca) then takes the
//     controls inside it for another window than the active one and stays silent on them. The program's
//     boxes drawn around controls are PlainFrame, a filler that the reader passes over.
//   - SpokenNotice (spoken_notice.h) is a notification, read out when it is shown.
#include <QAccessible>
#include <QFrame>
#include <functional>

class QWidget;

namespace rupora {

// Makes the program's roles known to Qt's accessibility; done by the widgets below when they are made,
// and again at no cost.
void UseProgramAccessibleRoles();
// Drops an interface Qt made for `widget` before its role was known (a widget's base class may be asked
// for while it is being made, a control before its window gave it its own interface), so that the next
// query makes it anew with the role `wanted`.
void RenewAccessibleInterface(QWidget* widget, QAccessible::Role wanted);

// Sends an event of the program's own to assistive technology (a point of the board focused, a notice
// shown). Qt sends nothing while no assistive technology listens, as under the offscreen platform of the
// tests: the watcher set by WatchAccessibleEvents sees every event all the same.
void SendAccessibleEvent(QAccessibleEvent& event);
// Sets the one watcher (none: empty).
void WatchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher);

class PlainFrame : public QFrame {
    Q_OBJECT
public:
    explicit PlainFrame(QWidget* parent = nullptr);
};

} // namespace rupora
