#pragma once
// The display size: how large every window of the program is drawn, as a whole, chosen on the
// registration window. It is kept in a file of its own beside the settings file, "DisplaySize.dat", one
// line with the percentage ("150"), code page 932 with CRLF. The settings file's lines are fixed, so it
// never goes there. The size is put into force at start (window_kit/display_scale.h) and when chosen
// (window_kit/window_zoom.h), as far as the screen has room for it (platform/display_fit.h). Printed pages
// do not depend on it.
#include <QString>
#include <array>
#include <optional>

#include "store/text_file.h"

namespace rupora {

inline const QString kDisplaySizeFileName = QStringLiteral("DisplaySize.dat");

// The sizes offered, in per cent; 100 is the program's own size.
inline constexpr std::array<int, 4> kDisplaySizes = {100, 125, 150, 200};

// The stored size; nothing when the file is missing, cannot be read or holds anything but one of
// kDisplaySizes (such a file is left as it is and the program is drawn at 100 %).
std::optional<int> ReadDisplaySize(const QString& appFolder);

// Stores `percent` (one of kDisplaySizes) atomically.
SaveResult SaveDisplaySize(const QString& appFolder, int percent);

} // namespace rupora
