#pragma once
// The window layouts are written in twips, as the program's design gives them. This is the one place
// that turns them into Qt's logical pixels: 15 twips to a pixel at the program's own size (100 %), times
// the display size in force (the zoom), rounded to the nearest pixel. The zoom comes on top of the
// desktop's own scaling, which Qt applies below the logical pixels (the device-pixel ratio).
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace rupora {

// Twips to a logical pixel at 100 %.
constexpr int kTwipsPerPixel = 15;

// A screen at most this many pixels of the program's size high gets the short windows.
constexpr int kShortScreenPixels = 600;

namespace detail {
inline double& ZoomInForce() {
    static double zoom = 1;
    return zoom;
}
} // namespace detail

// The display size as a factor (1.25 for 125 %): what every twips length on the screen is multiplied by.
inline double DisplayZoom() {
    return detail::ZoomInForce();
}
// Put into force at start, before the first window (window_kit/display_scale.h); tests set it around the
// windows they make.
inline void SetDisplayZoom(double zoom) {
    detail::ZoomInForce() = zoom > 0 ? zoom : 1;
}

// Twips to one logical pixel at the zoom in force: a pixel position (a click) times this is twips.
inline double TwipsPerPixel() {
    return kTwipsPerPixel / DisplayZoom();
}

// A twips length in logical pixels, unrounded.
inline double PxF(double twips) {
    return twips * DisplayZoom() / kTwipsPerPixel;
}

// A twips length in whole logical pixels, halves away from zero.
inline int Px(int twips) {
    return int(std::lround(PxF(twips)));
}

// A length given in pixels of the program's size (a pen, a frame's margin) at the zoom: whole pixels,
// never less than one, so that lines stay crisp at every size.
inline int ZoomedPixels(int pixels) {
    return std::max(1, int(std::lround(pixels * DisplayZoom())));
}

// Whether a screen this many logical pixels high holds the full windows at the zoom in force.
inline bool TallScreen(int screenHeightPixels) {
    return screenHeightPixels > kShortScreenPixels * DisplayZoom();
}

inline QRect TwipsRect(int x, int y, int width, int height) {
    return {Px(x), Px(y), Px(width), Px(height)};
}

// The names under which a control keeps its place in twips, for a window laid out again at another zoom
// (window_kit/window_zoom.h): its rectangle, or, for a control of its own size, its top left.
inline constexpr char kTwipsRectProperty[] = "ruporaTwipsRect";
inline constexpr char kTwipsPointProperty[] = "ruporaTwipsPoint";

inline void PlaceTw(QWidget* w, int x, int y, int width, int height) {
    w->setProperty(kTwipsRectProperty, QRect(x, y, width, height));
    w->setGeometry(TwipsRect(x, y, width, height));
}
inline void MoveTw(QWidget* w, int x, int y) {
    w->setProperty(kTwipsPointProperty, QPoint(x, y));
    w->move(Px(x), Px(y));
}

} // namespace rupora
