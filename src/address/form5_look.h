#pragma once
// The address window's measures, colours and texts; what it shares with the reply window is in
// window_kit/card_window_look.h.
#include <QColor>
#include <QString>

#include "window_kit/card_window_look.h"
#include "window_kit/widget_look.h"

namespace rupora::form5 {

inline const QString kTitle = QStringLiteral("はがき宛名");
inline const QString kHelpFileName = QStringLiteral("宛名説明.txt");
inline const QString kDefaultFont = QStringLiteral("ＭＳ Ｐ明朝");

using namespace card;

// The mock stamp inside the postcard preview.
constexpr int kStampLeft = 620;
constexpr int kStampTop = 650;
constexpr int kStampWidth = 1215;
constexpr int kStampHeight = 1290;

constexpr QColor kPostalGreen(192, 255, 192);
constexpr QColor kSelectedCyan(192, 255, 255);
constexpr QColor kFrameRed(255, 0, 0);
constexpr QColor kStampGrey(192, 192, 192);

inline const char16_t* const kMincho = u"ＭＳ 明朝";

} // namespace rupora::form5
