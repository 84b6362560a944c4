#pragma once
// The printer the user chose for each use: cards (the reply and the address side) and A4 pages (the game
// figure and the screen copy). Kept in "PrinterSet.dat" in the data folder, a file of its own, code page
// 932 with CRLF, one line per use ("はがき=Canon_TS8330", "Ａ４=" for the default printer). Choosing never
// changes the system's default printer.
//
// A file that is there but cannot be read, or holds a line it should not, counts for nothing: every use
// prints on the default printer, and the file is replaced only when the user agrees.
#include <QString>

#include "store/text_file.h"

namespace rupora {

inline const QString kPrinterChoiceFileName = QStringLiteral("PrinterSet.dat");

enum class PrinterUse { Cards, A4 };

struct PrinterChoices {
    QString cards; // empty: the default printer
    QString a4;

    QString& operator[](PrinterUse use) { return use == PrinterUse::Cards ? cards : a4; }
    const QString& operator[](PrinterUse use) const { return use == PrinterUse::Cards ? cards : a4; }
    bool operator==(const PrinterChoices&) const = default;
};

struct PrinterChoiceFile {
    enum class Status { Missing, Read, Unreadable };
    PrinterChoices choices;
    Status status = Status::Missing;
};

PrinterChoiceFile ReadPrinterChoices(const QString& appFolder);
SaveResult SavePrinterChoices(const QString& appFolder, const PrinterChoices& choices);

// The file's text: both lines, each ended by CR LF.
QString PrinterChoicesText(const PrinterChoices& choices);

} // namespace rupora
