#include "registration/netora_export.h"

#include <QDir>

#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

QString DefaultNetoraFolder() {
    return QDir::homePath() + u'/' + kNetoraFolderName;
}

QString NetoraRecordText(const MoveTable& table, int lastRow) {
    QString text;
    for (int r = 0; r <= std::min(lastRow, kLastRow); ++r) {
        MoveRow row = table[r];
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
    const QString opponentFolder = exportFolder + u'/' + opponent;
    const QString backupFolder = opponentFolder + u'/' + kNetoraBackupFolderName;
    if (!QDir().mkpath(backupFolder))
        return Notice{
            QStringLiteral(
                "フォルダーを作れませんでした。ディスクの空きと書き込みの権限を確かめてください。\n") +
                backupFolder,
            failed};
    const QString text = NetoraRecordText(table, lastRow);
    const QString file = u'/' + game + QStringLiteral(".txt");
    for (const QString& folder : {opponentFolder, backupFolder}) {
        const SaveResult saved = saveTextFile(folder + file, text);
        if (!saved.ok()) return Notice{saved.message(), failed};
    }
    return std::nullopt;
}

} // namespace rupora
