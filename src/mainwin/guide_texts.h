#pragma once
// What the guide label says about the control under the mouse.
#include <QString>
#include <array>

namespace rupora {

// The function menu items "着手" to "終了".
extern const std::array<QString, 8> kMenuGuideTexts;
// The game list.
extern const QString kGameListGuideText;
// Shown instead, by some controls, while the guide is switched off.
extern const QString kGuideOffText;

} // namespace rupora
