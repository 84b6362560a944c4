// The program's font set-up in a process of its own, on whatever fonts the environment's fontconfig
// gives (FONTCONFIG_FILE). Prints, one to a line, a key and its value after a tab:
//   writesJapanese 0|1
//   japanese FAMILY,FAMILY,…          (the families that can write Japanese)
//   FACE FONT,FONT,…                  (each face of the table and its stand-ins, as Qt keeps them)
//   resolved FACE FAMILY              (the family a window's text in that face is set in)
//   told N                            (message boxes shown at start, as the program shows them)
// With a path, it also prints a page of kProbeText into that PDF file, a line in each face.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstdio>

#include "drawing/painter_surface.h"
#include "font_probe_text.h"
#include "mainwin/startup.h"
#include "platform/font_table.h"
#include "printing/qt_printer.h"
#include "support/fakes.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool writes = rupora::PrepareApplication(app);
    std::printf("writesJapanese\t%d\n", writes ? 1 : 0);
    std::printf("japanese\t%s\n", qPrintable(QFontDatabase::families(QFontDatabase::Japanese).join(u',')));
    for (const rupora::FontFace& face : rupora::kFontFaces) {
        const QString name = QString::fromUtf16(face.face);
        std::printf("%s\t%s\n", qPrintable(name), qPrintable(QFont::substitutes(name).join(u',')));
    }
    for (const rupora::FontFace& face : rupora::kFontFaces) {
        const QString name = QString::fromUtf16(face.face);
        std::printf("resolved %s\t%s\n", qPrintable(name),
                    qPrintable(QFontInfo(rupora::ToQFont({name, 12, false})).family()));
    }
    rupora::FakeMessageBoxes boxes;
    if (!writes) rupora::TellNoJapaneseFont(boxes);
    std::printf("told\t%d\n", int(boxes.shown.size()));
    if (argc > 1) {
        const rupora::PrintResult done = rupora::QtPrinter().print(
            rupora::PageKind::A4Portrait,
            [](rupora::Surface& page, QSizeF) {
                int y = 1440;
                for (const rupora::FontFace& face : rupora::kFontFaces) {
                    page.text(1440, y, QString::fromUtf16(kProbeText),
                              {QString::fromUtf16(face.face), 12, false}, rupora::kBlack);
                    y += 720;
                }
            },
            rupora::PrintTarget::pdfFile(QString::fromLocal8Bit(argv[1])));
        std::printf("printed\t%d\n", done.ok() ? 1 : 0);
    }
    return 0;
}
