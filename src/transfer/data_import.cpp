#include "transfer/data_import.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

#include "address/address_book.h"
#include "address/card_layout.h"
#include "games/game_files.h"
#include "games/record_names.h"
#include "printing/printer_choice.h"
#include "reply/message_files.h"
#include "reply/reply_values.h"
#include "sgf/sgf_user_name.h"
#include "store/auto_capture.h"
#include "store/cp932.h"
#include "store/display_size.h"
#include "store/folders.h"
#include "store/record_file.h"
#include "store/settings.h"
#include "transfer/import_targets.h"

namespace rupora {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
constexpr int kPassedListed = 30;

// The files of the data folder itself that the program reads, by their names there.
const QStringList& KnownDataFiles() {
    // Built at the first call and kept, as the list is searched for many files. It also holds one
    // layout file for each card kind.
    static const QStringList names = [] {
        QStringList list{kSettingsFileName,
                         kReplyValuesFileName,
                         kSenderFileName,
                         kAddressSettingsFileName,
                         kPrinterChoiceFileName,
                         kDisplaySizeFileName,
                         kAutoCaptureFileName,
                         kReuseFileName,
                         kSendLogFileName,
                         kLastMessageFileName,
                         kSgfUserNameFileName,
                         QStringLiteral("対戦記録.txt"), // the results log
                         QStringLiteral("用語.txt")};    // the terms list
        for (int kind = 0; kind < CardKinds().size(); ++kind)
            list << CardLayoutFileName(kind);
        return list;
    }();
    return names;
}

QString KnownDataFile(const QString& name) {
    // The match ignores case but the program's own spelling is returned, so a file copied under
    // another case lands where the program looks for it. An empty result means the name is not
    // known.
    for (const QString& known : KnownDataFiles())
        if (known.compare(name, Qt::CaseInsensitive) == 0) return known;
    return QString();
}

QString FullWidthNumber(int n) {
    QString text = QString::number(n);
    // Both digit sets run in order from their zero, so 12 becomes "１２". n must not be negative: a
    // minus sign would be shifted too.
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

bool IsTextName(const QString& name) {
    // The length test refuses a bare ".txt", so cutting four characters off an accepted name
    // leaves at least one.
    return name.size() > 4 && name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

// The key under which two targets count as one file: a game's record in any case of its extension.
QString TargetKey(const QString& target) {
    return target.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? target.chopped(4) : target;
}

// A taken name with "両方残す": "<stem>（２）<extension>", the first number from 2 that is free in the data
// folder and in the plan (`planned`: each target's key and the digest of its bytes). The item stays left
// out when a file of its very bytes is found on the way, or when no such name can be a game's.
void KeepBoth(ImportTargets& there, ImportItem& item, const QHash<QString, QByteArray>& planned) {
    const qsizetype dot = item.target.lastIndexOf(u'.');
    const QString stem = item.target.left(dot), extension = item.target.mid(dot);
    for (int n = 2; n < 1000; ++n) {
        const QString candidate = stem + u'（' + FullWidthNumber(n) + u'）' + extension;
        const QString name = candidate.section(u'/', -1).chopped(extension.size());
        if (item.kind == ImportKind::Game && CheckRecordName(name, NameKind::Game)) return;
        const auto inPlan = planned.constFind(TargetKey(candidate));
        const bool taken = inPlan != planned.cend() || there.taken(item, candidate);
        const bool same =
            inPlan != planned.cend() ? *inPlan == item.digest : taken && there.sameFileThere(item, candidate);
        if (same) {
            item.notes << QStringLiteral("同じ中身の「%1」があるので、別の名前でも取り込みません")
                              .arg(candidate.section(u'/', -1));
            return;
        }
        if (taken) continue;
        item.fate = ImportFate::KeepBoth;
        item.notes << QStringLiteral("同じ名前があるので「%1」として取り込みます").arg(candidate);
        if (item.kind != ImportKind::Game)
            item.notes << QStringLiteral("この名前ではルポラは使いません。中身を見て手で移してください");
        item.target = candidate;
        return;
    }
}

// Why a name taken from the source cannot be an opponent's or a game's; empty when it can.
QString NameFaultText(const QString& name, NameKind kind) {
    // Tested first: a replacement character means the bytes could not be decoded, which is a
    // better reason than what the name check would say of the garbled text.
    if (name.contains(QChar::ReplacementCharacter)) return QStringLiteral("名前を読めません");
    if (const auto problem = CheckRecordName(name, kind)) return problem->notice.prompt;
    return QString();
}

// Notes on the bytes of a file the program reads as code page 932 text.
void NoteText(ImportItem& item, const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark))
        item.foundNotes << QStringLiteral("先頭に UTF-8 の印（BOM）があります。ルポラはシフトJIS で読むので、"
                                          "このままでは文字化けします（中身は変えずに取り込みます）");
    else if (!isCp932Text(bytes))
        item.foundNotes << QStringLiteral("シフトJIS でない文字があります。ルポラでは文字化けします"
                                          "（中身は変えずに取り込みます）");
}

// Sorts one file of the data folder (its path `rel` below the data folder's root) by its name: what it
// is, where it would go, and whether its name can go there. A file that can is found to be copied
// (`found` is Copy) until its content says otherwise.
void ClassifyName(const QStringList& rel, const SourceFile& file, ImportItem& item) {
    const QString last = rel.last();
    if (rel.size() == 3 && (rel[0] == kInProgressName || rel[0] == kArchiveName) && isRecordFileName(last)) {
        item.kind = ImportKind::Game;
        item.opponent = rel[1];
        const QString game = last.chopped(4);
        item.ownTarget = rel[0] + u'/' + rel[1] + u'/' + game + QStringLiteral(".txt");
        QString fault = NameFaultText(rel[1], NameKind::Opponent);
        if (fault.isEmpty()) fault = NameFaultText(game, NameKind::Game);
        if (!fault.isEmpty()) {
            item.found = ImportFate::Unreadable;
            item.foundNotes << fault;
        }
    } else if (rel.size() == 2 && IsTextName(last) &&
               (rel[0].compare(kAddressName, Qt::CaseInsensitive) == 0 ||
                rel[0].compare(kMessageFolderName, Qt::CaseInsensitive) == 0)) {
        const bool address = rel[0].compare(kAddressName, Qt::CaseInsensitive) == 0;
        item.kind = address ? ImportKind::Address : ImportKind::Message;
        item.opponent = last.chopped(4);
        item.ownTarget =
            (address ? kAddressName : kMessageFolderName) + u'/' + item.opponent + QStringLiteral(".txt");
        if (const QString fault = NameFaultText(item.opponent, NameKind::Opponent); !fault.isEmpty()) {
            item.found = ImportFate::Unreadable;
            item.foundNotes << fault;
        }
    } else if (rel.size() == 1 && !KnownDataFile(last).isEmpty()) {
        item.kind = ImportKind::Settings;
        item.ownTarget = KnownDataFile(last);
    } else {
        return; // Other, passed over
    }
    if (item.found == ImportFate::Unreadable) return;
    if (!file.problem.isEmpty()) {
        item.found = ImportFate::Unreadable;
        item.foundNotes << file.problem;
        return;
    }
    item.found = ImportFate::Copy;
    if (item.ownTarget.section(u'/', -1) != last)
        item.foundNotes << QStringLiteral("名前を「%1」にします").arg(item.ownTarget.section(u'/', -1));
}

// What the content of a file found to be copied says: unreadable, a record whose conditions cannot be
// read, text the program will show garbled.
void CheckContent(ImportItem& item, const SourceBytes& read) {
    if (!read.bytes) {
        item.found = ImportFate::Unreadable;
        item.foundNotes << read.problem;
        return;
    }
    const QByteArray& bytes = *read.bytes;
    item.size = bytes.size();
    if (item.kind == ImportKind::Game) {
        MoveTable table;
        const RecordReadResult parsed = ParseRecord(decodeCp932(bytes), table, 0, false);
        if (parsed.headerUnread() || !parsed.found) {
            item.found = ImportFate::Unreadable;
            item.foundNotes << QStringLiteral("一行目（対局の条件）を読めません（%1）").arg(parsed.problem);
            return;
        }
        if (!parsed.whole && !parsed.undecodable)
            item.foundNotes << QStringLiteral(
                                   "%1 行目から先の一部を読めません（%2）。中身は変えずに取り込みます")
                                   .arg(parsed.problemLine)
                                   .arg(parsed.problem);
    }
    if (item.kind != ImportKind::Settings || item.ownTarget.endsWith(QStringLiteral(".txt")) ||
        bytes.startsWith(kUtf8Mark))
        NoteText(item, bytes);
    item.digest = ImportDigest(bytes);
}

// The item as the look at the source found it, before the data folder is looked at. Nothing of a look
// that was stopped is copied.
void ShowFound(ImportItem& item, bool stopped) {
    item.fate = stopped && item.found == ImportFate::Copy ? ImportFate::Unreadable : item.found;
    item.target = item.ownTarget;
    item.notes = item.foundNotes;
}

// The parts of a raw path decoded; `converted` tells whether any part was read as code page 932.
QStringList DecodedParts(const QByteArray& rawPath, bool& converted) {
    converted = false;
    QStringList parts;
    // Splitting the raw bytes is sound in both encodings, since '/' never occurs inside a
    // multi-byte character of UTF-8 or code page 932. Each part is decoded by itself, so one path
    // may mix the two.
    for (const QByteArray& part : rawPath.split('/')) {
        bool one = false;
        parts << DecodeFileName(part, &one);
        converted = converted || one;
    }
    return parts;
}

} // namespace

int ImportPlan::count(ImportKind kind, bool copied) const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const ImportItem& item) {
        // Both copying fates count as copied; with copied false the count takes in existing,
        // unreadable and passed items of that kind.
        const bool copies = item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth;
        return item.kind == kind && copies == copied;
    }));
}

int ImportPlan::opponentsCopied() const {
    // A set, so an opponent with several games, or with games in both records folders, counts
    // once.
    QSet<QString> opponents;
    for (const ImportItem& item : items)
        if (item.kind == ImportKind::Game &&
            (item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth))
            opponents.insert(item.opponent);
    return static_cast<int>(opponents.size());
}

QString EscapedName(const QByteArray& raw) {
    QString text;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so one in the result always starts an escape. Bytes 83
        // 41 become "\x83A", and a backslash becomes "\x5c".
        text += byte < 0x80 && byte != '\\' ? QString(QChar(byte))
                                            : QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
    }
    return text;
}

QString ShownPath(const QByteArray& rawPath) {
    QStringList parts;
    for (const QByteArray& part : rawPath.split('/')) {
        bool converted = false;
        const QString name = DecodeFileName(part, &converted);
        // Escapes just the parts that had to be converted; the others stay readable.
        parts << (converted ? EscapedName(part) : name);
    }
    return parts.join(u'/');
}

QString DecodeFileName(const QByteArray& raw, bool* converted) {
    // Stateless makes a sequence cut off at the end of the name an error instead of waiting for
    // more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder's result is converted lazily. Storing it in a QString runs the conversion, which
    // has to happen before hasError() is asked.
    const QString text = utf8(raw);
    const bool cp932 = utf8.hasError();
    if (converted) *converted = cp932;
    // UTF-8 is tried first and code page 932 serves as the fallback, so a name valid in both is
    // taken as UTF-8.
    return cp932 ? decodeCp932(raw) : text;
}

QByteArray ImportDigest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

ImportPlan SurveyImport(const ImportSource& source, const ImportProgress& progress) {
    ImportPlan plan;
    // The data folder's root: the shallowest folder holding a records folder.
    std::vector<QStringList> decoded;
    std::vector<bool> converted;
    qsizetype rootDepth = -1;
    for (const SourceFile& file : source.files) {
        bool one = false;
        decoded.push_back(DecodedParts(file.rawPath, one));
        converted.push_back(one);
        const QStringList& parts = decoded.back();
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            if ((parts[i] == kInProgressName || parts[i] == kArchiveName) &&
                (rootDepth < 0 || i < rootDepth)) {
                rootDepth = i;
                plan.root = QStringList(parts.mid(0, i)).join(u'/');
            }
    }
    plan.found = rootDepth >= 0;
    std::vector<int> wanted;
    for (size_t i = 0; i < source.files.size(); ++i) {
        const SourceFile& file = source.files[i];
        const QStringList& parts = decoded[i];
        ImportItem item;
        item.file = static_cast<int>(i);
        item.sourceName = parts.join(u'/');
        if (converted[i]) item.rawName = ShownPath(file.rawPath);
        const bool underRoot = plan.found && parts.size() > rootDepth &&
                               QStringList(parts.mid(0, rootDepth)).join(u'/') == plan.root;
        if (underRoot) ClassifyName(parts.mid(rootDepth), file, item);
        if (item.found == ImportFate::Passed && !file.problem.isEmpty()) {
            item.found = ImportFate::Unreadable; // unsafe or unreadable, whatever it is
            item.foundNotes << file.problem;
        }
        if (item.found == ImportFate::Copy) wanted.push_back(item.file);
        plan.items.push_back(std::move(item));
    }
    // Only the program's own files are read, one at a time: whatever else the source holds is never
    // opened.
    const int total = static_cast<int>(wanted.size());
    int done = 0;
    plan.stopped = !ReadSourceFiles(source, wanted, [&](int file, SourceBytes read) {
        CheckContent(plan.items[static_cast<size_t>(file)], read);
        return !progress || progress(++done, total);
    });
    for (ImportItem& item : plan.items)
        ShowFound(item, plan.stopped);
    return plan;
}

void PlaceImport(ImportPlan& plan, const QString& appFolder, bool keepBoth) {
    ImportTargets there(appFolder);
    QHash<QString, QByteArray> planned; // the key of each target copied so far, and its bytes' digest
    for (ImportItem& item : plan.items) {
        ShowFound(item, plan.stopped);
        if (item.fate != ImportFate::Copy) continue;
        const auto inPlan = planned.constFind(TargetKey(item.target));
        if (inPlan != planned.cend() || there.taken(item, item.target)) {
            item.fate = ImportFate::Exists;
            if (inPlan != planned.cend() ? *inPlan == item.digest : there.sameFileThere(item, item.target))
                item.notes << QStringLiteral("中身も同じです");
            else if (keepBoth)
                KeepBoth(there, item, planned);
        }
        // Every name was checked; this keeps a file that slipped through inside the data folder anyway.
        if ((item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth) &&
            (item.target.split(u'/').contains(QStringLiteral("..")) ||
             !QDir::cleanPath(appFolder + u'/' + item.target).startsWith(appFolder + u'/'))) {
            item.fate = ImportFate::Unreadable;
            item.notes << QStringLiteral("データのフォルダの外を指す名前です");
        }
        if (item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth)
            planned.insert(TargetKey(item.target), item.digest);
    }
}

ImportPlan PlanImport(const ImportSource& source, const QString& appFolder, bool keepBoth,
                      const ImportProgress& progress) {
    ImportPlan plan = SurveyImport(source, progress);
    PlaceImport(plan, appFolder, keepBoth);
    return plan;
}

QString PlanText(const ImportSource& source, const ImportPlan& plan) {
    QStringList lines;
    lines << QStringLiteral("取り込み元: %1").arg(QDir::toNativeSeparators(source.path));
    if (!source.error.isEmpty()) lines << source.error;
    if (!source.error.isEmpty() && source.files.empty()) return lines.join(u'\n');
    lines << source.remarks;
    if (plan.stopped) {
        lines << QStringLiteral(
            "取り込み元を調べるのを途中でやめました。取り込むには、もう一度選んでください。");
        return lines.join(u'\n');
    }
    if (!plan.found) {
        lines << QStringLiteral("%1 も %2 も見つかりませんでした。ルポラのデータのフォルダ（またはそれを含む"
                                "フォルダや ZIP ファイル）を選んでください。")
                     .arg(kInProgressName, kArchiveName);
        return lines.join(u'\n');
    }
    if (!plan.root.isEmpty()) lines << QStringLiteral("データのフォルダ: %1").arg(plan.root);
    lines << QStringLiteral("取り込むもの: 対局者 %1 人、対局 %2 局、住所 %3、通信文 %4、設定など %5")
                 .arg(plan.opponentsCopied())
                 .arg(plan.count(ImportKind::Game, true))
                 .arg(plan.count(ImportKind::Address, true))
                 .arg(plan.count(ImportKind::Message, true))
                 .arg(plan.count(ImportKind::Settings, true));
    const struct {
        ImportFate fate;
        QString heading;
    } sections[] = {
        {ImportFate::Copy, QStringLiteral("■ 取り込むもの")},
        {ImportFate::KeepBoth, QStringLiteral("■ 同じ名前があるので、別の名前で取り込むもの")},
        {ImportFate::Exists,
         QStringLiteral("■ 同じ名前がすでにあるので取り込まないもの（今あるものはそのまま）")},
        {ImportFate::Unreadable, QStringLiteral("■ 読めないので取り込まないもの")},
        {ImportFate::Passed, QStringLiteral("■ ルポラのファイルでないので取り込まないもの")},
    };
    for (const auto& section : sections) {
        QStringList part;
        int listed = 0, more = 0;
        for (const ImportItem& item : plan.items) {
            if (item.fate != section.fate) continue;
            // What is not the program's (left as it is, or not even readable: links, names pointing out of
            // a zip) is named only so far: a USB stick may hold thousands of files.
            if (item.kind == ImportKind::Other && ++listed > kPassedListed) {
                ++more;
                continue;
            }
            part << QStringLiteral("  ") + item.sourceName;
            if (!item.rawName.isEmpty())
                part
                    << QStringLiteral("      シフトJIS の名前を変換しました（変換前: %1）").arg(item.rawName);
            for (const QString& note : item.notes)
                part << QStringLiteral("      ") + note;
        }
        if (more > 0) part << QStringLiteral("  ほか %1 個").arg(more);
        if (part.isEmpty()) continue;
        lines << QString() << section.heading << part;
    }
    return lines.join(u'\n');
}

} // namespace rupora
