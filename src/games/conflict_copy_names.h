#pragma once
// The copies a sync client makes of a record that was changed on two computers at once. The client keeps
// both versions: the record under its own name, the other one under a name of its own making beside it.
// The program lists such a copy with the game it belongs to, never as a game of its own.
#include <QString>
#include <optional>

namespace rupora {

// The game whose record the file named `name` (a file name without its ".txt", as the game lists hold
// names) is a conflict copy of, or nothing for any other name. Known shapes, each as the client writes it
// in front of the extension:
//   Syncthing   "01.sync-conflict-20270101-123456-ABCDEFG" (date, time, the short id of the computer)
//   Dropbox     "01 (conflicted copy 2027-01-01)", "01 (山田's conflicted copy 2027-01-01)"
//   Nextcloud   "01 (conflicted copy 2027-01-01 123456)", "01 (conflicted copy 山田 2027-01-01 123456)"
// A name that merely looks like one ("第1局 (2)", "conflicted", a date of another form) is a game.
std::optional<QString> ConflictCopyOwner(QStringView name);

} // namespace rupora
