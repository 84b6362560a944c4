#include "overview/overview_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <sys/stat.h>

#include "store/private_folders.h"
#include "store/text_file.h"

namespace rupora {

namespace {

const QString kFirstLine = QStringLiteral("rupora overview cache 1");
constexpr int kFields = 13;

QString KeyOf(const QString& opponent, const QString& game) {
    return opponent + u'/' + game;
}

// Names with a tab or a line break are never kept: they could not be read back.
bool Keepable(const OverviewRow& row) {
    for (const QString& text : {row.opponent, row.game, row.handicap, row.komi, row.userColour})
        if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r')) return false;
    return true;
}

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

bool ReadBit(const QString& text, bool& bit) {
    if (text != u"0" && text != u"1") return false;
    bit = text == u"1";
    return true;
}

} // namespace

std::optional<RecordStamp> StampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return RecordStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                       quint64(st.st_ino)};
}

OverviewCache::OverviewCache(QString file) : file_(std::move(file)) {
    if (file_.isEmpty()) return;
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    if (lines.isEmpty() || lines.front() != kFirstLine) return;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u'\t');
        if (f.size() != kFields) continue;
        Entry e;
        bool ok[5] = {};
        e.stamp = {f[2].toLongLong(&ok[0]), f[3].toLongLong(&ok[1]), f[4].toULongLong(&ok[2])};
        e.row.opponent = f[0];
        e.row.game = f[1];
        e.row.handicap = f[5];
        e.row.komi = f[6];
        e.row.userColour = f[7];
        e.row.lastMove = f[8].toInt(&ok[3]);
        e.row.lastDate = QDate::fromString(f[9], Qt::ISODate);
        ok[4] = f[9].isEmpty() || e.row.lastDate.isValid();
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) continue;
        if (!ReadBit(f[10], e.row.userToMove) || !ReadBit(f[11], e.row.headerRead) ||
            !ReadBit(f[12], e.row.readWhole))
            continue;
        loaded_[KeyOf(e.row.opponent, e.row.game)] = std::move(e);
    }
}

std::optional<OverviewRow> OverviewCache::find(const QString& opponent, const QString& game,
                                               const RecordStamp& stamp) const {
    const auto found = loaded_.find(KeyOf(opponent, game));
    if (found == loaded_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    return found->second.row;
}

void OverviewCache::keep(const OverviewRow& row, const RecordStamp& stamp) {
    if (file_.isEmpty() || !Keepable(row)) return;
    const QString key = KeyOf(row.opponent, row.game);
    const auto before = loaded_.find(key);
    if (before == loaded_.end() || !(before->second.stamp == stamp)) changed_ = true;
    kept_[key] = {stamp, row};
}

void OverviewCache::save() {
    if (file_.isEmpty()) return;
    const bool differs = changed_ || kept_.size() != loaded_.size();
    loaded_ = std::move(kept_);
    kept_.clear();
    if (!differs) return;
    QString text = kFirstLine + u'\n';
    for (const auto& [key, e] : loaded_)
        text += LineOf(e.stamp, e.row) + u'\n';
    MakePrivateFolder(QFileInfo(file_).absolutePath());
    // A write that fails is tried again at the next save.
    changed_ = !saveFileBytes(file_, text.toUtf8()).ok();
}

QString OverviewCache::fileFor(const QString& recordsFolder) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return {};
    const QByteArray folder = QFileInfo(recordsFolder).absoluteFilePath().toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex());
    return base + QStringLiteral("/rupora/overview-%1.txt").arg(hash);
}

} // namespace rupora
