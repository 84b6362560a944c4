#pragma once
#include <QApplication>
namespace rupora {
// Font substitutes and the Japanese Qt translation; run before the first window is made.
void PrepareApplication(QApplication& app);
} // namespace rupora
