#pragma once
// The name the user goes by in exported SGF files (PB or PW on the user's side), kept in a small file
// of its own in the data folder, apart from the program's settings; "自分" until the user sets it.
#include <QString>

#include "store/text_file.h"

namespace rupora {

inline const QString kSgfUserNameFileName = QStringLiteral("SGF自分の名前.txt");

struct SgfUserName {
    QString name;            // empty: none set
    bool unreadable = false; // the file is there but cannot be read: it is left as it is
};
SgfUserName ReadSgfUserName(const QString& appFolder);
QString SgfUserNamePath(const QString& appFolder);

// Keeps `name` (one line; empty: none set) in the data folder `appFolder`, replacing the file whole.
SaveResult SaveSgfUserName(const QString& appFolder, const QString& name);

} // namespace rupora
