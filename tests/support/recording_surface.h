/*
 * Turns each drawing call into one line of text appended to a list, so that a test can compare a
 * page as strings instead of pixels. Coordinates and colours pass through two static formatters,
 * which keeps the lines of the different shapes uniform. The list keeps the order of the calls and
 * is not emptied here: clearing the surface adds a line like the rest.
 */
#pragma once
// A surface that writes down its drawing calls instead of drawing.
#include <QStringList>
#include <optional>

#include "drawing/surface.h"

namespace rupora {

// Keeps every drawing call as one line of text, e.g. "circle 1597 1597 225 outline 0,0,0 fill 0,0,0".
class RecordingSurface : public Surface {
public:
    QStringList calls;

    void clear(Colour bg) override { calls << QStringLiteral("clear %1").arg(c(bg)); }
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override {
        calls << QStringLiteral("fillRect %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), c(colour));
    }
    void line(double x1, double y1, double x2, double y2, Colour colour, int pen) override {
        // The first arg() fills %1 to %5 in one go, which leaves %6 for the pen.
        calls << QStringLiteral("line %1 %2 %3 %4 %5 pen %6")
                     .arg(n(x1), n(y1), n(x2), n(y2), c(colour))
                     .arg(pen);
    }
    void circle(double cx, double cy, double r, Colour outline, std::optional<Colour> fill) override {
        // No fill is written as "none", so it can't be confused with a fill in the background's
        // colour.
        calls << QStringLiteral("circle %1 %2 %3 outline %4 fill %5")
                     .arg(n(cx), n(cy), n(r), c(outline), fill ? c(*fill) : QStringLiteral("none"));
    }
    // As circle(), with " pen N" added.
    void circleWithPen(double cx, double cy, double r, Colour outline, std::optional<Colour> fill,
                       int pen) override {
        circle(cx, cy, r, outline, fill);
        // Relies on circle() having just appended its line: last() is that line, and the call
        // stays one entry.
        calls.last() += QStringLiteral(" pen %1").arg(pen);
    }
    void text(double x, double y, const QString& t, const SurfaceFont& f, Colour colour) override {
        // All values go into a single arg() call, so a "%1" inside the drawn text stays as it is.
        // Quotes in the text are not escaped.
        calls << QStringLiteral("text %1 %2 \"%3\" %4 %5%6 %7")
                     .arg(n(x), n(y), t, f.family, n(f.points), f.bold ? QStringLiteral(" bold") : QString(),
                          c(colour));
    }
    void textInBox(double left, double top, double width, double height, const QString& t,
                   const SurfaceFont& f, Colour colour) override {
        calls << QStringLiteral("textInBox %1 %2 %3 %4 \"%5\" %6 %7%8 %9")
                     .arg(n(left), n(top), n(width), n(height), t, f.family, n(f.points),
                          f.bold ? QStringLiteral(" bold") : QString(), c(colour));
    }
    void columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& f, Colour colour,
                         bool turned) override {
        calls << QStringLiteral("column %1 %2 \"%3\" %4 %5 %6%7")
                     .arg(n(cx), n(y), ch, f.family, n(f.points), c(colour),
                          turned ? QStringLiteral(" turned") : QString());
    }
    // Points to twips (20 each) with a fifth added for line spacing: 10 points give 240. It
    // depends on the size alone, not on installed fonts.
    double textHeight(const SurfaceFont& f) const override { return f.points * 20 * 1.2; }

    // Ten significant digits hide rounding noise: 0.1 + 0.2 is written 0.3, and 1597.0 is written
    // 1597.
    static QString n(double v) { return QString::number(v, 'g', 10); }
    static QString c(Colour k) { return QStringLiteral("%1,%2,%3").arg(k.r).arg(k.g).arg(k.b); }
};

} // namespace rupora
