// A sync client's conflict copy of the chosen game: told once, with the offer to compare the two.
#include <QFileInfo>
#include <QListWidget>

#include "games/game_listing.h"
#include "mainwin/form1.h"
#include "sync_conflicts/conflict_window.h"

namespace rupora {

// A game's copies are offered once in a run (a return from another window chooses the game again): キャンセル
// leaves them until the next start, and the list's mark stays. One copy at a time: after a resolution the
// game is chosen again, which offers the next.
void Form1::OfferConflictComparison() {
    const QString opponent = chosenOpponent(), game = chosenGame();
    if (game.isEmpty()) return;
    QStringList copies, paths; // the game's copies not offered yet, and their files
    for (const GameListEntry& entry : rupora::ListGames(state_.RecordsFolder, opponent))
        if (entry.name == game)
            for (const QString& copy : entry.conflictCopies)
                if (const QString path = recordPath(state_.RecordsFolder, opponent, copy);
                    !conflictsOffered_.contains(path)) {
                    copies << copy;
                    paths << path;
                }
    if (copies.isEmpty()) return;
    for (const QString& path : paths)
        conflictsOffered_.insert(path);
    if (!ask(ConflictOfferQuestion(game, QFileInfo(paths.first()).fileName(), int(copies.size()) - 1)))
        return;
    ConflictWindow* window =
        OpenConflictWindow(platform_, state_.RecordsFolder, opponent, game, copies.first(), this);
    connect(window, &QDialog::accepted, this, [this, game, rest = paths.mid(1)] {
        for (const QString& path : rest)
            conflictsOffered_.remove(path);
        ChooseListedGame(game);
    });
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
