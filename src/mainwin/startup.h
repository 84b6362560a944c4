#pragma once
#include <QApplication>
namespace rupora {
// Font substitutes, the Japanese Qt translation, the desktop entry's name and, for an installed program
// (`shareFolder` its share/rupora folder, empty otherwise), the icon; run before the first window is made.
// False when no font of this system can write Japanese.
bool PrepareApplication(QApplication& app, const QString& shareFolder = QString());
} // namespace rupora
