#pragma once
// What the archive window asks and tells: the prompts and titles of its message boxes.
#include <QString>
#include <QStringList>

#include "archive/archive_operations.h"
#include "platform/notice.h"

namespace rupora {

Notice NoOpponentChosenNotice();
Notice NoGameChosenNotice();

Notice DeleteGameQuestion(const QString& opponent, const QString& game);
Notice GameDeletedNotice(const QString& opponent, const QString& game);
Notice DeleteOpponentQuestion(const QString& opponent);
Notice OpponentDeletedNotice(const QString& opponent);

Notice MoveGameQuestion(ArchiveDirection direction, const QString& opponent, const QString& game);
Notice GameMovedNotice(ArchiveDirection direction, const QString& opponent, const QString& game);
Notice MoveOpponentQuestion(ArchiveDirection direction, const QString& opponent);
Notice OpponentMovedNotice(ArchiveDirection direction, const QString& opponent);

// The refusals and failures.
Notice SameFolderNotice(ArchiveDirection direction);
Notice GameVanishedNotice(const QString& opponent, const QString& game);
Notice OpponentVanishedNotice(const QString& opponent);
Notice LinkedFolderNotice(const QString& path);
Notice TargetHoldsGameNotice(ArchiveDirection direction, const QString& opponent, const QString& game,
                             const QString& target);
Notice GamesAppearedNotice(const QString& opponent);
// The names of what is in an opponent's folder beside records: the folder is not deleted.
Notice NotRecordsNotice(const QString& opponent, const QStringList& names);
Notice GameDeleteFailedNotice(const QString& opponent, const QString& game, const QString& path,
                              const QString& reason);
Notice FolderNotRemovedNotice(const QString& opponent, const QString& path, const QString& reason);
Notice TargetFolderFailedNotice(ArchiveDirection direction, const QString& path, const QString& reason);
// A move that failed; `changed` says what it changed all the same, else "何も変更していません。" is told.
Notice GameMoveFailedNotice(ArchiveDirection direction, const QString& opponent, const QString& game,
                            const QString& reason, const QString& changed = {});
Notice OpponentMoveFailedNotice(ArchiveDirection direction, const QString& opponent, const QString& path,
                                const QString& reason, const QString& changed = {});
// What a failed move changed: a folder it made and could not remove; a game left under both names.
QString FolderLeftText(const QString& folder);
QString GameInBothText(ArchiveDirection direction, const QString& source, const QString& target);
// Games found under both records folders and kept among the games in progress (ResolveInterruptedMoves).
Notice InterruptedMovesNotice(const QStringList& games);
// "山田 さんの 01 局".
QString GameOfText(const QString& opponent, const QString& game);

// The system's reason for a failure (errno), in Japanese where it is a common one.
QString FailureReason(int error);

} // namespace rupora
