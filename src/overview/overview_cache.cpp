/*
 * Keeps overview rows in a text file: a heading line, then one line of tab-separated fields per
 * game. The constructor loads that file into a map. For each game the caller then offers the
 * record's current stamp to take(), or hands a freshly read row to keep(). save() drops the
 * entries that neither call marked and rewrites the file only when something differs. The calls
 * for all games of a showing must therefore come before save(), or their rows are lost from the
 * cache.
 */
#include "overview/overview_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <algorithm>
#include <sys/stat.h>

#include "store/private_folders.h"
#include "store/text_file.h"

namespace rupora {

namespace {

// Compared exactly on loading; a file with another first line counts as empty. If a field changes
// its meaning while the number of fields stays, this text has to change too, or old lines would be
// read wrongly.
const QString kFirstLine = QStringLiteral("rupora overview cache 1");
// Must match the list in LineOf and the indices f[0] to f[12] in the constructor.
constexpr int kFields = 13;

QString KeyOf(const QString& opponent, const QString& game) {
    return opponent + u'/' + game;
}

// Names with a tab or a line break are never kept: they could not be read back.
bool Keepable(const OverviewRow& row) {
    // A tab would shift the fields after it and a line break would split the line. A new text
    // field in LineOf belongs in this list as well.
    for (const QString& text : {row.opponent, row.game, row.handicap, row.komi, row.userColour})
        if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r')) return false;
    return true;
}

// An unknown date is written as an empty field. Parts of the row not listed here, such as
// conflictCopies, come back from the file with their defaults.
QString LineOf(const RecordStamp& s, const OverviewRow& r) {
    return QStringList{r.opponent,
                       r.game,
                       QString::number(s.size),
                       QString::number(s.modifiedNs),
                       QString::number(s.inode),
                       r.handicap,
                       r.komi,
                       r.userColour,
                       QString::number(r.lastMove),
                       r.lastDate.isValid() ? r.lastDate.toString(Qt::ISODate) : QString(),
                       QString::number(int(r.userToMove)),
                       QString::number(int(r.headerRead)),
                       QString::number(int(r.readWhole))}
        .join(u'\t');
}

// Accepts nothing but "0" and "1", so a damaged flag rejects its line instead of being read as
// false.
bool ReadBit(QStringView text, bool& bit) {
    if (text != u"0" && text != u"1") return false;
    bit = text == u"1";
    return true;
}

} // namespace

std::optional<RecordStamp> StampOf(const QString& path) {
    // stat follows links, so a linked record is stamped by its target. The cast comes before the
    // multiplication to keep it in 64 bits: 2 s and 5 ns give 2000000005.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return RecordStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                       quint64(st.st_ino)};
}

OverviewCache::OverviewCache(QString file) : file_(std::move(file)) {
    if (file_.isEmpty()) return;
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(in.readAll());
    const QStringView all(text);
    qsizetype start = all.indexOf(u'\n');
    if (start < 0 || all.first(start) != kFirstLine) return;
    // The texts of the conditions come again and again: one string each.
    QHash<QStringView, QString> shared;
    // The hash keys are views into `text`, which is declared earlier and so outlives them. The
    // strings returned share their data.
    const auto once = [&](QStringView t) {
        auto found = shared.find(t);
        if (found == shared.end()) found = shared.insert(t, t.toString());
        return *found;
    };
    entries_.reserve(size_t(all.count(u'\n')));
    // `start` stands on the line break before the next line. After a final line break the last
    // pass sees an empty line, which the field count rejects.
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start + 1);
        if (end < 0) end = all.size();
        const QStringView line = all.sliced(start + 1, end - start - 1);
        start = end;
        QStringView f[kFields];
        int fields = 0;
        for (qsizetype from = 0; fields < kFields; ++fields) {
            const qsizetype tab = line.indexOf(u'\t', from);
            f[fields] = line.sliced(from, (tab < 0 ? line.size() : tab) - from);
            if (tab < 0) {
                ++fields;
                break;
            }
            from = tab + 1;
        }
        // The loop stops at 13 fields even when more follow, so a line of 14 also ends with fields
        // == 13; its 13 tabs instead of 12 give it away.
        if (fields != kFields || line.count(u'\t') != kFields - 1) continue;
        Entry e;
        bool ok[5] = {};
        e.stamp = {f[2].toLongLong(&ok[0]), f[3].toLongLong(&ok[1]), f[4].toULongLong(&ok[2])};
        e.row.opponent = f[0].toString();
        e.row.game = f[1].toString();
        e.row.handicap = once(f[5]);
        e.row.komi = once(f[6]);
        e.row.userColour = once(f[7]);
        e.row.lastMove = f[8].toInt(&ok[3]);
        e.row.lastDate = QDate::fromString(f[9], Qt::ISODate);
        // An empty date means unknown and is accepted; a text that does not parse rejects the
        // line.
        ok[4] = f[9].isEmpty() || e.row.lastDate.isValid();
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) continue;
        if (!ReadBit(f[10], e.row.userToMove) || !ReadBit(f[11], e.row.headerRead) ||
            !ReadBit(f[12], e.row.readWhole))
            continue;
        // `kept` is still false here: a loaded row survives the next save only once take() or
        // keep() marks it. Of two lines for the same game the later wins.
        entries_[KeyOf(e.row.opponent, e.row.game)] = std::move(e);
    }
}

std::optional<OverviewRow> OverviewCache::take(const QString& opponent, const QString& game,
                                               const RecordStamp& stamp) {
    const auto found = entries_.find(KeyOf(opponent, game));
    if (found == entries_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    found->second.kept = true;
    return found->second.row;
}

void OverviewCache::keep(const OverviewRow& row, const RecordStamp& stamp) {
    if (file_.isEmpty() || !Keepable(row)) return;
    Entry& e = entries_[KeyOf(row.opponent, row.game)];
    // A new entry has the default stamp with size -1, which differs from that of a real file, so
    // adding a game also counts as a change.
    if (!(e.stamp == stamp)) changed_ = true;
    e = {stamp, row, true};
}

void OverviewCache::save() {
    if (file_.isEmpty()) return;
    // The rows of records that are gone, or were not looked at, go.
    const size_t before = entries_.size();
    // Dropping rows is itself a difference: with 5 loaded and 4 taken the file is rewritten though
    // changed_ is false.
    std::erase_if(entries_, [](const auto& e) { return !e.second.kept; });
    const bool differs = changed_ || entries_.size() != before;
    // Cleared even when nothing is written, so the next showing has to mark its rows again.
    for (auto& [key, e] : entries_)
        e.kept = false;
    if (!differs) return;
    QString text = kFirstLine + u'\n';
    for (const auto& [key, e] : entries_)
        text += LineOf(e.stamp, e.row) + u'\n';
    MakePrivateFolder(QFileInfo(file_).absolutePath());
    // A write that fails is tried again at the next save.
    changed_ = !saveFileBytes(file_, text.toUtf8()).ok();
}

QString OverviewCache::fileFor(const QString& recordsFolder) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return {};
    // The path is made absolute but links in it are not resolved, so one folder reached by two
    // paths gets two cache files.
    const QByteArray folder = QFileInfo(recordsFolder).absoluteFilePath().toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex());
    return base + QStringLiteral("/rupora/overview-%1.txt").arg(hash);
}

} // namespace rupora
