#pragma once
// The reply window's measures and colours; what it shares with the address window is in
// window_kit/card_window_look.h.
#include <QColor>
#include <QString>

#include "drawing/colour.h"
#include "window_kit/card_window_look.h"
#include "window_kit/widget_look.h"

namespace rupora::form4 {

using namespace card;

// The postcard preview: 100 × 148 mm at (kPreviewLeft, kPreviewTop).
constexpr int kPreviewWidth = 5670;
constexpr int kPreviewHeight = 8390;
// The text box sits 170 twips (3 mm) in from the card's edge, plus the margins.
constexpr double kCardInset = 170;
constexpr int kTextBoxWidth = 5310;
constexpr int kTextBoxHeight = 8190;
constexpr double kTwipsPerMillimetre = 56.7;

constexpr QColor kLayoutGreen(232, 253, 232);
constexpr QColor kInputNote(0, 128, 0);
constexpr QColor kLayoutNote(255, 0, 0);
constexpr Colour kWhiteLine = kRed; // lines beginning with "○"

inline const QString kTextBoxFont = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace rupora::form4
