/*
 * Drawing calls go two ways: each is painted at once into a pixmap and is also kept as a closure,
 * so the picture can be rebuilt when the display zoom changes. The pixmap is checked against the
 * widget's size, resolution and zoom before it is painted on, and painting events then copy it and
 * lay the mark on top. Inside a batch one painter stays open across calls, and the repaint waits
 * for the outermost end.
 */
#include "drawing/picture_box.h"

#include <QPainter>

#include "drawing/twips.h"

namespace rupora {
namespace {

// The mark's pen, in pixels at 100 %.
constexpr int kMarkPen = 3;

} // namespace

PictureBox::PictureBox(Colour background, QWidget* parent) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    makePixmap();
}

qreal PictureBox::ratio() const {
    // The widget's own ratio follows the screen it is on; before it is shown it is the application's.
    return devicePixelRatioF();
}

void PictureBox::makePixmap() {
    const qreal r = ratio();
    // At least 1×1, since Qt cannot paint on a null pixmap. A widget 100 wide at ratio 1.25 gets
    // 125 device pixels.
    const QSize deviceSize = (QSizeF(size()) * r).toSize().expandedTo(QSize(1, 1));
    // The stored zoom starts at 0, so the first run counts as zoomed and just fills with the
    // background, no calls being kept yet.
    const bool zoomed = pixmapZoom_ != DisplayZoom();
    if (!pixmap_.isNull() && !zoomed && pixmap_.size() == deviceSize && pixmap_.devicePixelRatio() == r)
        return;
    QPixmap fresh(deviceSize);
    fresh.setDevicePixelRatio(r);
    fresh.fill(ToQColor(background_));
    if (zoomed && !calls_.empty()) {
        // Drawn again at the new zoom, never scaled.
        QPainter p(&fresh);
        PainterSurface surface(p, PainterSurface::Kind::Screen);
        for (const auto& call : calls_)
            call(surface);
    } else if (!pixmap_.isNull() && !zoomed) {
        // Copied, not replayed: shrinking crops the picture, and growing it again shows background
        // there until a zoom change replays the calls.
        QPainter p(&fresh);
        p.drawPixmap(QPointF(0, 0), pixmap_);
    }
    pixmap_ = fresh;
    pixmapZoom_ = DisplayZoom();
}

template <typename Draw> void PictureBox::paintOnPixmap(Draw&& draw) {
    if (batchDepth_ > 0) {
        if (!batchPainter_) {
            makePixmap();
            batchPainter_.emplace(&pixmap_);
        }
        PainterSurface surface(*batchPainter_, PainterSurface::Kind::Screen);
        draw(surface);
        return;
    }
    makePixmap();
    {
        QPainter painter(&pixmap_);
        PainterSurface surface(painter, PainterSurface::Kind::Screen);
        draw(surface);
    }
    update();
}

void PictureBox::draw(std::function<void(Surface&)> call) {
    // Painting comes before storing: makePixmap may replay the stored calls at a new zoom, and
    // this one would then be drawn twice.
    paintOnPixmap(call);
    calls_.push_back(std::move(call));
}

void PictureBox::beginBatch() {
    ++batchDepth_;
}

void PictureBox::endBatch() {
    // An end without a begin is ignored, and an inner end only lowers the depth. A batch that drew
    // nothing opened no painter and asks for no repaint.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (batchPainter_) {
        batchPainter_.reset();
        update();
    }
}

void PictureBox::clear(Colour background) {
    background_ = background;
    if (batchDepth_ > 0) {
        // A pixmap cannot be filled while a painter is open on it.
        calls_.clear();
        draw([background](Surface& s) { s.clear(background); });
        return;
    }
    // Emptied before makePixmap, which would otherwise replay drawings about to be wiped.
    calls_.clear();
    makePixmap();
    pixmap_.fill(ToQColor(background));
    update();
}

void PictureBox::fillRect(double x1, double y1, double x2, double y2, Colour colour) {
    // Captured by value, because the closure is run again long after the caller's arguments are
    // gone.
    draw([=](Surface& s) { s.fillRect(x1, y1, x2, y2, colour); });
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour colour, int penPixels) {
    draw([=](Surface& s) { s.line(x1, y1, x2, y2, colour, penPixels); });
}

void PictureBox::circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) {
    draw([=](Surface& s) { s.circle(cx, cy, radius, outline, fill); });
}

void PictureBox::text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) {
    draw([=](Surface& s) { s.text(x, y, text, font, colour); });
}

double PictureBox::textHeight(const SurfaceFont& font) const {
    return PainterSurface::screenTextHeight(font, &pixmap_);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Moved to a screen of another resolution: the drawing is kept, at the new resolution from now on.
    if (pixmap_.devicePixelRatio() != ratio() || pixmapZoom_ != DisplayZoom()) makePixmap();
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), pixmap_);
    if (!mark_.isEmpty()) {
        p.setPen(QPen(QColor(0, 90, 255), ZoomedPixels(kMarkPen)));
        // A mark set at another zoom is where it was on the picture.
        const double k = DisplayZoom() / markZoom_;
        p.drawRect(k == 1 ? mark_
                          : QRect(qRound(mark_.x() * k), qRound(mark_.y() * k), qRound(mark_.width() * k),
                                  qRound(mark_.height() * k)));
    }
}

void PictureBox::setMark(const QRect& mark) {
    if (mark == mark_) return;
    // The pen straddles the rectangle's edge, so both the old and the new area are repainted with
    // a margin of one pen width.
    const int around = ZoomedPixels(kMarkPen);
    update(mark_.adjusted(-around, -around, around, around));
    mark_ = mark;
    markZoom_ = DisplayZoom();
    update(mark_.adjusted(-around, -around, around, around));
}

void PictureBox::resizeEvent(QResizeEvent*) {
    makePixmap();
}

} // namespace rupora
