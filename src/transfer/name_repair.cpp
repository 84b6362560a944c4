#include "transfer/name_repair.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>

#include "games/record_names.h"
#include "reply/message_files.h"
#include "store/cp932.h"
#include "store/folders.h"
#include "store/record_file.h"
#include "store/system_reason.h"
#include "transfer/data_import.h"
#include "transfer/import_reasons.h"

namespace rupora {

namespace {

// The entries of a folder whose names are not UTF-8, and (with `folders`) every folder, by the bytes of
// their names, with whether each is a folder, in the order of their names; hidden ones and links left
// out. The listing tells each entry's kind (lstat only where it does not), and a name is looked at on its
// bytes: an opponent's folder of readable names gives nothing to keep or sort.
std::vector<std::pair<QByteArray, bool>> Entries(const QByteArray& folder, bool folders) {
    std::vector<std::pair<QByteArray, bool>> entries;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const QByteArrayView name(entry->d_name);
        const bool readable = isUtf8(name);
        if (readable && !folders) continue; // whatever it is
        unsigned char kind = entry->d_type;
        if (kind == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            kind = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        if (kind == DT_LNK || (readable && kind != DT_DIR)) continue;
        entries.emplace_back(name.toByteArray(), kind == DT_DIR);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// `kind` checks the new name: an opponent's folder, a game's record or an opponent's file.
void Consider(std::vector<NameRepair>& found, const QByteArray& rawPath, const QByteArray& name,
              NameKind kind, bool record) {
    if (isUtf8(name)) return;
    NameRepair repair{rawPath, ShownPath(rawPath), QString(), QString()};
    const QString decoded = DecodeFileName(name);
    const QString stem = record ? decoded.chopped(4) : decoded;
    if (decoded.contains(QChar::ReplacementCharacter))
        repair.problem = QStringLiteral("シフトJIS としても読めません");
    else if (const auto problem = CheckRecordName(stem, kind))
        repair.problem = problem->notice.prompt;
    else
        repair.newName = record ? stem + QStringLiteral(".txt") : decoded;
    found.push_back(std::move(repair));
}

} // namespace

std::vector<NameRepair> FindUnreadableNames(const QString& appFolder) {
    const QByteArray root = QFile::encodeName(appFolder);
    std::vector<NameRepair> found;
    // A whole data folder unzipped here: its records folders sit beside the program's own, under the same
    // names, so they cannot be renamed. The data folder is never a source of the import: such a folder is
    // moved out of it by the user, and brought in from there.
    for (const auto& [name, isFolder] : Entries(root, false)) {
        if (!isFolder || isUtf8(name)) continue;
        const QString decoded = DecodeFileName(name);
        if (decoded == kInProgressName || decoded == kArchiveName)
            found.push_back(
                {name, ShownPath(name), QString(),
                 QStringLiteral(
                     "同じ名前のフォルダがあるので直せません。このフォルダを、データのフォルダの"
                     "外に作った新しいフォルダ（デスクトップなど）へ移してから、「データの取り込み」"
                     "の「フォルダを選ぶ」でその新しいフォルダを選ぶと、中の対局を取り込めます")});
    }
    for (const QString& records : {kInProgressName, kArchiveName}) {
        const QByteArray folder = QFile::encodeName(records);
        std::vector<NameRepair> folders;
        for (const auto& [opponent, isFolder] : Entries(root + '/' + folder, true)) {
            if (!isFolder) continue;
            const QByteArray opponentPath = folder + '/' + opponent;
            for (const auto& [game, gameFolder] : Entries(root + '/' + opponentPath, false))
                if (!gameFolder && isRecordFileName(DecodeFileName(game)))
                    Consider(found, opponentPath + '/' + game, game, NameKind::Game, true);
            Consider(folders, opponentPath, opponent, NameKind::Opponent, false);
        }
        found.insert(found.end(), folders.begin(), folders.end());
    }
    for (const QString& files : {kAddressName, kMessageFolderName}) {
        const QByteArray folder = QFile::encodeName(files);
        for (const auto& [name, isFolder] : Entries(root + '/' + folder, false))
            if (!isFolder && isRecordFileName(DecodeFileName(name)))
                Consider(found, folder + '/' + name, name, NameKind::Opponent, true);
    }
    return found;
}

RepairOutcome RepairNames(const QString& appFolder, const std::vector<NameRepair>& repairs) {
    const QByteArray root = QFile::encodeName(appFolder);
    RepairOutcome outcome;
    for (const NameRepair& repair : repairs) {
        if (repair.newName.isEmpty()) continue;
        const QByteArray from = root + '/' + repair.rawPath;
        const qsizetype slash = repair.rawPath.lastIndexOf('/');
        const QByteArray to = root + '/' + repair.rawPath.left(slash + 1) + repair.newName.toUtf8();
        // RENAME_NOREPLACE: a name that is there is refused by the file system itself, with no moment
        // between a check and the rename.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
            ++outcome.renamed;
            continue;
        }
        const QString why = errno == EEXIST
                                ? QStringLiteral("その名前がすでにあります")
                                : QStringLiteral("名前を変えられませんでした（%1）").arg(SystemReason(errno));
        outcome.failures << QStringLiteral("%1 → %2: %3").arg(repair.shown, repair.newName, why);
    }
    return outcome;
}

namespace {

// One line per entry: the old and new name, or the old name with the reason it cannot be mended.
QStringList RepairLines(const std::vector<NameRepair>& repairs) {
    QStringList lines;
    for (const NameRepair& repair : repairs)
        lines << (repair.newName.isEmpty()
                      ? QStringLiteral("  %1（直せません: %2）").arg(repair.shown, repair.problem)
                      : QStringLiteral("  %1 → %2").arg(repair.shown, repair.newName));
    return lines;
}

} // namespace

QString RepairText(const std::vector<NameRepair>& repairs) {
    if (repairs.empty()) return QString();
    QStringList lines{
        QStringLiteral("データのフォルダに、シフトJIS のままの名前が %1 個あります。ルポラの一覧では"
                       "読めず、開けません。「名前を直す」で次のように直せます。")
            .arg(repairs.size())};
    return (lines + RepairLines(repairs)).join(u'\n');
}

int OfferNameRepair(const QString& appFolder, MessageBoxes& boxes) {
    const std::vector<NameRepair> repairs = FindUnreadableNames(appFolder);
    // The user is not disturbed at start when nothing can be renamed, whether the list is empty or
    // holds only entries with a problem.
    if (std::none_of(repairs.begin(), repairs.end(),
                     [](const NameRepair& r) { return !r.newName.isEmpty(); }))
        return 0;
    const QString title = QStringLiteral("名前の確認");
    const QString question =
        QStringLiteral("データのフォルダに、シフトJIS（Windows の文字コード）のままの名前が %1 個あります。"
                       "このままでは一覧で読めず、その対局を開けません。\n\n%2\n\n"
                       "名前を直しますか？（あとで 対局一覧（F2）の「データの取り込み」からも直せます）")
            .arg(repairs.size())
            .arg(RepairLines(repairs).join(u'\n'));
    if (boxes.show(question, title, MsgButtons::OkCancel, MsgIcon::None) != MsgAnswer::Ok) return 0;
    // Works on the list the user has just agreed to, without a second search. A file that has gone
    // in the meantime shows up as a failure.
    const RepairOutcome outcome = RepairNames(appFolder, repairs);
    // These are renames that were tried and refused; entries without a new name were already
    // explained in the question.
    if (!outcome.failures.isEmpty())
        boxes.show(QStringLiteral("%1 個の名前を直しました。\n\n直せなかったもの:\n%2")
                       .arg(outcome.renamed)
                       .arg(outcome.failures.join(u'\n')),
                   title, MsgButtons::Ok, MsgIcon::Warning);
    return outcome.renamed;
}

} // namespace rupora
