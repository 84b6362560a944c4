/*
 * Turns the two printer names into "key=name" lines and back. Reading is all or nothing: one bad
 * line discards the names already parsed, and the status tells an absent file from one that cannot
 * be used.
 */
#include "printing/printer_choice.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rupora {
namespace {

const QString kCardsKey = QStringLiteral("はがき");
const QString kA4Key = QStringLiteral("Ａ４");

QString FilePath(const QString& appFolder) {
    return appFolder + u'/' + kPrinterChoiceFileName;
}

} // namespace

QString PrinterChoicesText(const PrinterChoices& choices) {
    return kCardsKey + u'=' + choices.cards + QStringLiteral("\r\n") + kA4Key + u'=' + choices.a4 +
           QStringLiteral("\r\n");
}

PrinterChoiceFile ReadPrinterChoices(const QString& appFolder) {
    const QString path = FilePath(appFolder);
    if (!QFileInfo::exists(path)) return {};
    const std::optional<QString> text = readTextFile(path);
    if (!text || text->contains(QChar::ReplacementCharacter))
        return {{}, PrinterChoiceFile::Status::Unreadable};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    PrinterChoices choices;
    for (const QString& line : text->split(lineEnd)) {
        if (line.trimmed().isEmpty()) continue;
        // Only the first "=" splits the line, so a name may contain another. With none, indexOf
        // gives -1 and left(-1) the whole line: a bare "はがき" would pass as a key without the test
        // of `equals` below.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        const QString name = line.mid(equals + 1).trimmed();
        if (equals < 0 || (key != kCardsKey && key != kA4Key))
            return {{}, PrinterChoiceFile::Status::Unreadable};
        // A repeated key overwrites the earlier name; a key that does not occur leaves its name
        // empty.
        choices[key == kCardsKey ? PrinterUse::Cards : PrinterUse::A4] = name;
    }
    return {choices, PrinterChoiceFile::Status::Read};
}

SaveResult SavePrinterChoices(const QString& appFolder, const PrinterChoices& choices) {
    return saveTextFile(FilePath(appFolder), PrinterChoicesText(choices));
}

} // namespace rupora
