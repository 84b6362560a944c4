/*
 * Decides whether a typed name can serve as a file or folder name and words the refusal for the
 * user. The checks run from the first to the last and stop at the first fault, so a name with
 * several faults is reported for one of them only. Nothing is altered or shown here: the caller
 * gets the fault with a ready notice, or nothing.
 */
#include "games/record_names.h"

#include "store/cp932.h"

namespace rupora {

QString FindForbiddenChar(QStringView name) {
    for (QChar c : name)
        if (kForbiddenNameChars.contains(c)) return QString(c);
    return {};
}

namespace {

const QString kBadCharTitle = QStringLiteral("使えない文字があります。");

// The default title suits the faults about a single character; the empty and the too long name
// pass their own.
NameProblem problem(NameFault fault, QString prompt, QString title = kBadCharTitle) {
    return {fault, {std::move(prompt), std::move(title)}};
}

} // namespace

std::optional<NameProblem> CheckRecordName(const QString& name, NameKind kind) {
    const bool opponent = kind == NameKind::Opponent;
    // How the messages name the field: the opponent ("対局相手") or the game name ("対局名").
    const QString subject = opponent ? QStringLiteral("対局相手") : QStringLiteral("対局名");

    // Trimming serves this test only; the later checks see the name with its blanks. A name of
    // tabs alone counts as empty here, not as a control character.
    if (name.trimmed().isEmpty()) {
        if (opponent)
            return problem(NameFault::Empty, QStringLiteral("「対局者」を入力してください。"),
                           QStringLiteral("「対局者」が入力されていません。"));
        return problem(NameFault::Empty, QStringLiteral("「対局名」を入力してください。"),
                       QStringLiteral("「対局名」が入力されていません。"));
    }
    if (const QString c = FindForbiddenChar(name); !c.isEmpty())
        return problem(NameFault::Forbidden,
                       subject + QStringLiteral("に「") + c + QStringLiteral("」の文字は使用できません。"));
    for (QChar c : name) {
        if (c.category() != QChar::Other_Control) continue;
        // Four hexadecimal digits, padded with zeros: a tab is shown as U+0009.
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        return problem(NameFault::Control,
                       subject + QStringLiteral("に制御文字（U+%1）は使用できません。").arg(code));
    }
    if (name.startsWith(u'.'))
        return problem(NameFault::LeadingDot,
                       subject + QStringLiteral("の最初に「.」の文字は使用できません。"));
    if (auto c = firstUnencodable(name)) return problem(NameFault::Unencodable, unencodableMessage(*c));
    // Counts UTF-8 bytes, not characters: 81 kanji of three bytes make 243 and pass the limit of
    // 244, while 82 make 246 and are refused.
    if (name.toUtf8().size() > kMaxNameBytes) {
        const QString what = opponent ? QStringLiteral("対局相手の名前") : QStringLiteral("対局名");
        return problem(
            NameFault::TooLong,
            what + QStringLiteral("が長すぎます。全角で８１文字、半角で２４４文字までにしてください。"),
            QStringLiteral("名前が長すぎます。"));
    }
    return std::nullopt;
}

} // namespace rupora
