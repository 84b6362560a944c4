/*
 * Puts a game's registration on disk and rewrites the header of one that is there already.
 * RegisterNewGame goes from the check to the opponent's folder, the record and last the address
 * file, and stops at the first step that yields a Notice. ChangeRegistration touches the record
 * alone. Both build the first line with RegistrationHeaderLine, and an empty optional means
 * success in every step that returns one.
 */
#include "games/game_files.h"

#include <QDir>
#include <QFileInfo>

#include "games/game_words.h"
#include "store/cp932.h"
#include "store/field_reader.h"
#include "store/folders.h"
#include "store/private_folders.h"
#include "store/record_file.h"
#include "store/text_file.h"

namespace rupora {

int StoneOffsetOf(int handicapCode) {
    // Code 2 still gives 0, code 3 gives -2 and code 14 gives -13, so -1 never comes out.
    return handicapCode <= 2 ? 0 : 1 - handicapCode;
}

QString RegistrationHeaderLine(const QDate& today, const GameConditions& conditions) {
    // Only commas are added here; the blanks around the numbers come from numberText. The line end
    // is left to the callers, because a new record gets a fresh one while a changed record keeps
    // its own.
    return today.toString(QStringLiteral("yyyy/MM/dd")) + u',' +
           numberText(StoneOffsetOf(conditions.handicapCode)) + u',' + numberText(conditions.handicapCode) +
           u',' + numberText(conditions.komiCode) + u',' + conditions.colour;
}

QString AddressTemplate(const QString& opponent) {
    return QStringLiteral("\r\n\r\n\r\n\r\n") + opponent + QStringLiteral("様\r\n\r\n");
}

QString AddressFilePath(const QString& appFolder, const QString& opponent) {
    return appFolder + u'/' + kAddressName + u'/' + opponent + QStringLiteral(".txt");
}

namespace {

// The folder's path stands on a line of its own at the end of the prompt. The title speaks of a
// failed registration, so a caller with another task takes the prompt alone.
Notice folderFailure(const QString& folder) {
    return {
        QStringLiteral("フォルダーを作れませんでした。ディスクの空きと書き込みの権限を確かめてください。\n") +
            folder,
        QStringLiteral("対局の登録ができませんでした。")};
}

} // namespace

std::optional<Notice> CheckNewGame(const QString& recordsFolder, const QString& opponent,
                                   const QString& game) {
    // A folder of that name blocks the registration too, whereas CheckChange accepts nothing but a
    // file.
    if (!QFileInfo::exists(recordPath(recordsFolder, opponent, game))) return std::nullopt;
    return AlreadyRegisteredNotice(opponent, game);
}

Notice AlreadyRegisteredNotice(const QString& opponent, const QString& game) {
    return Notice{
        OpponentsGameText(opponent, game) +
            QStringLiteral(
                "はすでに登録されています。登録を変更するときは、「リスト」で対局者と対局名を選んでから"
                "「登録の実行」をクリックしてください。"),
        QStringLiteral("登録済みの対局です。")};
}

std::optional<Notice> CheckChange(const QString& recordsFolder, const QString& opponent,
                                  const QString& game) {
    if (QFileInfo(recordPath(recordsFolder, opponent, game)).isFile()) return std::nullopt;
    return Notice{
        OpponentsGameText(opponent, game) +
            QStringLiteral("は登録されていません。「リスト」で対局者と対局名を選び直してください。"),
        QStringLiteral("登録されていない対局です。")};
}

std::optional<Notice> RegisterNewGame(const RegistrationFolders& folders, const QString& opponent,
                                      const QString& game, const GameConditions& conditions,
                                      const QDate& today) {
    // A record that exists holds the game's moves: never replace it with a bare header.
    if (auto refused = CheckNewGame(folders.records, opponent, game)) return refused;

    const QString opponentFolder = folders.records + u'/' + opponent;
    // Must be asked before MakePrivateFolder: afterwards the folder is there in either case, and
    // the clean-up below could not tell a new opponent from an old one.
    const bool newOpponent = !QFileInfo(opponentFolder).isDir();
    if (!MakePrivateFolder(opponentFolder)) return folderFailure(opponentFolder);

    const SaveResult record = saveTextFile(recordPath(folders.records, opponent, game),
                                           RegistrationHeaderLine(today, conditions) + u'\n');
    if (!record.ok()) {
        // A new opponent without the game is no opponent: the empty folder made for it goes again (rmdir
        // leaves a folder that is not empty).
        if (newOpponent) QDir().rmdir(opponentFolder);
        return Notice{record.message(), QStringLiteral("対局の登録ができませんでした。")};
    }

    // The record is saved by now, so a Notice from this step concerns the address file only and
    // the game stays registered.
    return WriteAddressTemplateIfMissing(folders.app, opponent);
}

std::optional<Notice> WriteAddressTemplateIfMissing(const QString& appFolder, const QString& opponent) {
    const QString address = AddressFilePath(appFolder, opponent);
    if (QFileInfo::exists(address)) return std::nullopt;
    const QString addressFolder = QFileInfo(address).path();
    if (!MakePrivateFolder(addressFolder))
        return Notice{folderFailure(addressFolder).prompt,
                      QStringLiteral("宛名ファイルを作れませんでした。")};
    const SaveResult written = saveTextFile(address, AddressTemplate(opponent));
    if (!written.ok()) return Notice{written.message(), QStringLiteral("宛名ファイルを作れませんでした。")};
    return std::nullopt;
}

std::optional<Notice> ChangeRegistration(const QString& recordsFolder, const QString& opponent,
                                         const QString& game, const GameConditions& conditions,
                                         const QDate& today) {
    if (auto refused = CheckChange(recordsFolder, opponent, game)) return refused;
    const QString path = recordPath(recordsFolder, opponent, game);
    const QString failed = QStringLiteral("対局の登録変更ができませんでした。");

    // Read as raw bytes, not decoded text, so that the moves never pass through a conversion on
    // their way back to the file.
    const std::optional<QByteArray> old = readFileBytes(path);
    // Nothing has been saved yet; the failed SaveResult is built just for its message about this
    // path.
    if (!old) return Notice{SaveResult::fail(SaveResult::Status::IoError, path).message(), failed};
    QString bad;
    // Encoded before anything is written: a header that code page 932 cannot hold ends here with
    // the record untouched.
    const std::optional<QByteArray> header = encodeCp932(RegistrationHeaderLine(today, conditions), &bad);
    if (!header) return Notice{unencodableMessage(bad), failed};

    // The first line ends at its first CR or LF; code page 932 never uses these bytes inside a character,
    // so the rest of the file, line ends and all, is kept byte for byte.
    qsizetype end = 0;
    while (end < old->size() && old->at(end) != '\r' && old->at(end) != '\n')
        ++end;
    // The rest starts with the old line end itself: for "abc\r\nxyz", end is 3 and the rest is
    // "\r\nxyz". A file without a line end, an empty one included, has nothing after its header
    // and gets CRLF.
    const QByteArray rest = end < old->size() ? old->mid(end) : QByteArrayLiteral("\r\n");

    const SaveResult saved = saveFileBytes(path, *header + rest);
    if (!saved.ok()) return Notice{saved.message(), failed};
    return std::nullopt;
}

Notice RegisteredNotice(const QString& opponent, const QString& game) {
    return {OpponentsGameText(opponent, game) + QStringLiteral("を登録しました。"),
            QStringLiteral("対局の登録をしました。")};
}

Notice ChangedNotice(const QString& opponent, const QString& game) {
    return {OpponentsGameText(opponent, game) + QStringLiteral("を登録変更しました。"),
            QStringLiteral("対局の登録変更をしました。")};
}

} // namespace rupora
