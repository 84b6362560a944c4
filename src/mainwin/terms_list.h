#pragma once
// The terms file "用語.txt": phrases for move comments, one per field (fields end at commas and line
// ends), in file order.
#include <QString>
#include <QStringList>

namespace rupora {

inline const QString kTermsFileName = QStringLiteral("用語.txt");

// The phrases of the file; none when it is missing or cannot be read.
QStringList ReadTermsList(const QString& path);

} // namespace rupora
