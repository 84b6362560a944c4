#pragma once
// The grey frame with a bold caption that the postcard windows group their controls in.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "drawing/twips.h"
#include "window_kit/widget_look.h"
#include "window_kit/window_zoom.h"

namespace rupora {

inline QGroupBox* MakeGroupFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                                 double captionPoints) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceTw(frame, x, y, width, height);
    SetFont(frame, QStringLiteral("ＭＳ Ｐゴシック"), captionPoints, true);
    // The sheet's lengths are pixels at 100 %, at the display size in force.
    SetZoomedStyleSheet(frame,
                        QStringLiteral("QGroupBox { background-color: rgb(224,224,224); border: 1zpx solid "
                                       "rgb(160,160,160); margin-top: 9zpx; background-clip: margin; }"
                                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: "
                                       "top left; left: 6zpx; padding: 0 2zpx; color: rgb(64,64,64); "
                                       "background-color: rgb(224,224,224); }"));
    return frame;
}

// Style sheets stop the palette's inheritance: a caption, check box or option button in a frame drawn by a
// sheet would take the desktop's text colour onto the frame's fixed light grey (light text on light grey
// under a dark theme). Those without colours of their own get dark text; run once the window's controls
// are made.
inline void ColourTextsInFrames(QWidget* window) {
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->styleSheet().isEmpty()) continue;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            if (w->testAttribute(Qt::WA_SetPalette)) continue;
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
                continue;
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            w->setPalette(p);
        }
    }
}

} // namespace rupora
