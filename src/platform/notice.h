#pragma once
// What the program has to tell the user: the prompt and the title of a message box.
#include <QString>

namespace rupora {

struct Notice {
    QString prompt;
    QString title;
    bool operator==(const Notice&) const = default;
};

} // namespace rupora
