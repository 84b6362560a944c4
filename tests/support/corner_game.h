#pragma once
// The two-stone handicap game the main window's recording tests start from, the user black: registered on
// 2024/03/02, the handicap stones of 03-09 on (16, 4) and (4, 16), white 1 the same day, then black 2 in the
// corner at (1, 1) and white 3 beside it at (2, 1) on 03-16, which leaves black 2 one liberty, at (1, 2).
#include <QString>
#include <QStringList>

#include "support/record_builder.h"

namespace rupora::test {

inline const QString kCornerGameHeader = u"2024/03/02,-2 , 3 , 20 ,黒"_qs;

// Its lines up to white 3 (RecordText makes the record of them), white 1 on (x1, y1); each of white 1
// and white 3 with the comment given.
inline QStringList CornerGameLines(int x1, int y1, const QString& comment1 = {},
                                   const QString& comment3 = {}) {
    return {kCornerGameHeader,
            RecordLine(u"03-09-2024"_qs, -1, 16, 4),
            RecordLine(u"03-09-2024"_qs, 0, 4, 16),
            RecordLine(u"03-09-2024"_qs, 1, x1, y1, comment1),
            RecordLine(u"03-16-2024"_qs, 2, 1, 1),
            RecordLine(u"03-16-2024"_qs, 3, 2, 1, comment3)};
}

} // namespace rupora::test
