#pragma once
// Colours of windows, panels and labels, set the way the program's design gives them.
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include "platform/colour.h"

namespace rupora {

inline QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Background and text colour of a label, panel or window.
inline void SetColours(QWidget* w, QColor background, QColor text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline QColor BackgroundOf(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
inline QColor TextColourOf(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The desktop's colour of button captions.
inline QColor ButtonTextColour() {
    return QGuiApplication::palette().color(QPalette::ButtonText);
}

} // namespace rupora
