#pragma once
// The fonts a window offers for printing on a card.
#include <QStringList>

#include "platform/printer.h"

namespace rupora {

// The printer's fonts that can write Japanese, without the vertical-writing ones ("@" names); with no
// printer, the system's.
QStringList CardFontNames(const Printer& printer);

} // namespace rupora
