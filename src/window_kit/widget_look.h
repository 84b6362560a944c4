#pragma once
// Colours and fonts of windows, panels, labels, text boxes and lists, set the way the program's design
// gives them.
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include "drawing/colour.h"
#include "drawing/picture_box.h"
#include "window_kit/window_zoom.h"

namespace rupora {

// Background and text colour of a label, panel, window, text box or list.
inline void SetColours(QWidget* w, QColor background, QColor text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The same for an option button, which fills its background in the button colour too.
inline void SetOptionColours(QWidget* option, QColor background, QColor text) {
    SetColours(option, background, text);
    QPalette p = option->palette();
    p.setColor(QPalette::Button, background);
    p.setColor(QPalette::ButtonText, text);
    option->setPalette(p);
}

inline QColor BackgroundOf(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
inline QColor TextColourOf(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// A font by the program's name for it ("ＭＳ Ｐゴシック"), substituted at start-up, at the zoom in force and
// again at every relayout (window_zoom.h).
inline void SetFont(QWidget* w, const SurfaceFont& font) {
    SetZoomedFont(w, font);
}
inline void SetFont(QWidget* w, const QString& family, double points, bool bold) {
    SetFont(w, {family, points, bold});
}

inline void SetFont(QWidget* w, const char16_t* family, double points, bool bold) {
    SetFont(w, QString::fromUtf16(family), points, bold);
}

} // namespace rupora
