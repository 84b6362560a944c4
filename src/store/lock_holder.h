#pragma once
// What the data folder's lock file says of the program that took the lock. The file travels with the
// folder to every computer a sync client (Syncthing, Nextcloud, Dropbox) shares it with, and to the sync
// provider: it names the computer as its user knows it (the host name) and tells computers apart by tags,
// never by the machine's or the running system's id itself.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace rupora {

struct LockHolder {
    qint64 pid = 0;
    QString program;     // the name of the holder's executable, to tell a reused process number
    QString host;        // the computer's host name; may be empty
    QDateTime since;     // when the lock was taken; invalid when the file does not say
    QByteArray computer; // ComputerTag of the computer; empty when it has no machine id
    QByteArray boot;     // BootTag of the system running when the lock was taken; may be empty
};

// A tag of a machine id (/etc/machine-id) and of a boot id: the first 128 bits of an HMAC-SHA-256 keyed
// with the id over a text of this program's own, in hex, as machine-id(5) advises for an id that leaves
// the computer. The same id always gives the same tag, so any lock file tells "this computer" from
// "another"; the id cannot be read back from the tag, nor matched with what other programs derive from it.
// No tag of an empty id.
QByteArray ComputerTag(const QByteArray& machineId);
QByteArray BootTag(const QByteArray& bootId);

// This program, taking the lock now.
LockHolder ThisProgram();

// The lock file's text for `holder`: a first line of its own, then one "key=value" line each.
QByteArray LockFileText(const LockHolder& holder);

// Reads a lock file's text, this program's lines or those QLockFile wrote for the versions before
// (process number, program, host name, machine id, boot id: the ids are turned into tags here). Nothing
// when the text is neither.
std::optional<LockHolder> ReadLockFileText(const QByteArray& text);

// Whether `holder` took its lock on the computer `here` describes: the same computer tag and host name
// (a copied system keeps its machine id under a new name), or, when one of them has no tag, the same
// host name (a file that names no computer at all counts as this one's, as QLockFile counted it).
bool SameComputer(const LockHolder& holder, const LockHolder& here);

// Whether the program that took the lock on this computer still runs: the same boot, and its process
// number held by a process of the same executable that is not this one.
bool ProgramRuns(const LockHolder& holder);

// The time for a message, in this computer's time: "2027年1月4日 10:15".
QString LockTimeText(const QDateTime& time);

} // namespace rupora
