#pragma once
// Opponent and game names as the user types them. An opponent's name becomes a folder in the records
// folder and the name of the opponent's address file; a game's name becomes "<game>.txt" in the
// opponent's folder. A name is taken only when it makes exactly that file or folder, in that place.
// Blanks at the start or the end are kept as typed: the folder and file names keep them.
#include <QString>
#include <optional>

#include "platform/notice.h"

namespace rupora {

// The eleven characters that never go into a name, in the order they are looked for.
inline const QString kForbiddenNameChars = QStringLiteral("\\/:,;*?\"<>|");

// The first character of `name` that is one of kForbiddenNameChars (positions from the first on, each
// position tested against the eleven in order), or an empty text.
QString FindForbiddenChar(QStringView name);

enum class NameKind { Opponent, Game };

// Why a name is refused, in the order the checks run.
enum class NameFault {
    Empty,       // nothing but blanks
    Forbidden,   // one of the eleven characters
    Control,     // a control character (tab, line end, …)
    LeadingDot,  // ".", ".." and any other name starting with a dot (a hidden or a parent folder)
    Unencodable, // a character that the program's files (code page 932) cannot hold
    TooLong,     // "<name>.txt" would not leave room in a file name (see kMaxNameBytes)
};

struct NameProblem {
    NameFault fault;
    Notice notice;
};

// The longest name in UTF-8 bytes. A file name holds 255 bytes; "<name>.txt" must fit, and so must the
// working file "<name>.txt.XXXXXX" through which a file is replaced where the file system cannot make
// an unnamed one.
constexpr int kMaxNameBytes = 255 - 4 - 7;

// Checks a typed name; nothing when it can be used. The name is checked as given: normalise it for
// code page 932 first (normaliseForCp932) so that what is checked is what is stored.
[[nodiscard]] std::optional<NameProblem> CheckRecordName(const QString& name, NameKind kind);

} // namespace rupora
