#pragma once
// What the main window tells the user about the chosen game's record file: a record that could not be
// read whole, the questions before writing over one, and writes that did not happen.
#include <optional>

#include "platform/notice.h"
#include "store/move_table.h"
#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

// Told when a game is chosen whose record was not read whole; nothing for a whole one.
std::optional<Notice> PartialReadNotice(const RecordReadResult& read, const QString& path);

// Asked (OK / Cancel) instead of saving new moves into a record whose reading stopped at a line: OK opens
// the file in the text editor to mend it.
Notice ReadStoppedQuestion(const RecordReadResult& read, const QString& path);

// Asked (OK / Cancel) before new moves are appended to, or the record rewritten over, a record that was
// not read whole.
Notice SaveOverPartialReadQuestion(const RecordReadResult& read);
Notice EraseOverPartialReadQuestion(const RecordReadResult& read);
// Asked (OK / Cancel, Cancel the default) before "指定以降" cuts the record at stone `stoneNo`: the move
// and how many moves go with it.
Notice EraseQuestion(const MoveTable& table, int stoneNo);

// A comment that cannot be stored, naming the character and the move.
Notice UnstorableCommentNotice(const QString& character, int stoneNo);

// A save ("着手記録"), an erase ("指定以降") or a restore ("復 元") that did not happen.
Notice SaveFailedNotice(const SaveResult& result);
Notice EraseFailedNotice(const SaveResult& result);
Notice RestoreFailedNotice(const SaveResult& result);

// A click on the recording screen while the board shows another position than the last saved one (a
// position stepped to on the review or print screen), and a save of entries tried on the review screen.
Notice NotAtLastSavedPositionNotice();
Notice VariationNotSavedNotice();
// A placement that leaves its own group without a liberty and captures nothing: placed only on OK.
Notice SuicideQuestion();
// A placement that takes back a ko at once: placed only on OK.
Notice KoRetakeQuestion();
// The first click on a handicap game without entries: its stones on their usual points (2 to 9), or, for
// more, the user places them.
Notice HandicapStonesQuestion(int stones);
Notice HandicapByHandNotice(int stones);
// 着手記録 with `count` taken stones still on the board (automatic taking-off off).
QString CapturedStonesLeftPrompt(int count);
inline const QString kSaveMovesTitle = QStringLiteral("着手記録");
// A click in erase mode on a board drawn empty while the game's stones stand in memory.
Notice HiddenPositionEraseNotice();
// "終局後計算" on a board drawn empty while the game's stones stand in memory.
Notice CountOnHiddenPositionNotice();

// The row among the saved rows 1 … lastSavedRow that placed stone `stoneNo`; only such a stone can be
// erased from the record.
std::optional<int> SavedPlacementRow(const MoveTable& table, int stoneNo);

} // namespace rupora
