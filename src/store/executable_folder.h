#pragma once
// Where the running program's executable lies: the start of finding its data folder (folders.h).
#include <QString>

namespace rupora {

// The folder of this program's executable (read from /proc/self/exe), found without an application
// object; the current folder when it cannot be read.
QString ExecutableFolder();

} // namespace rupora
