#pragma once
// What the guide label says about the control under the mouse.
#include <QString>
#include <array>
#include <optional>

namespace rupora {

// The function menu items "着手" to "終了".
extern const std::array<QString, 8> kMenuGuideTexts;
// The game list.
extern const QString kGameListGuideText;
// Shown instead, by some controls, while the guide is switched off.
extern const QString kGuideOffText;

// The controls that explain themselves: the function menu Label1, the buttons of the recording (Command1),
// review (Command2) and print (Command3) panels, and the game list List2.
enum class GuideControl { Menu, RecordingButton, ReviewButton, PrintButton, GameList };

// The text the guide label gets when the mouse moves over control `index` of `control`; nothing when the
// label is to stay as it is. `showGuide` is the setting ShowGuide (1: the guide explains);
// `inProgressFolder` is the folder of the games in progress, named by the "着手記録" guide.
std::optional<QString> GuideText(GuideControl control, int index, qint64 showGuide,
                                 const QString& inProgressFolder = {});

} // namespace rupora
