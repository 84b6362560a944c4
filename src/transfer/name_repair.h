#pragma once
// Names in the data folder that are not UTF-8: folders and files copied in by hand from a Windows
// computer or an unzipped archive keep their code page 932 names, which the lists cannot show and no game
// of them can be opened under. They are found and, on the user's word, renamed to the same name in UTF-8.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/message_boxes.h"

namespace rupora {

struct NameRepair {
    QByteArray rawPath; // below the data folder, its parts joined by '/', as the bytes are
    QString shown;      // the path with the unreadable parts as \xNN
    QString newName;    // the last part read as code page 932; empty when it cannot be a name
    QString problem;    // Japanese: why it cannot be renamed
};

// The names in the records folders (opponents and games), Address/ and Message/ that are not UTF-8, the
// files before the folders that hold them; and records folders of the data folder itself under their code
// page 932 names (a data folder unzipped into this one), which cannot be renamed: theirs are taken.
std::vector<NameRepair> FindUnreadableNames(const QString& appFolder);

struct RepairOutcome {
    int renamed = 0;
    QStringList failures; // Japanese, one line per name left as it was
};

// Renames each name to its new name in the same folder; a name that is taken is never replaced (the
// rename refuses it), and such a name stays as it was.
RepairOutcome RepairNames(const QString& appFolder, const std::vector<NameRepair>& repairs);

// The names found, as lines for the user; empty when there are none.
QString RepairText(const std::vector<NameRepair>& repairs);

// At start, before the lists are made: when names can be renamed, the user is asked once, and on OK they
// are; what could not be renamed is told. The number renamed.
int OfferNameRepair(const QString& appFolder, MessageBoxes& boxes);

} // namespace rupora
