/*
 * Chooses the font names offered for a card by filtering the printer's or the system's list, first
 * on the name and kana, then on regional variants that have a Japanese twin.
 */
#include "printing/print_fonts.h"

#include <QFontDatabase>

#include "platform/font_table.h"

namespace rupora {

QStringList CardFontNames(const Printer& printer) {
    QStringList fonts = printer.hasPrinter() ? printer.fontNames() : QFontDatabase::families();
    // A card is Japanese: a font without kana (C059, DejaVu Math) is not offered.
    fonts.removeIf([](const QString& f) { return f.startsWith(u'@') || !WritesJapanese(f); });
    return WithoutOtherCountriesForms(fonts);
}

QStringList WithoutOtherCountriesForms(QStringList fonts) {
    static const QStringList kOtherCountries{QStringLiteral(" SC"), QStringLiteral(" TC"),
                                             QStringLiteral(" HK"), QStringLiteral(" KR")};
    // Lookups use this copy because removeIf alters the list while the predicate runs. A family
    // ending in " SC" without its " JP" twin stays.
    const QStringList all = fonts;
    fonts.removeIf([&all](const QString& f) {
        for (const QString& country : kOtherCountries)
            if (f.endsWith(country) && all.contains(f.chopped(country.size()) + QStringLiteral(" JP")))
                return true;
        return false;
    });
    return fonts;
}

} // namespace rupora
