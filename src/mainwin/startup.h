#pragma once
#include <QApplication>
namespace rupora {
// Font substitutes, the Japanese Qt translation, the desktop entry's name and the icon; run before the first
// window is made.
void PrepareApplication(QApplication& app);
} // namespace rupora
