#pragma once
// The fonts a window offers for printing on a card.
#include <QStringList>

#include "platform/printer.h"

namespace rupora {

// The printer's fonts that can write Japanese, without the vertical-writing ones ("@" names); with no
// printer, the system's.
QStringList CardFontNames(const Printer& printer);

// `fonts` without the Chinese and Korean forms of a family that also comes in its Japanese forms
// ("Noto Sans CJK SC" beside "Noto Sans CJK JP"): they can write Japanese, but draw many kanji in the
// shapes of another country.
QStringList WithoutOtherCountriesForms(QStringList fonts);

} // namespace rupora
