/*
 * Finds out whether other accounts can open the data folder, asks the user once and carries out
 * the answer. Each path that leaves the folder open after the question ends in RememberAsked,
 * whose marker file stops the next question. A change that succeeds writes no marker, so the
 * question can return if the folder is opened up again.
 */
#include "mainwin/private_data_folder.h"

#include <QDir>
#include <QFileInfo>

#include "store/private_folders.h"
#include "store/text_file.h"

namespace rupora {

namespace {

QString Question(const QString& appFolder, unsigned mode) {
    // The mode is shown in octal, so 0755 reads 755. Filling both markers in one call keeps a %1
    // in the folder's path as it stands.
    return QStringLiteral(
               "データフォルダは、このコンピュータのほかのアカウントからも開ける設定です（権限 %1）。\n"
               "%2\n"
               "対局者の名前や住所を、ほかのアカウントの人が読めます。\n\n"
               "OK を押すと、このフォルダをあなたのアカウントだけが開けるようにします（権限 700）。"
               "キャンセルを押すと今のままにして、次からは尋ねません。")
        .arg(QString::number(mode, 8), QDir::toNativeSeparators(appFolder));
}

QString NotChangedMessage(const QString& appFolder, const QString& reason) {
    return QStringLiteral("データフォルダの権限を変えられませんでした（%1）。\n%2\n"
                          "フォルダの持ち主のアカウントで「chmod 700」を実行すると、ほかのアカウントから"
                          "開けなくなります。次からは尋ねません。")
        .arg(reason, QDir::toNativeSeparators(appFolder));
}

// Remembers that the user was asked.
void RememberAsked(const QString& appFolder, MessageBoxes& boxes) {
    const SaveResult saved =
        saveTextFile(appFolder + u'/' + kFolderAccessFileName,
                     QStringLiteral("データフォルダの権限は尋ねました。今のままにします。\n"));
    if (!saved.ok()) boxes.show(saved.message(), kFolderAccessTitle, MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

void OfferPrivateDataFolder(const QString& appFolder, MessageBoxes& boxes) {
    const std::optional<unsigned> mode = OpenFolderMode(appFolder);
    if (!mode) return;
    const QString asked = appFolder + u'/' + kFolderAccessFileName;
    // exists() follows a link and is false for a broken one, so the link itself is tested too and
    // counts as an answer already given.
    if (QFileInfo::exists(asked) || QFileInfo(asked).isSymLink()) return;
    if (boxes.show(Question(appFolder, *mode), kFolderAccessTitle, MsgButtons::OkCancel, MsgIcon::Warning) !=
        MsgAnswer::Ok) {
        RememberAsked(appFolder, boxes);
        return;
    }
    if (const QString reason = MakeFolderPrivate(appFolder); !reason.isEmpty()) {
        boxes.show(NotChangedMessage(appFolder, reason), kFolderAccessTitle, MsgButtons::Ok,
                   MsgIcon::Warning);
        RememberAsked(appFolder, boxes);
    }
}

} // namespace rupora
