// The copying of a data import (RunImport) and what the user is told of it, declared in data_import.h.
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <cerrno>

#include "store/system_reason.h"
#include "store/text_file.h"
#include "transfer/data_import.h"
#include "transfer/import_reasons.h"

namespace rupora {

namespace {

bool Copies(const ImportItem& item) {
    return item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth;
}

// Makes the folders of `folder` (below the data folder) that are missing, private to the user (0700) as
// every folder the program makes there; why one could not be made.
QString MakeFolders(const QString& appFolder, const QString& folder) {
    QByteArray path = QFile::encodeName(appFolder);
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        path += '/' + QFile::encodeName(part);
        // One there already is fine; a file in a folder's place is then told by the write.
        if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) return SystemReason(errno);
    }
    return QString();
}

// Writes one item whose bytes were read again, or says why not.
void CopyOne(const QString& appFolder, const ImportItem& item, int index, const SourceBytes& read,
             ImportOutcome& outcome) {
    if (!read.bytes) {
        outcome.failures << QStringLiteral("%1: %2").arg(item.target, read.problem);
        return;
    }
    if (read.bytes->size() != item.size || ImportDigest(*read.bytes) != item.digest) {
        outcome.failures << QStringLiteral("%1: 取り込み元を調べたあとで、その中身が変わりました。"
                                           "取り込むには、もう一度選んでください")
                                .arg(item.target);
        return;
    }
    if (ImportTargetTaken(appFolder, item, item.target)) {
        outcome.skipped << item.target;
        return;
    }
    if (const QString why = MakeFolders(appFolder, item.target.section(u'/', 0, -2)); !why.isEmpty()) {
        outcome.failures << QStringLiteral("%1: フォルダを作れませんでした（%2）").arg(item.target, why);
        return;
    }
    const SaveResult saved = saveFileBytes(appFolder + u'/' + item.target, *read.bytes);
    if (!saved.ok()) {
        outcome.failures << QStringLiteral("%1: %2").arg(item.target, saved.message());
        return;
    }
    ++outcome.copied;
    outcome.copiedItems.push_back(index);
}

} // namespace

ImportOutcome RunImport(const ImportSource& source, const ImportPlan& plan, const QString& appFolder,
                        const ImportProgress& progress) {
    ImportOutcome outcome;
    if (plan.stopped) return outcome;
    std::vector<int> wanted;
    QHash<int, int> itemOfFile;
    for (size_t i = 0; i < plan.items.size(); ++i) {
        if (!Copies(plan.items[i])) continue;
        wanted.push_back(plan.items[i].file);
        itemOfFile.insert(plan.items[i].file, static_cast<int>(i));
    }
    const int total = static_cast<int>(wanted.size());
    int done = 0;
    ReadSourceFiles(source, wanted, [&](int file, SourceBytes read) {
        const int index = itemOfFile.value(file);
        CopyOne(appFolder, plan.items[static_cast<size_t>(index)], index, read, outcome);
        return !progress || progress(++done, total);
    });
    outcome.stopped = done < total;
    for (int k = done; k < total; ++k)
        outcome.notCopied
            << plan.items[static_cast<size_t>(itemOfFile.value(wanted[static_cast<size_t>(k)]))].target;
    return outcome;
}

QString OutcomeText(const ImportPlan& plan, const ImportOutcome& outcome) {
    QStringList lines;
    QStringList copied, inForce, unused;
    for (const int index : outcome.copiedItems) {
        const ImportItem& item = plan.items[static_cast<size_t>(index)];
        copied << item.target;
        if (item.kind == ImportKind::Settings && item.fate == ImportFate::Copy) inForce << item.target;
        // A settings file, an address file or a message history beside the one of its name is read by
        // nothing: the user moves what they want of it by hand.
        if (item.kind != ImportKind::Game && item.fate == ImportFate::KeepBoth) unused << item.target;
    }
    if (outcome.stopped) {
        lines << QStringLiteral(
                     "取り込みを途中でやめました。%1 個のファイルを取り込み、%2 個は取り込んでいません。"
                     "取り込んだファイルは、どれも終わりまで書き込んであります。")
                     .arg(outcome.copied)
                     .arg(outcome.notCopied.size());
        if (!copied.isEmpty()) lines << QString() << QStringLiteral("取り込んだもの:") << copied;
        lines << QString() << QStringLiteral("やめたので取り込まなかったもの:") << outcome.notCopied;
    } else {
        lines << QStringLiteral("%1 個のファイルを取り込みました。").arg(outcome.copied);
    }
    if (!outcome.failures.isEmpty())
        lines << QString() << QStringLiteral("書き込めなかったもの:") << outcome.failures;
    if (!outcome.skipped.isEmpty())
        lines << QString() << QStringLiteral("取り込みの間に同じ名前ができたので、取り込まなかったもの:")
              << outcome.skipped;
    if (!inForce.isEmpty())
        lines << QString()
              << QStringLiteral("設定のファイル（%1）は、次にルポラを起動したときから使われます。"
                                "今は設定を変えずにルポラを終了して、起動し直してください。")
                     .arg(inForce.join(QStringLiteral("、")));
    if (!unused.isEmpty())
        lines << QString()
              << QStringLiteral("次のファイルは別の名前で取り込んだので、ルポラは使いません。"
                                "中身を見て、要るものは手で移してください:")
              << unused;
    return lines.join(u'\n');
}

} // namespace rupora
