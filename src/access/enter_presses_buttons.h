#pragma once
// Enter presses the push button that has the focus, as Space does, in every window of the program (Qt
// gives buttons Enter only in dialogs). The windows are not dialogs and have no default button: Enter in a
// field is the field's own (the reply text's new line, the typed coordinates' move).
class QWidget;

namespace rupora {

// Every push button of `window` made so far presses on Enter while it has the focus.
void LetEnterPressButtons(QWidget* window);

} // namespace rupora
