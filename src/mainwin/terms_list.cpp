/*
 * Reads the terms file whole and splits it into fields, giving an empty list when reading fails.
 */
#include "mainwin/terms_list.h"

#include "store/field_reader.h"
#include "store/text_file.h"

namespace rupora {

QStringList ReadTermsList(const QString& path) {
    QStringList terms;
    const auto text = readTextFile(path);
    if (!text) return terms;
    FieldReader reader(*text);
    while (auto field = reader.next())
        terms << *field;
    return terms;
}

} // namespace rupora
