#include "platform/print_fonts.h"

#include <QFontDatabase>

#include "platform/font_table.h"

namespace rupora {

QStringList CardFontNames(const Printer& printer) {
    QStringList fonts = printer.hasPrinter() ? printer.fontNames() : QFontDatabase::families();
    // A card is Japanese: a font without kana (C059, DejaVu Math) is not offered.
    fonts.removeIf([](const QString& f) { return f.startsWith(u'@') || !WritesJapanese(f); });
    return fonts;
}

} // namespace rupora
