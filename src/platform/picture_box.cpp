#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace rupora {
namespace {

constexpr double kTwipsPerPixel = 15.0;

QColor toQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The screen pixel a twips position falls on.
double pixel(double twips) {
    return std::round(twips / kTwipsPerPixel);
}

} // namespace

QFont ToQFont(const SurfaceFont& font) {
    QFont f(font.family);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

PictureBox::PictureBox(Colour background, QWidget* parent) : QWidget(parent), background_(background) {
    // Qt need not erase the widget before paintEvent, since the pixmap covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    makePixmap();
}

qreal PictureBox::ratio() const {
    // The widget's own ratio follows the screen it is on; before it is shown it is the application's.
    return devicePixelRatioF();
}

void PictureBox::makePixmap() {
    const qreal r = ratio();
    const QSize deviceSize = (QSizeF(size()) * r).toSize().expandedTo(QSize(1, 1));
    if (!pixmap_.isNull() && pixmap_.size() == deviceSize && pixmap_.devicePixelRatio() == r) return;
    QPixmap fresh(deviceSize);
    fresh.setDevicePixelRatio(r);
    fresh.fill(toQColor(background_));
    if (!pixmap_.isNull()) {
        QPainter p(&fresh);
        p.drawPixmap(QPointF(0, 0), pixmap_);
    }
    pixmap_ = fresh;
}

void PictureBox::clear(Colour background) {
    background_ = background;
    makePixmap();
    pixmap_.fill(toQColor(background));
    update();
}

void PictureBox::fillRect(double x1, double y1, double x2, double y2, Colour colour) {
    makePixmap();
    // Both corner pixels belong to the rectangle.
    const double left = pixel(std::min(x1, x2)), right = pixel(std::max(x1, x2));
    const double top = pixel(std::min(y1, y2)), bottom = pixel(std::max(y1, y2));
    QPainter p(&pixmap_);
    p.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), toQColor(colour));
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour colour, int penPixels) {
    makePixmap();
    QPainter p(&pixmap_);
    // A pen of whole screen pixels: with a width of one, each line lies on one row or column of pixels.
    QPen pen(toQColor(colour), std::max(1, penPixels), Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    const double shift = penPixels % 2 == 1 ? 0.5 : 0.0;
    p.drawLine(QPointF(pixel(x1) + shift, pixel(y1) + shift), QPointF(pixel(x2) + shift, pixel(y2) + shift));
    update();
}

void PictureBox::circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) {
    makePixmap();
    QPainter p(&pixmap_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(outline), 1));
    p.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
    // Centred on the middle of the centre's pixel.
    const QPointF centre(pixel(cx) + 0.5, pixel(cy) + 0.5);
    const double r = radius / kTwipsPerPixel;
    p.drawEllipse(centre, r, r);
    update();
}

void PictureBox::text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) {
    makePixmap();
    QPainter p(&pixmap_);
    p.setFont(ToQFont(font));
    p.setPen(toQColor(colour));
    const QFontMetricsF metrics(p.font(), &pixmap_);
    p.drawText(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel + metrics.ascent()), text);
    update();
}

double PictureBox::textHeight(const SurfaceFont& font) const {
    return QFontMetricsF(ToQFont(font), &pixmap_).height() * kTwipsPerPixel;
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Moved to a screen of another resolution: the drawing is kept, at the new resolution from now on.
    if (pixmap_.devicePixelRatio() != ratio()) makePixmap();
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), pixmap_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    makePixmap();
}

} // namespace rupora
