#pragma once
// What the main window tells the user when the chosen game's record was changed on disk since it was
// read: another computer's moves brought by a sync client, a file cut off or rewritten there.
#include <span>

#include "platform/notice.h"
#include "store/move_table.h"
#include "store/text_file.h"

namespace rupora {

// Entries in words, in order: "3 黒 １６・四、4 白 ４・十六、取り上げ 4（１・一）"; at most ten are named,
// the rest counted ("…ほか 3 手").
QString EntriesInWords(std::span<const MoveRow> entries, int colourOffset);

// The record gained `added` entries elsewhere (`words` names them).
// - They are the user's entries already: nothing more is written; the board shows the record.
Notice AddedElsewhereSameNotice(int added, const QString& words);
// - The user's entries (`mine`) can follow them, from stone number `firstStone` on: asked (OK / Cancel)
//   before they are written after them. `alreadyRecorded` of the user's first entries were among the
//   added ones.
Notice AddedElsewhereFollowQuestion(int added, const QString& words, int alreadyRecorded, int following,
                                    const QString& mine);
// - They cannot follow (colours would turn, a stone would land on a stone): nothing is written, the
//   board shows the record as it is now, and the user's entries are listed to be placed again.
Notice AddedElsewhereNotFollowingNotice(int added, const QString& words, const QString& mine);
// Any other change (shorter, rewritten, a line that cannot be read): nothing written, the board kept.
Notice RewrittenElsewhereNotice(const QString& path);

// An erase ("指定以降") or a restore ("復 元") on a record that changed since it was shown: nothing is
// written. `words` names the entries added elsewhere, empty for any other change.
Notice EraseOnChangedRecordNotice(int added, const QString& words);
Notice RestoreOnChangedRecordNotice(int added, const QString& words);
// "復 元" from the game's own backup on a record changed since the last save or erase.
Notice RestoreOverLaterChangeNotice();
// The game's own backup of a change could not be saved.
Notice GameBackupNotSavedNotice(const SaveResult& result);

} // namespace rupora
