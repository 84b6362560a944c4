#pragma once
// Whether the recording screen takes captured stones off by itself ("取った石を自動で取り上げる"), chosen
// on the registration window. Kept in a file of its own beside the settings file, "AutoCapture.dat", one
// line "1" or "0" (code page 932, CRLF); the settings file's lines are fixed, so it never goes there.
#include <QString>

#include "store/text_file.h"

namespace rupora {

inline const QString kAutoCaptureFileName = QStringLiteral("AutoCapture.dat");

// On unless the file says "0". A missing file, or one that cannot be read or says anything else, leaves
// the option on (and the file as it is).
bool ReadAutoCapture(const QString& appFolder);

// Stores the choice atomically.
SaveResult SaveAutoCapture(const QString& appFolder, bool on);

} // namespace rupora
