#pragma once
// The copy of a game for the e-mail Go program ネトラ. It reads its games from a folder tree of its own:
//   <export folder>/<opponent>/<game>.txt            the game
//   <export folder>/<opponent>/ﾊﾞｯｸﾃﾞｰﾀ/<game>.txt   a second copy (half-width katakana folder name)
// The export folder is "_1ネトラ棋譜" in the user's home folder.
//
// A file holds one line per row of the move table, row 0 to the last row read: the record's five fields,
// the date always 10 characters wide and the text always 30, padded with spaces. The header's colour is
// kept only when it is "黒": "白" is written as 30 spaces. Code page 932, CRLF.
#include <QString>
#include <optional>

#include "platform/notice.h"
#include "store/move_table.h"

namespace rupora {

inline const QString kNetoraFolderName = QStringLiteral("_1ネトラ棋譜");
inline const QString kNetoraBackupFolderName = QStringLiteral("ﾊﾞｯｸﾃﾞｰﾀ");

// $HOME/_1ネトラ棋譜.
QString DefaultNetoraFolder();

// The text of an exported file for rows 0 … lastRow of `table`.
QString NetoraRecordText(const MoveTable& table, int lastRow);

// Told when there is no chosen game to copy.
Notice NoGameToExportNotice();
// Told when the copy has been written: names the folder it went to, <export folder>/<opponent>.
Notice ExportedNotice(const QString& exportFolder, const QString& opponent);

// Writes both files of `game` of `opponent` under `exportFolder`, making the folders that are missing
// and replacing files of an earlier export: both or neither (a failure leaves both files, and the
// folders, as they were). Refuses an empty opponent or game name. Nothing when all went well, else what
// to tell the user.
[[nodiscard]] std::optional<Notice> ExportForNetora(const QString& exportFolder, const QString& opponent,
                                                    const QString& game, const MoveTable& table, int lastRow);

} // namespace rupora
