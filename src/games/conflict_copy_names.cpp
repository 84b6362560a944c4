#include "games/conflict_copy_names.h"

namespace rupora {

namespace {

// Whether `text` follows `shape`, where '9' stands for an ASCII digit and every other character for
// itself. Written out rather than through a regular expression: the lists are filled at start, and the
// expression library would be loaded for this alone.
bool Fits(QStringView text, QStringView shape) {
    if (text.size() != shape.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t want = shape[i].unicode(), c = text[i].unicode();
        if (want == u'9' ? c < u'0' || c > u'9' : c != want) return false;
    }
    return true;
}

// Syncthing: "<game>.sync-conflict-YYYYMMDD-HHMMSS-<id>", the id seven letters and digits of the
// computer that made the other version (none when it is not known).
std::optional<QString> SyncthingOwner(QStringView name) {
    static constexpr QStringView kMarker = u".sync-conflict-";
    const qsizetype at = name.lastIndexOf(kMarker);
    if (at <= 0) return std::nullopt;
    const QStringView tail = name.mid(at + kMarker.size());
    if (tail.size() < 16 || !Fits(tail.left(16), u"99999999-999999-")) return std::nullopt;
    const QStringView id = tail.mid(16);
    if (!id.isEmpty() && id.size() != 7) return std::nullopt;
    for (QChar c : id)
        if (!(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9')) return std::nullopt;
    return name.left(at).toString();
}

// Dropbox: "<game> (conflicted copy YYYY-MM-DD)" or "<game> (<who>'s conflicted copy YYYY-MM-DD)";
// Nextcloud: "<game> (conflicted copy [<user> ]YYYY-MM-DD HHMMSS)". Neither puts a bracket inside.
std::optional<QString> BracketedOwner(QStringView name) {
    static constexpr QStringView kCopy = u"conflicted copy ";
    static constexpr QStringView kDate = u"9999-99-99";
    if (!name.endsWith(u')')) return std::nullopt;
    const qsizetype open = name.lastIndexOf(u" (");
    if (open <= 0) return std::nullopt;
    const QStringView inner = name.mid(open + 2, name.size() - open - 3);
    const QString owner = name.left(open).toString();
    if (inner.startsWith(kCopy)) {
        const QStringView rest = inner.mid(kCopy.size());
        if (Fits(rest, kDate)) return owner; // Dropbox
        if (rest.size() < 17 || !Fits(rest.right(17), u"9999-99-99 999999")) return std::nullopt;
        const QStringView user = rest.chopped(17); // Nextcloud: "" or "<user> "
        if (user.isEmpty() || (user.size() > 1 && user.endsWith(u' '))) return owner;
        return std::nullopt;
    }
    for (QStringView marker :
         {QStringView(u"'s conflicted copy "), QStringView(u"\u2019s conflicted copy ")}) {
        const qsizetype at = inner.indexOf(marker);
        if (at > 0 && Fits(inner.mid(at + marker.size()), kDate)) return owner;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> ConflictCopyOwner(QStringView name) {
    if (!name.contains(u"conflict")) return std::nullopt;
    if (auto owner = SyncthingOwner(name)) return owner;
    return BracketedOwner(name);
}

} // namespace rupora
