// "終局後計算" and "対戦記録" of the recording panel: counting a finished game and logging its result.
#include <QLabel>

#include "board/main_board.h"
#include "drawing/picture_box.h"
#include "games/game_words.h"
#include "mainwin/record_notices.h"
#include "mainwin/recording_panel.h"
#include "mainwin/result_choice_dialog.h"
#include "mainwin/results_log.h"
#include "mainwin/territory_count.h"

namespace rupora::form1 {

// A press that counts marks every counted point and shows both scores and the result; the next press
// empties the three labels and takes the marks off again (TerritoryCounter::Clear). A redisplay of the
// recording screen draws the board anew and makes the next press count. A board drawn empty over the
// game's stones (after a change of screen or the return from another window) is not counted: the marks
// would lie among stones the user cannot see. The user shows the game again first, as for a click on it.
void RecordingPanel::CountTerritory(int reach) {
    if (!counter_) counter_ = std::make_unique<TerritoryCounter>(host_.board(), host_.boardPicture());
    if (countNext_ && host_.board().positionHidden()) {
        tell(CountOnHiddenPositionNotice());
        return;
    }
    if (countNext_) {
        countNext_ = false;
        const CountLabels labels = counter_->Count(reach);
        Label5[1]->setText(labels.blackScore);
        Label5[3]->setText(labels.whiteScore);
        Label12->setText(labels.result);
    } else {
        countNext_ = true;
        Label5[1]->clear();
        Label5[3]->clear();
        Label12->clear();
        counter_->Clear();
    }
}

// Appends the result shown to the results log and opens the log in the text editor. Without a count the
// user chooses how the game ended (resigned, on time, a draw, adjourned) and that is logged in a line of
// the same shape; キャンセル, or no game chosen, only opens the log. A log that cannot be written is told,
// and the result stays on the screen.
void RecordingPanel::AppendResultLog() {
    const QString path = state_.AppFolder + u'/' + kResultsLogName;
    const QString opponent = host_.chosenOpponent(), game = host_.chosenGame();
    const MoveRow header = host_.board().moves()[0];
    const QString colour = host_.board().moves().userColour();
    const QDate today = platform_.clock.today();
    const auto logAndOpen = [this, path, opponent, game, header, colour, today](const QString& result) {
        const QString line = ResultLogLine(opponent, game, header.x, colour, header.y, result, today);
        if (const SaveResult saved = AppendResultLine(path, line); !saved.ok()) {
            tell({QStringLiteral("対戦記録に書き込めませんでした。\n") + saved.message(),
                  QStringLiteral("対戦記録")});
            return;
        }
        platform_.editor.open(path);
    };
    if (!Label12->text().trimmed().isEmpty()) {
        logAndOpen(Label12->text());
        return;
    }
    if (game.isEmpty()) {
        tell({QStringLiteral("「計算結果」が実行されていないため、対戦記録の表示のみをします。"),
              QStringLiteral("対戦記録を表示します。")});
        platform_.editor.open(path);
        return;
    }
    AskUncountedResult(
        OpponentsGameText(opponent, game), colour, host_.panelWindow(),
        [logAndOpen, colour](const QString& result) { logAndOpen(UncountedResultText(colour, result)); },
        [this, path] { platform_.editor.open(path); });
}

} // namespace rupora::form1
