/*
 * Drops the leading コミ from the table's name; code 20 keeps its name whole.
 */
#include "registration/komi_label.h"

#include "store/code_tables.h"

namespace rupora {

QString ShortKomiName(qint64 code) {
    const QString name = KomiName(code);
    if (code == 20) return name;
    return name.startsWith(QStringLiteral("コミ")) ? name.mid(2) : name;
}

} // namespace rupora
