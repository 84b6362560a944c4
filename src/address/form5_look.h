#pragma once
// The address window's measures, colours and texts.
#include <QColor>
#include <QString>

#include "platform/widget_look.h"

namespace rupora::form5 {

inline const QString kTitle = QStringLiteral("はがき宛名");
inline const QString kHelpFileName = QStringLiteral("宛名説明.txt");
inline const QString kDefaultFont = QStringLiteral("ＭＳ Ｐ明朝");

// The postcard preview: 100 × 148 mm at (540, 360); the mock stamp inside it.
constexpr int kPreviewLeft = 540;
constexpr int kPreviewTop = 360;
constexpr int kStampLeft = 620;
constexpr int kStampTop = 650;
constexpr int kStampWidth = 1215;
constexpr int kStampHeight = 1290;

constexpr QColor kWindowColour(208, 216, 240);
constexpr QColor kPostalGreen(192, 255, 192);
constexpr QColor kSelectedCyan(192, 255, 255);
constexpr QColor kFrameRed(255, 0, 0);
constexpr QColor kStampGrey(192, 192, 192);

inline const char16_t* const kPGothic = u"ＭＳ Ｐゴシック";
inline const char16_t* const kMincho = u"ＭＳ 明朝";

} // namespace rupora::form5
