#include "archive/archive_operations.h"

#include "store/game_backup.h"
#include "store/kept_sgf_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "archive/archive_notices.h"
#include "games/game_listing.h"
#include "store/record_file.h"

namespace rupora {

namespace {

using Status = ArchiveResult::Status;

ArchiveResult Result(Status status, Notice notice) {
    return {status, std::move(notice)};
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

enum class Kind { Missing, Folder, Link, Other };

// What is at `path`, without following a symbolic link.
Kind KindOf(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) return Kind::Missing;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

bool Exists(const QString& path) {
    return KindOf(path) != Kind::Missing;
}

QString OpponentFolder(const QString& recordsFolder, const QString& opponent) {
    return recordsFolder + u'/' + opponent;
}

// The opponent's folder as a real folder inside the records folder; else why not.
std::optional<ArchiveResult> CheckOpponentFolder(const QString& recordsFolder, const QString& opponent) {
    const QString folder = OpponentFolder(recordsFolder, opponent);
    if (!IsPlainName(opponent)) return Result(Status::OutOfDate, OpponentVanishedNotice(opponent));
    switch (KindOf(folder)) {
    case Kind::Folder:
        return std::nullopt;
    case Kind::Link:
        return Result(Status::Refused, LinkedFolderNotice(folder));
    case Kind::Missing:
    case Kind::Other:
        break;
    }
    return Result(Status::OutOfDate, OpponentVanishedNotice(opponent));
}

// The record file of a game that is there.
std::optional<ArchiveResult> CheckGame(const QString& recordsFolder, const QString& opponent,
                                       const QString& game) {
    if (auto refused = CheckOpponentFolder(recordsFolder, opponent)) return refused;
    if (!IsPlainName(game + QStringLiteral(".txt")) || !Exists(recordPath(recordsFolder, opponent, game)))
        return Result(Status::OutOfDate, GameVanishedNotice(opponent, game));
    return std::nullopt;
}

// The opponent's folder in the target records folder, made when missing (`made` tells so).
std::optional<ArchiveResult> PrepareTargetFolder(ArchiveDirection direction, const QString& folder,
                                                 bool& made) {
    made = false;
    switch (KindOf(folder)) {
    case Kind::Folder:
        return std::nullopt;
    case Kind::Link:
        return Result(Status::Refused, LinkedFolderNotice(folder));
    case Kind::Other:
        return Result(Status::Failed, TargetFolderFailedNotice(direction, folder, FailureReason(ENOTDIR)));
    case Kind::Missing:
        break;
    }
    if (::mkdir(Native(folder).constData(), 0700) != 0)
        return Result(Status::Failed, TargetFolderFailedNotice(direction, folder, FailureReason(errno)));
    made = true;
    return std::nullopt;
}

enum class Renamed { Yes, No, InBoth };

// Renames `from` to `to` unless `to` exists; errno tells why not. The check and the rename are one
// step where the file system can do it; elsewhere a hard link, which fails on an existing name, takes
// the new name before the old one is removed. When the old name cannot be removed and the new one
// cannot be taken back, the file is left under both names (InBoth; ResolveInterruptedMoves mends it),
// as it is when the program is ended between the two steps.
Renamed RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray f = Native(from), t = Native(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return Renamed::Yes;
    if (errno != EINVAL && errno != ENOSYS) return Renamed::No;
    if (::link(f.constData(), t.constData()) != 0) return Renamed::No;
    if (::unlink(f.constData()) != 0) {
        const int error = errno;
        const bool takenBack = ::unlink(t.constData()) == 0;
        errno = error;
        return takenBack ? Renamed::No : Renamed::InBoth;
    }
    return Renamed::Yes;
}

// Removes a folder made for a move that did not happen; what is left, for the message (empty when
// nothing is).
QString RemoveMadeFolder(bool made, const QString& folder) {
    if (!made || ::rmdir(Native(folder).constData()) == 0) return {};
    return FolderLeftText(folder);
}

} // namespace

bool SameRecordsFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (ca.isEmpty() || cb.isEmpty()) return QDir::cleanPath(a) == QDir::cleanPath(b);
    return ca == cb;
}

bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

ArchiveResult DeleteGame(const QString& recordsFolder, const QString& opponent, const QString& game) {
    if (auto refused = CheckGame(recordsFolder, opponent, game)) return *refused;
    const QString path = recordPath(recordsFolder, opponent, game);
    // unlink removes a symbolic link itself, never what it points to.
    if (::unlink(Native(path).constData()) != 0)
        return Result(Status::Failed, GameDeleteFailedNotice(opponent, game, path, FailureReason(errno)));
    RemoveGameBackup(recordsFolder, opponent, game);
    RemoveKeptSgfInfo(recordsFolder, opponent, game);
    return Result(Status::Done, GameDeletedNotice(opponent, game));
}

std::optional<ArchiveResult> CheckOpponentDeletable(const QString& recordsFolder, const QString& opponent) {
    if (auto refused = CheckOpponentFolder(recordsFolder, opponent)) return refused;
    const QDir dir(OpponentFolder(recordsFolder, opponent));
    // A record is what the game list shows: a game that appeared since the lists were filled is not
    // deleted with the folder. Anything else is the user's too, and is named rather than deleted.
    QStringList others;
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (isRecordFileName(name) && QFileInfo(path).isFile())
            return Result(Status::OutOfDate, GamesAppearedNotice(opponent));
        others << (KindOf(path) == Kind::Folder ? name + u'/' : name);
    }
    if (!others.isEmpty()) return Result(Status::Refused, NotRecordsNotice(opponent, others));
    return std::nullopt;
}

ArchiveResult DeleteOpponent(const QString& recordsFolder, const QString& opponent) {
    if (auto refused = CheckOpponentDeletable(recordsFolder, opponent)) return *refused;
    const QString folder = OpponentFolder(recordsFolder, opponent);
    // rmdir removes only an empty folder: a file put in it meanwhile stays, and so does the folder.
    if (::rmdir(Native(folder).constData()) != 0)
        return Result(Status::Failed, FolderNotRemovedNotice(opponent, folder, FailureReason(errno)));
    QDir().rmdir(OpponentBackupsFolder(recordsFolder, opponent));
    QDir().rmdir(OpponentKeptSgfInfoFolder(recordsFolder, opponent));
    return Result(Status::Done, OpponentDeletedNotice(opponent));
}

ArchiveResult MoveGame(ArchiveDirection direction, const QString& from, const QString& to,
                       const QString& opponent, const QString& game) {
    if (SameRecordsFolder(from, to)) return Result(Status::Refused, SameFolderNotice(direction));
    if (auto refused = CheckGame(from, opponent, game)) return *refused;
    const QString source = recordPath(from, opponent, game);
    const QString targetFolder = OpponentFolder(to, opponent);
    // The record keeps its file name ("01.TXT" stays so); a record of the game under either name in the
    // target is never replaced.
    const QString target = targetFolder + u'/' + QFileInfo(source).fileName();
    bool madeFolder = false;
    if (auto refused = PrepareTargetFolder(direction, targetFolder, madeFolder)) return *refused;
    if (const QString held = recordPath(to, opponent, game); Exists(held) || Exists(target))
        return Result(Status::Refused,
                      TargetHoldsGameNotice(direction, opponent, game, Exists(target) ? target : held));
    if (const Renamed renamed = RenameNoReplace(source, target); renamed != Renamed::Yes) {
        const int error = errno;
        if (renamed == Renamed::InBoth)
            return Result(Status::Failed,
                          GameMoveFailedNotice(direction, opponent, game, FailureReason(error),
                                               GameInBothText(direction, source, target)));
        const QString left = RemoveMadeFolder(madeFolder, targetFolder);
        if (error == EEXIST && left.isEmpty())
            return Result(Status::Refused, TargetHoldsGameNotice(direction, opponent, game, target));
        return Result(Status::Failed,
                      GameMoveFailedNotice(direction, opponent, game, FailureReason(error), left));
    }
    // The game's backup of its last change goes with it ("復 元" in the other folder); one that cannot
    // be moved stays where it was and is never put back over another record.
    MoveGameBackup(from, to, opponent, game);
    // So does what its SGF file said (store/kept_sgf_info.h).
    MoveKeptSgfInfo(from, to, opponent, game);
    return Result(Status::Done, GameMovedNotice(direction, opponent, game));
}

ArchiveResult MoveOpponent(ArchiveDirection direction, const QString& from, const QString& to,
                           const QString& opponent) {
    if (SameRecordsFolder(from, to)) return Result(Status::Refused, SameFolderNotice(direction));
    if (auto refused = CheckOpponentFolder(from, opponent)) return *refused;
    const QString source = OpponentFolder(from, opponent);
    const QString targetFolder = OpponentFolder(to, opponent);
    bool madeFolder = false;
    if (auto refused = PrepareTargetFolder(direction, targetFolder, madeFolder)) return *refused;
    if (::rmdir(Native(source).constData()) != 0) {
        const int error = errno;
        return Result(Status::Failed,
                      OpponentMoveFailedNotice(direction, opponent, source, FailureReason(error),
                                               RemoveMadeFolder(madeFolder, targetFolder)));
    }
    return Result(Status::Done, OpponentMovedNotice(direction, opponent));
}

QStringList ResolveInterruptedMoves(const QString& inProgressFolder, const QString& archiveFolder) {
    QStringList resolved;
    if (SameRecordsFolder(inProgressFolder, archiveFolder)) return resolved;
    for (const QString& opponent : ListOpponentNames(archiveFolder)) {
        if (KindOf(OpponentFolder(archiveFolder, opponent)) != Kind::Folder ||
            KindOf(OpponentFolder(inProgressFolder, opponent)) != Kind::Folder)
            continue;
        for (const QString& game : ListGameNames(archiveFolder, opponent)) {
            const QString archived = recordPath(archiveFolder, opponent, game);
            struct stat a {
            }, k{};
            if (::lstat(Native(archived).constData(), &a) != 0 ||
                ::lstat(Native(recordPath(inProgressFolder, opponent, game)).constData(), &k) != 0)
                continue;
            // One file under two names; two files of the same bytes are the user's copies and stay.
            if (!S_ISREG(a.st_mode) || a.st_dev != k.st_dev || a.st_ino != k.st_ino) continue;
            if (::unlink(Native(archived).constData()) == 0) resolved << GameOfText(opponent, game);
        }
    }
    return resolved;
}

} // namespace rupora
