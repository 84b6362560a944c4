#pragma once
// The display size put into force for this run (platform/display_fit.h says which). Qt reads its scale
// factor from the environment only while the application object is made, before the screens are known;
// the program therefore starts at the user's own factor, measures the screen, and then sets Qt's global
// factor to the user's factor times the size that fits. This must happen before the first window exists.
#include <optional>

#include "platform/display_fit.h"

namespace rupora {

// The user's own QT_SCALE_FACTOR, read as Qt reads it (1 when unset or unusable).
double UserScaleFactor();

// Fits the stored size to the primary screen's available area and puts the size used into force.
DisplayFit ApplyDisplaySize(std::optional<int> stored);

} // namespace rupora
