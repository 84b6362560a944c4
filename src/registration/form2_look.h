#pragma once
// Placing, colouring and lettering the registration window's controls the way its design gives them:
// positions and sizes in twips (15 to a pixel), colours as RGB, fonts by the program's names.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/picture_box.h"

namespace rupora::form2 {

constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int Px(int twips) {
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

inline void PlaceTw(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Px(x), Px(y), Px(width), Px(height));
}

// Background (also of text boxes and lists) and text colour.
inline void SetColours(QWidget* w, QColor background, QColor text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void SetFont(QWidget* w, const char16_t* family, double points, bool bold) {
    w->setFont(ToQFont({QString::fromUtf16(family), points, bold}));
}

constexpr QColor kFormBlue(128, 128, 255);
constexpr QColor kPanelGreyQ(224, 224, 224);
constexpr QColor kFrameText(64, 64, 64);
constexpr QColor kMaroon(128, 0, 0);
constexpr QColor kLightCyan(192, 255, 255);

inline const char16_t* const kPGothic = u"ＭＳ Ｐゴシック";
inline const char16_t* const kGothic = u"ＭＳ ゴシック";

} // namespace rupora::form2
