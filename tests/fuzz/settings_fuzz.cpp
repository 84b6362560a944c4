// Any settings file reads without harm, and what is saved from it reads back the same.
#include "store/cp932.h"
#include "store/settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        rupora::decodeCp932(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const rupora::SettingsValues values = rupora::ParseSettings(text);
    if (rupora::ParseSettings(rupora::SettingsText(values)) != values) std::abort();
    return 0;
}
