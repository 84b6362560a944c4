#pragma once
// The data folder's lock at the program's start, with what the user is told when it cannot be taken.
#include <QString>
#include <optional>

#include "platform/message_boxes.h"
#include "store/folder_lock.h"

namespace rupora {

// Takes the data folder's lock. Gives the lock when the program may run (held, or none in a read-only
// folder) and nothing when it is to end, after telling why in a message box and on standard error:
// another program holds the lock, or no lock file can be written. A lock file whose holder cannot be
// checked is taken over when the user answers OK to the question that no other program uses the folder.
// While the lock is held, the temporary files of saves cut off by a crash are removed; `namesToLookAt`
// (when given) then tells whether that walk met a name the search for code page 932 names should look at
// (RemoveUnfinishedSavesNotingNames), and stays true when there was no walk.
std::optional<DataFolderLock> LockForStart(const QString& appFolder, MessageBoxes& boxes,
                                           bool* namesToLookAt = nullptr);

inline const QString kCannotStartTitle = QStringLiteral("ルポラを起動できません");

} // namespace rupora
