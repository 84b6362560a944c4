// The copying of a data import (RunImport) and what the user is told of it, declared in data_import.h.
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <utility>

#include "store/save_batch.h"
#include "store/system_reason.h"
#include "transfer/data_import.h"
#include "transfer/import_reasons.h"
#include "transfer/import_targets.h"

namespace rupora {

namespace {

bool Copies(const ImportItem& item) {
    return item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth;
}

// How many files the copying writes together (store/save_batch.h).
constexpr int kFilesPerCommit = 64;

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

// The files of one import run: each read again and checked, written into a batch, and put in place
// kFilesPerCommit at a time.
class Copying {
public:
    Copying(const QString& appFolder, const ImportPlan& plan, ImportOutcome& outcome)
        : appFolder_(appFolder), plan_(plan), outcome_(outcome), there_(appFolder) {}

    // Writes one item whose bytes were read again, or says why not.
    void copy(int index, const SourceBytes& read) {
        const ImportItem& item = plan_.items[static_cast<size_t>(index)];
        if (!read.bytes) {
            outcome_.failures << QStringLiteral("%1: %2").arg(item.target, read.problem);
            return;
        }
        if (read.bytes->size() != item.size || ImportDigest(*read.bytes) != item.digest) {
            outcome_.failures << QStringLiteral("%1: 取り込み元を調べたあとで、その中身が変わりました。"
                                                "取り込むには、もう一度選んでください")
                                     .arg(item.target);
            return;
        }
        if (there_.taken(item, item.target)) {
            outcome_.skipped << item.target;
            return;
        }
        const QString folder = item.target.section(u'/', 0, -2);
        if (!made_.contains(folder)) {
            if (const QString why = MakeFolders(appFolder_, folder); !why.isEmpty()) {
                outcome_.failures
                    << QStringLiteral("%1: フォルダを作れませんでした（%2）").arg(item.target, why);
                return;
            }
            made_.insert(folder);
        }
        // Never over a file that appeared since it was looked at (a sync client's).
        const int written = batch_.add(appFolder_ + u'/' + item.target, *read.bytes, -1, IfThere::Keep);
        if (!batch_.written(written).ok()) {
            outcome_.failures << QStringLiteral("%1: %2").arg(item.target, batch_.written(written).message());
            return;
        }
        there_.add(item, item.target);
        queued_.emplace_back(index, written);
        if (int(queued_.size()) >= kFilesPerCommit) commit();
    }

    // Puts every file written in place, in the order read, and tells how each went.
    void commit() {
        const SaveBatchOutcome written = batch_.commit();
        for (const auto& [index, entry] : queued_) {
            const ImportItem& item = plan_.items[static_cast<size_t>(index)];
            const SaveResult& result = written.files[static_cast<size_t>(entry)];
            if (result.ok()) {
                ++outcome_.copied;
                outcome_.copiedItems.push_back(index);
            } else if (result.status == SaveResult::Status::Exists) {
                outcome_.skipped << item.target;
            } else {
                there_.remove(item, item.target);
                outcome_.failures << QStringLiteral("%1: %2").arg(item.target, result.message());
            }
        }
        if (const QString folders = written.folderMessage(); !folders.isEmpty()) outcome_.remarks << folders;
        queued_.clear();
    }

private:
    const QString& appFolder_;
    const ImportPlan& plan_;
    ImportOutcome& outcome_;
    ImportTargets there_;
    SaveBatch batch_;
    std::vector<std::pair<int, int>> queued_; // the items in the batch, in its order, and their entries
    QSet<QString> made_;                      // the folders made or found there
};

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
    Copying copying(appFolder, plan, outcome);
    ReadSourceFiles(source, wanted, [&](int file, SourceBytes read) {
        copying.copy(itemOfFile.value(file), read);
        return !progress || progress(++done, total);
    });
    // What was read before a stop is written whole all the same.
    copying.commit();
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
    if (!outcome.remarks.isEmpty()) lines << QString() << outcome.remarks;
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
