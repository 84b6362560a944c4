/*
 * Writes a move table as code page 932 text into two folders, aiming to leave both copies or
 * neither. The text is built and encoded before the disk is touched; then the missing folders are
 * noted and made. Both files are written in full before the first is put in place, and a failure
 * on the way comes back as a notice.
 */
#include "registration/netora_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/cp932.h"
#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

QString DefaultNetoraFolder() {
    return QDir::homePath() + u'/' + kNetoraFolderName;
}

QString NetoraRecordText(const MoveTable& table, int lastRow) {
    QString text;
    // A lastRow past the table is cut to kLastRow; a negative one gives an empty text.
    for (int r = 0; r <= std::min(lastRow, kLastRow); ++r) {
        MoveRow row = table[r];
        // The row is a copy, so blanking the header's 白 leaves the caller's table as it was.
        if (r == 0 && row.text.trimmed() == QStringLiteral("白")) row.setText(QString());
        text += recordLine(row, row.date) + QStringLiteral("\r\n");
    }
    return text;
}

Notice NoGameToExportNotice() {
    return {QStringLiteral("ネトラへコピーする対局を「リスト」で選んでください。"),
            QStringLiteral("対局が選ばれていません。")};
}

Notice ExportedNotice(const QString& exportFolder, const QString& opponent) {
    return {QStringLiteral("ネトラ用の棋譜データを作成しました。\n保存先：%1")
                .arg(QDir::toNativeSeparators(exportFolder + u'/' + opponent)),
            QStringLiteral("ルポラ")};
}

std::optional<Notice> ExportForNetora(const QString& exportFolder, const QString& opponent,
                                      const QString& game, const MoveTable& table, int lastRow) {
    if (opponent.isEmpty() || game.isEmpty()) return NoGameToExportNotice();
    const QString failed = QStringLiteral("ネトラ用の棋譜データを作成できませんでした。");
    QString bad;
    // Encoded first, so a character outside code page 932 ends the export with no folder made.
    const std::optional<QByteArray> bytes = encodeCp932(withCrlf(NetoraRecordText(table, lastRow)), &bad);
    if (!bytes) return Notice{unencodableMessage(bad), failed};

    const QString opponentFolder = exportFolder + u'/' + opponent;
    const QString backupFolder = opponentFolder + u'/' + kNetoraBackupFolderName;
    // Folders made here go again when the copies are not written.
    QStringList made;
    // Must run before mkpath, while the missing folders can still be told apart. Prepending puts
    // the innermost first: rmdir takes only empty folders, so a parent can go only after its
    // child.
    for (const QString& folder : {exportFolder, opponentFolder, backupFolder})
        if (!QFileInfo(folder).isDir()) made.prepend(folder);
    const auto removeMade = [&] {
        for (const QString& folder : made)
            QDir().rmdir(folder);
    };
    if (!QDir().mkpath(backupFolder)) {
        removeMade();
        return Notice{
            QStringLiteral(
                "フォルダーを作れませんでした。ディスクの空きと書き込みの権限を確かめてください。\n") +
                backupFolder,
            failed};
    }

    // Both copies or neither: both are written whole before either is put in place, and when the second
    // cannot be put in place, the first is put back as it was.
    const QString file = u'/' + game + QStringLiteral(".txt");
    const QString first = opponentFolder + file, second = backupFolder + file;
    const std::optional<QByteArray> firstBefore = readFileBytes(first);
    PendingSave firstSave(first), secondSave(second);
    SaveResult saved = firstSave.write(*bytes);
    if (saved.ok()) saved = secondSave.write(*bytes);
    if (saved.ok()) saved = firstSave.commit();
    // The assignment leaves the second commit's failure in saved, so after a successful put-back
    // the check below still removes the new folders and reports it.
    if (saved.ok() && !(saved = secondSave.commit()).ok()) {
        const bool putBack = firstBefore ? saveFileBytes(first, *firstBefore).ok() : QFile::remove(first);
        if (!putBack)
            return Notice{saved.message() +
                              QStringLiteral("\n一つ目のコピーだけが書き込まれたままです。\n%1").arg(first),
                          failed};
    }
    if (!saved.ok()) {
        removeMade();
        return Notice{saved.message(), failed};
    }
    return std::nullopt;
}

} // namespace rupora
