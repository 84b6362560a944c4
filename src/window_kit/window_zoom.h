#pragma once
// Windows that grow with the screen. The main window and every window over it can be resized and
// maximised: the zoom (drawing/twips.h) becomes the largest at which the window's layout fits the
// window, aspect kept, and every control is placed again from its twips, its font set again at the
// zoom, its caption fitted again, and every picture drawn again at the new size (PictureBox keeps what
// was drawn on it in twips), so that the window stays crisp at every size. The layout is centred in the
// window; the rest shows the window's background. A window is never made smaller than its size at 100 %
// nor larger than its screen's available area (frame included), unless its 100 % size is larger.
//
// What the relayout finds on a control is recorded where it is set: PlaceTw and MoveTw (twips.h), the
// fonts of SetFont (widget_look.h), FitCaption and FitCaptionLines, ShowEveryRow (fit_text.h) and
// SetZoomedStyleSheet. What a window places by other means it places again in its `relaid` function.
#include <QSize>
#include <QString>
#include <functional>

#include "drawing/surface.h"

class QWidget;

namespace rupora {

// A style sheet whose lengths are pixels at 100 %, written "9zpx": set at the zoom in force, and again at
// every relayout.
void SetZoomedStyleSheet(QWidget* w, const QString& sheet);

// The font `font` (in points at 100 %) on `w` at the zoom in force, kept for the relayout.
void SetZoomedFont(QWidget* w, const SurfaceFont& font);

// The zoom, a whole fortieth, at which a layout kWindowWidthTwips wide and `heightTwips` high fits `size`
// whole; never below 1.
double ZoomToFit(QSize size, int heightTwips);

// The size of a layout `heightTwips` high at the zoom in force.
QSize ZoomedLayoutSize(int heightTwips);

// Lays `window` out again at the zoom in force, centred in it (see above).
void RelayoutAtZoom(QWidget* window, int heightTwips);

// Makes `window` one that grows (see above): its layout is `heightTwips` high; `relaid` runs after every
// relayout, for what the window places by other means. The window is sized to the zoom in force now; a
// window `over` another takes that one's place at every showing, and its size too while that one is
// maximised (its layout at the zoom that fits it).
void MakeZoomable(QWidget* window, int heightTwips, std::function<void()> relaid = {},
                  QWidget* over = nullptr);

// `window`, one that grows, is in front again (a window over it was left): the zoom becomes the one that
// fits it, and it is laid out again if that changed.
void FitZoomToWindow(QWidget* window);

// Puts `zoom` into force at once (画面の大きさ chosen): the application's font grows with it, and every
// window that grows and is shown takes the zoom's size; the others take it when shown.
void ChangeDisplayZoom(double zoom);

// Makes the desktop's style draw check boxes, option buttons and scroll bars at the zoom in force (its
// other measures stay the desktop's). Once at start, after the application object.
void ZoomDesktopStyle();

// The application's font at the zoom in force: the desktop's font as it was at the first call, times the
// zoom.
void ZoomApplicationFont();

} // namespace rupora
