#pragma once
// A picture area of a window: it keeps what is drawn on it. Every drawing call paints into a pixmap
// through a screen PainterSurface (twips, 15 to a screen pixel at 100 %); paintEvent only copies the
// pixmap to the screen, so covering the window never loses a drawing. The calls since the last clear are
// kept too, in twips: when the zoom changes (window_kit/window_zoom.h) the pixmap is made at the new size and
// every call drawn on it again, so the picture is as crisp as one drawn at that size.
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/painter_surface.h"
#include "drawing/surface.h"

namespace rupora {

class PictureBox : public QWidget, public Surface {
    Q_OBJECT
public:
    // `background` is what the area shows before anything is drawn on it.
    explicit PictureBox(Colour background = kWhite, QWidget* parent = nullptr);

    void clear(Colour background) override;
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override;
    void line(double x1, double y1, double x2, double y2, Colour colour, int penPixels = 1) override;
    void circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) override;
    void text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) override;
    double textHeight(const SurfaceFont& font) const override;
    void beginBatch() override;
    void endBatch() override;

    Colour background() const { return background_; }
    // What the area shows, at the screen's resolution.
    const QPixmap& pixmap() const { return pixmap_; }
    // A square drawn over the picture, not into it (the board's keyboard cursor), in pixels; an empty
    // rectangle for none.
    void setMark(const QRect& mark);
    const QRect& mark() const { return mark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A pixmap of the widget's size and resolution, the old drawing kept at the top left, or, at another
    // zoom, drawn again. Every drawing call runs it first: a hidden widget placed with setGeometry gets its
    // resize event only when shown.
    void makePixmap();
    // Keeps a drawing call for drawing again at another zoom, and draws it.
    void draw(std::function<void(Surface&)> call);
    qreal ratio() const;
    // Runs `draw` on a screen surface over the pixmap, then asks for a repaint.
    template <typename Draw> void paintOnPixmap(Draw&& draw);

    QPixmap pixmap_;
    double pixmapZoom_ = 0;                            // the zoom the pixmap is drawn at
    std::vector<std::function<void(Surface&)>> calls_; // since the last clear
    QRect mark_;
    double markZoom_ = 1;
    Colour background_;
    // During a batch, the painter kept open on the pixmap (opened by the batch's first drawing).
    int batchDepth_ = 0;
    std::optional<QPainter> batchPainter_;
};

} // namespace rupora
