/*
 * Writes and reads the text of the data folder's lock and judges from it whether the holder is on
 * this computer and still running. ReadLockFileText picks a parser by the first line; both parsers
 * give a LockHolder with tags in place of ids, so the comparisons need not know the format.
 * ProgramRuns asks this system's boot id and process table, so its answer means something only for
 * a holder SameComputer accepts.
 */
#include "store/lock_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace rupora {

namespace {

// Tells the two formats apart: QLockFile's text starts with a process number, which can never
// equal this.
const QByteArray kFirstLine = "rupora data folder lock";
constexpr qsizetype kLongestName = 255;

// The id is the HMAC key and `purpose` the message, so one id gives unrelated tags for different
// purposes. 16 bytes become 32 hex digits. Changing a purpose text would make tags in existing
// lock files stop matching.
QByteArray Tag(const QByteArray& id, QByteArrayView purpose) {
    const QByteArray key = id.trimmed();
    // An empty tag means "unknown"; the comparisons below skip it rather than take two empty ones
    // as a match.
    if (key.isEmpty()) return {};
    return QMessageAuthenticationCode::hash(purpose.toByteArray(), key, QCryptographicHash::Sha256)
        .left(16)
        .toHex();
}

// A name as a message may show it: one line of printable characters, not too long.
QString Printable(const QByteArray& bytes) {
    // A UTF-8 character takes at most 4 bytes, so cutting to 1020 bytes first bounds the work on a
    // huge line.
    QString name = QString::fromUtf8(bytes.left(4 * kLongestName));
    // Line breaks go too, so a name cannot start a "key=value" line of its own in LockFileText.
    name.removeIf([](QChar c) { return !c.isPrint(); });
    return name.left(kLongestName);
}

// The name of the executable behind `link` (/proc/<pid>/exe); empty when it cannot be read. A program
// whose file was replaced by an update is still the same program.
QString ExecutableName(const QByteArray& link) {
    QString target = QFile::symLinkTarget(QFile::decodeName(link));
    // Linux adds these 10 characters to the link's target once the file is gone.
    if (target.endsWith(u" (deleted)")) target.chop(10);
    return QFileInfo(target).fileName();
}

std::optional<LockHolder> ReadOwnLines(const QList<QByteArray>& lines) {
    LockHolder holder;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first '=' splits, so a value may contain more of them.
        const qsizetype equals = lines[i].indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = lines[i].left(equals), value = lines[i].mid(equals + 1);
        if (key == "pid")
            holder.pid = value.toLongLong();
        else if (key == "program")
            holder.program = Printable(value);
        else if (key == "host")
            holder.host = Printable(value);
        else if (key == "since")
            holder.since = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
        else if (key == "computer")
            holder.computer = value.trimmed();
        else if (key == "boot")
            holder.boot = value.trimmed();
    }
    // A missing or unreadable number is 0 and ends here. Zero and negative numbers must not reach
    // kill(), where they mean process groups.
    if (holder.pid <= 0) return std::nullopt;
    return holder;
}

// QLockFile's lines: process number, program, host name, machine id, boot id (the last two since Qt 5.10).
std::optional<LockHolder> ReadQLockFileLines(const QList<QByteArray>& lines) {
    bool ok = false;
    LockHolder holder;
    holder.pid = lines[0].toLongLong(&ok);
    // The first three lines are required; the two ids may be absent.
    if (!ok || holder.pid <= 0 || lines.size() < 3) return std::nullopt;
    holder.program = Printable(lines[1]);
    holder.host = Printable(lines[2]);
    if (lines.size() > 3) holder.computer = ComputerTag(lines[3]);
    if (lines.size() > 4) holder.boot = BootTag(lines[4]);
    return holder;
}

} // namespace

QByteArray ComputerTag(const QByteArray& machineId) {
    return Tag(machineId, "rupora: this computer, in a data folder's lock");
}

QByteArray BootTag(const QByteArray& bootId) {
    return Tag(bootId, "rupora: this computer's running system, in a data folder's lock");
}

// Names go through the same ExecutableName and Printable as those read or looked up later, so
// equal names compare equal.
LockHolder ThisProgram() {
    LockHolder me;
    me.pid = getpid();
    me.program = ExecutableName("/proc/self/exe");
    me.host = Printable(QSysInfo::machineHostName().toUtf8());
    me.since = QDateTime::currentDateTimeUtc();
    me.computer = ComputerTag(QSysInfo::machineUniqueId());
    me.boot = BootTag(QSysInfo::bootUniqueId());
    return me;
}

QByteArray LockFileText(const LockHolder& holder) {
    return kFirstLine + "\npid=" + QByteArray::number(holder.pid) + "\nprogram=" + holder.program.toUtf8() +
           "\nhost=" + holder.host.toUtf8() +
           "\nsince=" + holder.since.toUTC().toString(Qt::ISODate).toLatin1() +
           "\ncomputer=" + holder.computer + "\nboot=" + holder.boot + '\n';
}

std::optional<LockHolder> ReadLockFileText(const QByteArray& text) {
    // split() gives at least one piece even for empty text, so lines[0] exists.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines[0] == kFirstLine ? ReadOwnLines(lines) : ReadQLockFileLines(lines);
}

bool SameComputer(const LockHolder& holder, const LockHolder& here) {
    // Equal tags do not outweigh different host names; a file with neither host nor tag passes.
    if (holder.host != here.host && !(holder.host.isEmpty() && holder.computer.isEmpty())) return false;
    return holder.computer.isEmpty() || here.computer.isEmpty() || holder.computer == here.computer;
}

bool ProgramRuns(const LockHolder& holder) {
    // A number above pid_t's range would be cut by the cast below and name some other process.
    if (holder.pid == getpid() || holder.pid > std::numeric_limits<pid_t>::max()) return false;
    const QByteArray thisBoot = BootTag(QSysInfo::bootUniqueId());
    // Process numbers start afresh with each boot, so one from an earlier boot says nothing about
    // now.
    if (!holder.boot.isEmpty() && !thisBoot.isEmpty() && holder.boot != thisBoot) return false;
    // Signal 0 sends nothing and only checks the number. ESRCH alone proves there is no such
    // process; EPERM, for one, means it exists.
    if (kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH) return false;
    // A process number taken by another program after the holder ended, as QLockFile tells it.
    const QString running = ExecutableName("/proc/" + QByteArray::number(holder.pid) + "/exe");
    return holder.program.isEmpty() || running == holder.program;
}

QString LockTimeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return QStringLiteral("%1年%2月%3日 %4")
        .arg(local.date().year())
        .arg(local.date().month())
        .arg(local.date().day())
        .arg(local.time().toString(u"H:mm"));
}

} // namespace rupora
