#pragma once
// The window layouts are written in twips, as the program's design gives them. This is the one place
// that turns them into Qt's logical pixels: 15 twips to a pixel, rounded to the nearest pixel.
#include <QRect>
#include <QWidget>

namespace rupora {

constexpr int kTwipsPerPixel = 15;

// A screen at most this many pixels high gets the short windows.
constexpr int kShortScreenPixels = 600;

constexpr int Px(int twips) {
    return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                      : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

inline QRect TwipsRect(int x, int y, int width, int height) {
    return {Px(x), Px(y), Px(width), Px(height)};
}

inline void PlaceTw(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(TwipsRect(x, y, width, height));
}
inline void MoveTw(QWidget* w, int x, int y) {
    w->move(Px(x), Px(y));
}

} // namespace rupora
