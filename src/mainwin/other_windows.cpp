// The windows the main window opens over itself: each made at its first showing and kept, shown over
// this one (which takes no input meanwhile, SecondaryWindow); leaving one makes this window active again
// (Form_Activate). One shows at a time: the reply and address windows, which open each other, hand over,
// so that leaving either comes back to this window with nothing left above it.
#include <initializer_list>

#include "address/form5.h"
#include "archive/form6.h"
#include "mainwin/form1.h"
#include "overview/games_overview_window.h"
#include "registration/form2.h"
#include "reply/form4.h"

namespace rupora {

// Shows a window of the program over this one, in place of any other shown; one shown already is
// activated again, as the program shows it anew.
void Form1::Bring(SecondaryWindow* window) {
    for (QWidget* other : std::initializer_list<QWidget*>{form2_, form4_, form5_, form6_, overview_})
        if (other && other != window && other->isVisible()) other->hide();
    if (window->isVisible())
        window->Form_Activate();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void Form1::showRegistrationWindow() {
    // The registration window: made at its first showing, shown over this one.
    // When the user leaves it, this window becomes active again.
    if (!form2_) {
        form2_ = new Form2(state_, platform_, this);
        connect(form2_, &Form2::returned, this, [this] { Form_Activate(); });
        // Registering a colour clears the main board to it; leaving the board colour window shows the
        // main window with its board in that colour. The registration window, which would stay above
        // its parent, is hidden with its state kept, as every left window is.
        connect(form2_, &Form2::boardColourRegistered, this, [this] { DrawEmptyBoard(); });
        connect(form2_, &Form2::boardColourReturned, this, [this] {
            form2_->hide();
            Form_Activate();
        });
    }
    Bring(form2_);
}

void Form1::showArchiveWindow() {
    // The delete/archive/restore window, made and kept like the registration window. It opens on the
    // game this window shows, the one the user has in hand, not on the one last chosen over there.
    if (!form6_) {
        form6_ = new Form6(state_, platform_, this);
        connect(form6_, &Form6::returned, this, [this] { Form_Activate(); });
        form6_->openOnGameShown([this] { return Form6::GameShown{chosenOpponent(), chosenGame()}; });
    }
    Bring(form6_);
}

// The reply window, made at its first showing like the registration window.
void Form1::showReplyWindow() {
    if (!form4_) {
        form4_ = new Form4(
            state_, platform_, [this] { return chosenOpponent(); }, this);
        connect(form4_, &Form4::returned, this, [this] { Form_Activate(); });
        connect(form4_, &Form4::addressRequested, this, [this] { showAddressWindow(); });
    }
    Bring(form4_);
}

// The address window, likewise.
void Form1::showAddressWindow() {
    if (!form5_) {
        form5_ = new Form5(
            state_, platform_, [this] { return chosenOpponent(); }, this);
        connect(form5_, &Form5::returned, this, [this] { Form_Activate(); });
        connect(form5_, &Form5::replyRequested, this, [this] { showReplyWindow(); });
    }
    Bring(form5_);
}

// The games overview (F2), likewise.
void Form1::ShowGamesOverview() {
    if (!SettleUnsavedEntries(UnsavedRoad::OtherWindow)) return;
    if (!overview_) {
        overview_ = new GamesOverview(state_, platform_, this, this);
        connect(overview_, &GamesOverview::returned, this, [this] { Form_Activate(); });
        overview_->mayChooseGame = [this] { return SettleUnsavedEntries(UnsavedRoad::OtherGame); };
        connect(overview_, &GamesOverview::gameChosen, this,
                [this](const QString& opponent, const QString& game) { ChooseGame(opponent, game); });
    }
    Bring(overview_);
}

} // namespace rupora
