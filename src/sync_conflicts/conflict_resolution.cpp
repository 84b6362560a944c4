#include "sync_conflicts/conflict_resolution.h"

#include "store/game_backup.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "games/imported_game_name.h"
#include "games/record_names.h"
#include "store/record_file.h"
#include "store/system_reason.h"
#include "store/text_file.h"

namespace rupora {

namespace {

using Status = ConflictOutcome::Status;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

ConflictOutcome Outcome(Status status, const QString& prompt = {}) {
    return {status, {prompt, kConflictTitle}, {}};
}

// A file that no longer holds what the user was shown, or nothing when both still do.
std::optional<ConflictOutcome> ChangedSince(const QString& path, const QByteArray& shown) {
    if (readFileBytes(path) == shown) return std::nullopt;
    return Outcome(
        Status::Changed,
        QStringLiteral("%1 が、比べたあとで変わりました（同期ソフトが書き換えたのかもしれません）。"
                       "何もしていません。新しい内容でもう一度比べてください。")
            .arg(FileName(path)));
}

// The removal of the copy; errno tells why it failed.
bool RemoveFile(const QString& path) {
    return ::unlink(Native(path).constData()) == 0;
}

// Renames `from` to `to` unless `to` is there: one step where the file system can do it, elsewhere a hard
// link (which fails on a name that is there) before the old name is removed. errno tells why not.
bool RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray f = Native(from), t = Native(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(f.constData(), t.constData()) != 0) return false;
    if (::unlink(f.constData()) == 0) return true;
    const int error = errno;
    ::unlink(t.constData()); // the copy keeps its old name
    errno = error;
    return false;
}

} // namespace

QString ConflictPair::recordFile() const {
    return recordPath(recordsFolder, opponent, game);
}

QString ConflictPair::copyFile() const {
    return recordPath(recordsFolder, opponent, copy);
}

ConflictOutcome KeepRecord(const ConflictPair& pair) {
    for (const auto& [path, shown] :
         {std::pair(pair.recordFile(), pair.recordBytes), std::pair(pair.copyFile(), pair.copyBytes)})
        if (auto changed = ChangedSince(path, shown)) return *changed;
    if (!RemoveFile(pair.copyFile())) {
        const QString reason = SystemReason(errno);
        return Outcome(Status::Failed,
                       QStringLiteral("%1 を削除できませんでした（%2）。\n記録はそのままです。")
                           .arg(FileName(pair.copyFile()), reason));
    }
    return Outcome(Status::Done);
}

ConflictOutcome KeepCopy(const ConflictPair& pair) {
    for (const auto& [path, shown] :
         {std::pair(pair.recordFile(), pair.recordBytes), std::pair(pair.copyFile(), pair.copyBytes)})
        if (auto changed = ChangedSince(path, shown)) return *changed;
    // The game's backup of its last change first: "復 元" then brings this record's entries back.
    const QString backup = GameBackupPath(pair.recordsFolder, pair.opponent, pair.game);
    if (const SaveResult kept = SaveGameBackup(backup, pair.recordBytes, pair.copyBytes); !kept.ok())
        return Outcome(Status::Failed,
                       kept.message() +
                           QStringLiteral("\n記録の控えを残せないため、記録も %1 もそのままです。")
                               .arg(FileName(pair.copyFile())));
    if (const SaveResult saved = saveFileBytes(pair.recordFile(), pair.copyBytes); !saved.ok())
        return Outcome(Status::Failed,
                       saved.message() +
                           QStringLiteral("\n記録も %1 もそのままです。").arg(FileName(pair.copyFile())));
    if (!RemoveFile(pair.copyFile())) {
        const QString reason = SystemReason(errno);
        return Outcome(Status::Done,
                       QStringLiteral("記録をもう一方の内容にしましたが、%1 を削除できませんでした（%2）。\n"
                                      "2 つのファイルは今は同じ内容です。")
                           .arg(FileName(pair.copyFile()), reason));
    }
    return Outcome(Status::Done);
}

ConflictOutcome KeepCopyAsGame(const ConflictPair& pair) {
    if (auto changed = ChangedSince(pair.copyFile(), pair.copyBytes)) return *changed;
    // A name taken between the choice and the rename (a sync client again) is passed over for the next.
    int error = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString game = FreeGameName(pair.recordsFolder, pair.opponent, pair.game);
        const QString target =
            pair.recordsFolder + u'/' + pair.opponent + u'/' + game + QStringLiteral(".txt");
        if (RenameNoReplace(pair.copyFile(), target)) {
            ConflictOutcome done =
                Outcome(Status::Done, QStringLiteral("もう一方（%1）を、対局「%2」として残しました。")
                                          .arg(FileName(pair.copyFile()), game));
            done.newGame = game;
            return done;
        }
        error = errno;
        if (error != EEXIST) break;
    }
    const QString reason =
        error == EEXIST ? QStringLiteral("同じ名前のファイルがあります") : SystemReason(error);
    return Outcome(Status::Failed,
                   QStringLiteral("%1 の名前を変えられませんでした（%2）。\nどのファイルもそのままです。")
                       .arg(FileName(pair.copyFile()), reason));
}

QString FreeGameName(const QString& recordsFolder, const QString& opponent, const QString& game) {
    for (int n = 2;; ++n) {
        const QString name = game + u'-' + QString::number(n);
        if (CheckRecordName(name, NameKind::Game))
            return ImportedGameName(recordsFolder, opponent, QString());
        if (!GameExists(recordsFolder, opponent, name)) return name;
    }
}

Notice ConflictOfferQuestion(const QString& game, const QString& copyFile, int others) {
    const QString more = others > 0
                             ? QStringLiteral("（ほかにも %1 つあります。1 つずつ比べます。）\n").arg(others)
                             : QString();
    // `more` is put in by concatenation: an argument marker right before the "2" that follows would
    // read as "%32".
    return {QStringLiteral(
                "対局「%1」には、同期ソフト（Syncthing、Dropbox など）が残したもう一つの記録があります。\n"
                "%2\n")
                    .arg(game, copyFile) +
                more +
                QStringLiteral("2 台のパソコンで同じ対局を記録したときにできるものです。\n"
                               "2 つの記録を比べて、どちらを残すか選びますか？"),
            kConflictTitle};
}

} // namespace rupora
