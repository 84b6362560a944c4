#include "access/enter_presses_buttons.h"

#include <QPushButton>

namespace rupora {

// An auto-default button presses on Enter while it has the focus and is drawn as the default button then;
// outside a dialog that is all it does.
void LetEnterPressButtons(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->window() == window) button->setAutoDefault(true);
}

} // namespace rupora
