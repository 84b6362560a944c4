#pragma once
// The window a message box or a file dialog opens over, as its parent: Qt makes that window the box's
// transient parent, which a Wayland compositor needs to centre the box over it (without one the box lands
// at the screen's corner or outside the window).
class QObject;
class QWidget;

namespace rupora {

// The window of `asker`; without one, the window in front: the active window, or, where none is active
// (under Wayland, right after another window or box closed), the modal window the program shows (the
// windows over the main window are modal to it), or else a window it shows.
QWidget* AskingWindow(const QObject* asker = nullptr);

} // namespace rupora
