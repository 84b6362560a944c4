// A sync client's conflict copy of the chosen game: told once, with the offer to compare the two.
#include <QFileInfo>
#include <QListWidget>

#include "games/game_listing.h"
#include "mainwin/form1.h"
#include "sync_conflicts/conflict_window.h"

namespace rupora {

// Each copy is offered once in a run (a return from another window chooses the game again); the list's
// mark stays until the user has chosen what to keep. One copy at a time: after a resolution the game
// is chosen again, which offers the next.
void Form1::OfferConflictComparison() {
    const QString opponent = chosenOpponent(), game = chosenGame();
    if (game.isEmpty()) return;
    for (const GameListEntry& entry : rupora::ListGames(state_.RecordsFolder, opponent)) {
        if (entry.name != game) continue;
        for (const QString& copy : entry.conflictCopies) {
            const QString path = recordPath(state_.RecordsFolder, opponent, copy);
            if (conflictsOffered_.contains(path)) continue;
            conflictsOffered_.insert(path);
            if (!ask(ConflictOfferQuestion(game, QFileInfo(path).fileName()))) return;
            ConflictWindow* window =
                OpenConflictWindow(platform_, state_.RecordsFolder, opponent, game, copy, this);
            connect(window, &QDialog::accepted, this, [this, game] { ChooseListedGame(game); });
            return;
        }
    }
}

void Form1::ChooseListedGame(const QString& game) {
    ListGames();
    DrawEmptyBoard();
    ClearGameTexts();
    const QList<QListWidgetItem*> items = List2->findItems(game, Qt::MatchExactly);
    if (items.isEmpty()) return;
    {
        const QSignalBlocker quiet(List2);
        List2->setCurrentItem(items.front());
    }
    List2_Click();
}

} // namespace rupora
