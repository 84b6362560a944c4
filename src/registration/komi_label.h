#pragma once
// The komi label of the registration window: after the scroll bar is moved it shows the short komi name.
#include <QString>

namespace rupora {

// The komi name without its leading "コミ" ("黒５目半" for code 31), except "コミなし" for code 20, which
// keeps it; empty for codes outside 1 to 39.
QString ShortKomiName(qint64 code);

} // namespace rupora
