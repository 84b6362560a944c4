#include "drawing/painter_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>
#include <cmath>
#include <vector>

#include "drawing/twips.h"

namespace rupora {
namespace {

constexpr double kTwipsPerPoint = 20.0;
// A pen pixel on paper: one pixel of a 600-dpi printer.
constexpr double kTwipsPerPrinterPixel = 1440.0 / 600;
// Text kept inside a circle is condensed to this share of its width before it is made smaller; text kept in
// a box (two kanji of a row number in one kanji's room) to this.
constexpr double kMostCondensed = 0.8;
constexpr double kMostCondensedInBox = 0.6;

// The largest t in [low, 1] for which `fits(t)` holds, `fits` growing false with t; `low` when none.
template <typename Fits> double LargestFitting(double low, const Fits& fits) {
    if (fits(1.0)) return 1.0;
    double good = low, bad = 1.0;
    for (int i = 0; i < 24; ++i) {
        const double mid = (good + bad) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

// The box of the ink of `text` in `font`, from the point its baseline starts at: the letters' outlines. A
// bold font without a bold face (the IPA fonts) is printed from the regular outlines made heavier, which Qt's
// PDF writer does towards the left and up: a letter spreads by a 36th of its size to the left, a 100th up
// and a 300th to the right and down (measured on its pages).
QRectF InkOf(const QString& text, const QFont& font) {
    QPainterPath outlines;
    outlines.addText(0, 0, font, text);
    QRectF box = outlines.boundingRect();
    const QRawFont face = font.bold() && !box.isNull() ? QRawFont::fromFont(font) : QRawFont();
    const int weight = face.isValid() ? QFontDatabase::weight(face.familyName(), face.styleName()) : -1;
    if (weight >= 0 && weight < QFont::DemiBold) {
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        box.adjust(-size / 36, -size / 100, size / 300, size / 300);
    }
    return box;
}

} // namespace

QFont ToQFont(const SurfaceFont& font) {
    // A name with a substitute (the Windows fonts the program names) is asked for by its substitute at
    // once: Qt would first search the system for the name, fontconfig's fallback list included.
    // On the screen at the display size in force; on paper the surface sets the size itself.
    QFont f(QFont::substitute(font.family));
    f.setPointSizeF(font.points * DisplayZoom());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(font.bold);
    return f;
}

QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

double PainterSurface::unit(double twips) const {
    // On the screen: the pixel a twips position falls on, at the display size in force.
    return kind_ == Kind::Screen ? std::round(PxF(twips)) : twips;
}

double PainterSurface::scale() const {
    return kind_ == Kind::Screen ? PxF(1) : 1.0;
}

double PainterSurface::penWidth(int penPixels) const {
    const int pen = std::max(1, penPixels);
    return kind_ == Kind::Screen ? ZoomedPixels(pen) : pen * kTwipsPerPrinterPixel;
}

QFont PainterSurface::paperFont(const SurfaceFont& font) {
    QFont f = ToQFont(font);
    // A scaled painter would scale a point size a second time: on paper the size is given in twips.
    f.setPixelSize(std::max(1, int(std::lround(font.points * kTwipsPerPoint))));
    return f;
}

QFont PainterSurface::fontOf(const SurfaceFont& font) const {
    return kind_ == Kind::Paper ? paperFont(font) : ToQFont(font);
}

void PainterSurface::addInk(const QRectF& box) {
    if (box.width() <= 0 && box.height() <= 0) return; // blanks leave no ink
    *ink_ = *ink_ ? ink_->value().united(box) : box;
}

void PainterSurface::clear(Colour background) {
    if (ink_) return;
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
    if (ink_) return addInk(QRectF(left, top, right - left + extra, bottom - top + extra));
    p_.fillRect(QRectF(left, top, right - left + extra, bottom - top + extra), ToQColor(colour));
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour colour, int penPixels) {
    const int pen = int(penWidth(penPixels));
    if (ink_) {
        // A square cap reaches half the pen past each end.
        const double half = penWidth(penPixels) / 2;
        return addInk(QRectF(QPointF(unit(x1), unit(y1)), QPointF(unit(x2), unit(y2)))
                          .normalized()
                          .adjusted(-half, -half, half, half));
    }
    const qreal ratio = p_.device()->devicePixelRatioF();
    if (kind_ == Kind::Screen && (unit(x1) == unit(x2) || unit(y1) == unit(y2)) &&
        ratio == std::floor(ratio) && p_.transform().isIdentity() &&
        !p_.testRenderHint(QPainter::Antialiasing)) {
        // A line across or down the screen covers whole pixels: the rectangle of the pixels the stroke
        // below would cover (its square caps included), filled at a fraction of a stroke's cost.
        const double half = pen / 2.0, shift = pen % 2 == 1 ? 0.5 : 0.0;
        const double left = std::min(unit(x1), unit(x2)) + shift - half;
        const double top = std::min(unit(y1), unit(y2)) + shift - half;
        const double right = std::max(unit(x1), unit(x2)) + shift + half;
        const double bottom = std::max(unit(y1), unit(y2)) + shift + half;
        p_.fillRect(QRectF(left, top, right - left, bottom - top), ToQColor(colour));
        return;
    }
    p_.setPen(QPen(ToQColor(colour), penWidth(penPixels), Qt::SolidLine, Qt::SquareCap));
    // A pen of whole screen pixels: with a width of one, each line lies on one row or column of pixels.
    const double shift = kind_ == Kind::Screen && pen % 2 == 1 ? 0.5 : 0.0;
    p_.drawLine(QPointF(unit(x1) + shift, unit(y1) + shift), QPointF(unit(x2) + shift, unit(y2) + shift));
}

void PainterSurface::circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) {
    circleWithPen(cx, cy, radius, outline, fill, 1);
}

namespace {

// One look of a circle on the screen, drawn once into a small transparent image.
struct CircleSprite {
    double radius;
    double zoom;
    Colour outline;
    std::optional<Colour> fill;
    int penPixels;
    qreal ratio;
    QImage image;
    int half; // screen pixels from the image's corner to the pixel of the centre
};

bool SameColour(Colour a, Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

void DrawScreenCircle(QPainter& p, QPointF centre, double radius, Colour outline, std::optional<Colour> fill,
                      int penPixels) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ToQColor(outline), ZoomedPixels(std::max(1, penPixels))));
    p.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    p.drawEllipse(centre, PxF(radius), PxF(radius));
}

// The image of a circle look, made on first use. A redisplay draws hundreds of stones of two or three
// looks; copying an image is several times cheaper than filling and stroking an antialiased ellipse, and
// gives the same pixels (screen positions are whole pixels).
const CircleSprite& SpriteFor(double radius, Colour outline, std::optional<Colour> fill, int penPixels,
                              qreal ratio) {
    static std::vector<CircleSprite> sprites;
    for (const CircleSprite& s : sprites)
        if (s.radius == radius && s.zoom == DisplayZoom() && SameColour(s.outline, outline) &&
            s.fill.has_value() == fill.has_value() && (!fill || SameColour(*s.fill, *fill)) &&
            s.penPixels == penPixels && s.ratio == ratio)
            return s;
    if (sprites.size() >= 32) sprites.clear();
    const int half = int(std::ceil(PxF(radius) + ZoomedPixels(std::max(1, penPixels)))) + 1;
    const int side = 2 * half + 1;
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        DrawScreenCircle(p, QPointF(half + 0.5, half + 0.5), radius, outline, fill, penPixels);
    }
    sprites.push_back({radius, DisplayZoom(), outline, fill, penPixels, ratio, std::move(image), half});
    return sprites.back();
}

} // namespace

void PainterSurface::circleWithPen(double cx, double cy, double radius, Colour outline,
                                   std::optional<Colour> fill, int penPixels) {
    if (ink_) {
        const double reach = radius * scale() + penWidth(penPixels) / 2;
        return addInk(QRectF(unit(cx) - reach, unit(cy) - reach, 2 * reach, 2 * reach));
    }
    const qreal ratio = p_.device()->devicePixelRatioF();
    // Whole screen pixels are whole device pixels only at a whole ratio.
    if (kind_ == Kind::Screen && ratio == std::floor(ratio) && p_.transform().isIdentity()) {
        const CircleSprite& sprite = SpriteFor(radius, outline, fill, penPixels, ratio);
        p_.drawImage(QPointF(unit(cx) - sprite.half, unit(cy) - sprite.half), sprite.image);
        return;
    }
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(QPen(ToQColor(outline), penWidth(penPixels)));
    p_.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    // On the screen centred on the middle of the centre's pixel.
    const double shift = kind_ == Kind::Screen ? 0.5 : 0.0;
    const double r = radius * scale();
    p_.drawEllipse(QPointF(unit(cx) + shift, unit(cy) + shift), r, r);
    p_.restore();
}

void PainterSurface::text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) {
    const QFont f = fontOf(font);
    const QFontMetricsF metrics(f, p_.device());
    const double scale = this->scale();
    const QPointF baseline(x * scale, y * scale + metrics.ascent());
    if (ink_) return addInk(InkOf(text, f).translated(baseline));
    p_.setFont(f);
    p_.setPen(ToQColor(colour));
    p_.drawText(baseline, text);
}

void PainterSurface::columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& font,
                                     Colour colour, bool turned) {
    const QFont f = fontOf(font);
    const QFontMetricsF metrics(f, p_.device());
    const double scale = this->scale();
    const double width = metrics.horizontalAdvance(ch);
    const double em = font.points * 20 * scale;
    QTransform place;
    QPointF at(cx * scale - width / 2, y * scale + metrics.ascent());
    if (turned) {
        place.translate(cx * scale, y * scale + em / 2);
        place.rotate(90);
        at = QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2);
    }
    if (ink_) return addInk(place.mapRect(InkOf(ch, f).translated(at)));
    p_.save();
    p_.setFont(f);
    p_.setPen(ToQColor(colour));
    p_.setTransform(place, true);
    p_.drawText(at, ch);
    p_.restore();
}

void PainterSurface::centredText(QPointF centre, const QString& ink, const QFont& font, Colour colour,
                                 double across, double down) {
    const QRectF tight = InkOf(ink, font);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(across, down);
    const QPointF at = -tight.center();
    if (ink_) return addInk(place.mapRect(tight.translated(at)));
    p_.save();
    p_.setFont(font);
    p_.setPen(ToQColor(colour));
    p_.setTransform(place, true);
    p_.drawText(at, ink);
    p_.restore();
}

void PainterSurface::textInCircle(double, double, const QString& s, const SurfaceFont& font, Colour colour,
                                  double cx, double cy, double radius) {
    const QFont f = fontOf(font);
    const double scale = this->scale();
    const QString ink = s.trimmed();
    const QRectF tight = InkOf(ink, f);
    const double r = radius * scale;
    const auto inside = [&](double across, double size) {
        return std::hypot(across * size * tight.width() / 2, size * tight.height() / 2) <= r;
    };
    const double across = LargestFitting(kMostCondensed, [&](double a) { return inside(a, 1.0); });
    const double size = LargestFitting(0.0, [&](double k) { return inside(across, k); });
    centredText(QPointF(cx * scale, cy * scale), ink, f, colour, across * size, size);
}

void PainterSurface::textInBox(double left, double top, double width, double height, const QString& s,
                               const SurfaceFont& font, Colour colour) {
    const QFont f = fontOf(font);
    const double scale = this->scale();
    const QString ink = s.trimmed();
    const QRectF tight = InkOf(ink, f);
    const double w = width * scale, h = height * scale;
    const auto inside = [&](double across, double size) {
        return across * size * tight.width() <= w && size * tight.height() <= h;
    };
    const double across = LargestFitting(kMostCondensedInBox, [&](double a) { return inside(a, 1.0); });
    const double size = LargestFitting(0.0, [&](double k) { return inside(across, k); });
    centredText(QPointF((left + width / 2) * scale, (top + height / 2) * scale), ink, f, colour,
                across * size, size);
}

double PainterSurface::screenTextHeight(const SurfaceFont& font, const QPaintDevice* device) {
    return QFontMetricsF(ToQFont(font), device).height() * TwipsPerPixel();
}

double PainterSurface::textWidth(const QString& text, const SurfaceFont& font) const {
    const double width = QFontMetricsF(fontOf(font), p_.device()).horizontalAdvance(text);
    return width / scale();
}

double PainterSurface::textHeight(const SurfaceFont& font) const {
    if (kind_ == Kind::Screen) return screenTextHeight(font, p_.device());
    return QFontMetricsF(fontOf(font), p_.device()).height();
}

} // namespace rupora
