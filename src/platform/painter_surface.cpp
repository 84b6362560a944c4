#include "platform/painter_surface.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/twips.h"

namespace rupora {
namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

QFont ToQFont(const SurfaceFont& font) {
    QFont f(font.family);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

double PainterSurface::unit(double twips) const {
    // On the screen: the pixel a twips position falls on.
    return kind_ == Kind::Screen ? std::round(twips / kTwipsPerPixel) : twips;
}

double PainterSurface::pixelWidth() const {
    return kind_ == Kind::Screen ? 1.0 : double(kTwipsPerPixel);
}

QFont PainterSurface::fontOf(const SurfaceFont& font) const {
    QFont f = ToQFont(font);
    // A scaled painter would scale a point size a second time: on paper the size is given in twips.
    if (kind_ == Kind::Paper) f.setPixelSize(std::max(1, int(std::lround(font.points * kTwipsPerPoint))));
    return f;
}

void PainterSurface::clear(Colour background) {
    // The whole device, whatever the painter's transformation.
    const QPaintDevice* device = p_.device();
    const QRectF all(0, 0, device->width() / device->devicePixelRatioF(),
                     device->height() / device->devicePixelRatioF());
    p_.save();
    p_.setWorldMatrixEnabled(false);
    p_.fillRect(all, ToQColor(background));
    p_.restore();
}

void PainterSurface::fillRect(double x1, double y1, double x2, double y2, Colour colour) {
    const double left = unit(std::min(x1, x2)), right = unit(std::max(x1, x2));
    const double top = unit(std::min(y1, y2)), bottom = unit(std::max(y1, y2));
    // On the screen both corner pixels belong to the rectangle.
    const double extra = kind_ == Kind::Screen ? 1.0 : 0.0;
    p_.fillRect(QRectF(left, top, right - left + extra, bottom - top + extra), ToQColor(colour));
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour colour, int penPixels) {
    const int pen = std::max(1, penPixels);
    p_.setPen(QPen(ToQColor(colour), pen * pixelWidth(), Qt::SolidLine, Qt::SquareCap));
    // A pen of whole screen pixels: with a width of one, each line lies on one row or column of pixels.
    const double shift = kind_ == Kind::Screen && pen % 2 == 1 ? 0.5 : 0.0;
    p_.drawLine(QPointF(unit(x1) + shift, unit(y1) + shift), QPointF(unit(x2) + shift, unit(y2) + shift));
}

void PainterSurface::circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) {
    circleWithPen(cx, cy, radius, outline, fill, 1);
}

void PainterSurface::circleWithPen(double cx, double cy, double radius, Colour outline,
                                   std::optional<Colour> fill, int penPixels) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(ToQColor(outline), std::max(1, penPixels) * pixelWidth()));
    p_.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    // On the screen centred on the middle of the centre's pixel.
    const double shift = kind_ == Kind::Screen ? 0.5 : 0.0;
    const double r = kind_ == Kind::Screen ? radius / kTwipsPerPixel : radius;
    p_.drawEllipse(QPointF(unit(cx) + shift, unit(cy) + shift), r, r);
    p_.restore();
}

void PainterSurface::text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) {
    p_.setFont(fontOf(font));
    p_.setPen(ToQColor(colour));
    const QFontMetricsF metrics(p_.font(), p_.device());
    const double scale = kind_ == Kind::Screen ? 1.0 / kTwipsPerPixel : 1.0;
    p_.drawText(QPointF(x * scale, y * scale + metrics.ascent()), text);
}

double PainterSurface::screenTextHeight(const SurfaceFont& font, const QPaintDevice* device) {
    return QFontMetricsF(ToQFont(font), device).height() * kTwipsPerPixel;
}

double PainterSurface::textHeight(const SurfaceFont& font) const {
    if (kind_ == Kind::Screen) return screenTextHeight(font, p_.device());
    return QFontMetricsF(fontOf(font), p_.device()).height();
}

} // namespace rupora
