/*
 * Hands the base class the parent's top-level window, or null without a parent, then applies the
 * shared card look.
 */
#include "window_kit/card_window.h"

#include "window_kit/card_window_look.h"

namespace rupora {

CardWindow::CardWindow(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent)
    : SecondaryWindow(platform, parent ? parent->window() : nullptr, parent), state_(state),
      opponentSource_(std::move(opponent)) {
    card::LookLikeCardWindow(this);
}

} // namespace rupora
