#pragma once
// The display size put into force for this run (platform/display_fit.h says which): the program's own
// zoom in its one twips conversion (drawing/twips.h), with the application's font grown by it, on top of
// the scaling Qt already applies for the desktop and the user (the device-pixel ratio). It must happen
// before the first window exists.
#include <optional>

#include "platform/display_fit.h"

namespace rupora {

// The user's own QT_SCALE_FACTOR, read as Qt reads it (1 when unset or unusable).
double UserScaleFactor();

// Fits the stored size to the primary screen's available area and puts the size used into force.
DisplayFit ApplyDisplaySize(std::optional<int> stored);

} // namespace rupora
