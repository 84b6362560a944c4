/*
 * Keeps an imported game's details in a small text file of its own and turns that file back into
 * values and display lines. Reading passes every line through KeptSgfInfo::set, which filters
 * identifiers, flattens values and keeps the order, so repeated or shuffled lines still give a
 * well-formed list. Loading by game, moving and removing all build the path with KeptSgfInfoPath,
 * so they agree on where the file lies.
 */
#include "store/kept_sgf_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/private_folders.h"

namespace rupora {

namespace {

// Compared with a trimmed first line, so it must not begin or end with a space.
const QByteArray kLead = QByteArrayLiteral("rupora sgf info");

} // namespace

QString KeptSgfLabel(QStringView id) {
    static const std::pair<const char16_t*, const char16_t*> labels[] = {
        {u"GN", u"対局名（GN）"}, {u"PB", u"黒（PB）"},   {u"PW", u"白（PW）"},   {u"DT", u"日付（DT）"},
        {u"EV", u"棋戦（EV）"},   {u"PC", u"場所（PC）"}, {u"RE", u"結果（RE）"}, {u"KM", u"コミ（KM）"},
    };
    for (const auto& [key, label] : labels)
        if (id == QStringView(key)) return QString::fromUtf16(label);
    return id.toString();
}

QString KeptSgfInfo::value(QStringView id) const {
    for (const auto& [key, text] : values)
        if (key == id) return text;
    return {};
}

void KeptSgfInfo::set(const QString& id, const QString& value) {
    const qsizetype order = kKeptSgfProperties.indexOf(id);
    // An identifier outside the kept list is dropped, whatever its value.
    if (order < 0) return;
    // Erasing comes before the test for an empty value: that is how an empty value removes the
    // entry, and how a second PB replaces the first.
    std::erase_if(values, [&](const auto& v) { return v.first == id; });
    // simplified() turns tabs and line breaks into single spaces; either would break the file's
    // format of one tab-separated line a property.
    const QString line = value.simplified().left(kKeptSgfValueLength);
    if (line.isEmpty()) return;
    // With GN (0) and DT (3) held, PW (2) passes GN, stops at DT and goes between them.
    auto at = values.begin();
    while (at != values.end() && kKeptSgfProperties.indexOf(at->first) < order)
        ++at;
    values.insert(at, {id, line});
}

QString OpponentKeptSgfInfoFolder(const QString& recordsFolder, const QString& opponent) {
    return recordsFolder + u'/' + kKeptSgfInfoFolder + u'/' + opponent;
}

QString KeptSgfInfoPath(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return OpponentKeptSgfInfoFolder(recordsFolder, opponent) + u'/' + game + QStringLiteral(".txt");
}

SaveResult SaveKeptSgfInfo(const QString& path, const KeptSgfInfo& info) {
    if (!MakePrivateFolder(QFileInfo(path).path()))
        return SaveResult::fail(SaveResult::Status::IoError, path);
    return saveFileBytes(path, KeptSgfInfoBytes(info));
}

QByteArray KeptSgfInfoBytes(const KeptSgfInfo& info) {
    QByteArray bytes = kLead + "\r\n";
    for (const auto& [id, value] : info.values)
        bytes += id.toLatin1() + '\t' + value.toUtf8() + "\r\n";
    return bytes;
}

std::optional<KeptSgfInfo> ReadKeptSgfInfo(const QString& path) {
    // isFile() follows links, so a link needs its own test to be refused.
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isFile()) return std::nullopt;
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    const QList<QByteArray> lines = bytes->split('\n');
    // trimmed() takes off the carriage return that splitting at the line feed leaves.
    if (lines.isEmpty() || lines.front().trimmed() != kLead) return std::nullopt;
    KeptSgfInfo info;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf('\t');
        // Also skips the empty piece after the last line break.
        if (tab < 0) continue;
        info.set(QString::fromLatin1(lines[i].left(tab)), QString::fromUtf8(lines[i].mid(tab + 1)));
    }
    return info;
}

KeptSgfInfo KeptSgfInfoOf(const QString& recordsFolder, const QString& opponent, const QString& game) {
    return ReadKeptSgfInfo(KeptSgfInfoPath(recordsFolder, opponent, game)).value_or(KeptSgfInfo{});
}

QStringList KeptSgfInfoLines(const KeptSgfInfo& info) {
    QStringList lines;
    for (const auto& [id, value] : info.values)
        lines << KeptSgfLabel(id) + QStringLiteral(": ") + value;
    return lines;
}

bool MoveKeptSgfInfo(const QString& from, const QString& to, const QString& opponent, const QString& game) {
    const QString source = KeptSgfInfoPath(from, opponent, game);
    if (!QFileInfo::exists(source)) return true;
    const QString target = KeptSgfInfoPath(to, opponent, game);
    // Information left under the game's name in the target belonged to a game that is no longer there.
    if (!MakePrivateFolder(QFileInfo(target).path())) return false;
    // QFile::rename does not overwrite, so a leftover target would make the move fail.
    QFile::remove(target);
    if (!QFile::rename(source, target)) return false;
    // rmdir removes only an empty folder: other games' files keep it in place, and its failure
    // does not matter.
    QDir().rmdir(OpponentKeptSgfInfoFolder(from, opponent));
    return true;
}

void RemoveKeptSgfInfo(const QString& recordsFolder, const QString& opponent, const QString& game) {
    QFile::remove(KeptSgfInfoPath(recordsFolder, opponent, game));
    QDir().rmdir(OpponentKeptSgfInfoFolder(recordsFolder, opponent));
}

} // namespace rupora
