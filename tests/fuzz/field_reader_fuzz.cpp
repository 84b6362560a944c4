// Any bytes, decoded as a file would be, read value by value: no crash, no endless loop, and every
// value read was taken from the text.
#include "store/cp932.h"
#include "store/field_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        rupora::decodeCp932(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    rupora::FieldReader reader(text);
    qsizetype total = 0;
    int values = 0;
    while (auto value = reader.next()) {
        total += value->size();
        if (total > text.size() || ++values > text.size() + 1) std::abort(); // values come from the text
        rupora::parseNumber(*value);
    }
    if (!reader.atEnd()) std::abort();
    return 0;
}
