#include "platform/print_fonts.h"

#include <QFontDatabase>

namespace rupora {

QStringList CardFontNames(const Printer& printer) {
    QStringList fonts = printer.hasPrinter() ? printer.fontNames() : QFontDatabase::families();
    fonts.removeIf([](const QString& f) { return f.startsWith(u'@'); });
    return fonts;
}

} // namespace rupora
