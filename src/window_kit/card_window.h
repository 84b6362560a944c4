#pragma once
// The base of the two card windows, the reply (はがき返信) and the address side (はがき宛名): a window beside
// the main window that works for the opponent chosen there, in the card windows' look, and that tells
// refusals of typed text after the typing's event has returned.
#include <QString>
#include <QStringList>
#include <functional>

#include "store/program_state.h"
#include "window_kit/deferred_notice.h"
#include "window_kit/secondary_window.h"

namespace rupora {

class CardWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The name of the opponent chosen in the main window; empty when none is.
    using OpponentSource = std::function<QString()>;

    CardWindow(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent);

    // The opponent the window was last shown for.
    const QString& opponent() const { return opponent_; }

protected:
    // Asks the main window which opponent is chosen now and keeps it in opponent().
    void readOpponent() { opponent_ = opponentSource_ ? opponentSource_() : QString(); }

    ProgramState& state_;
    QString opponent_;
    DeferredNotice typingNotice_{this, [this](const Notice& n) { tell(n); }};

private:
    OpponentSource opponentSource_;
};

} // namespace rupora
