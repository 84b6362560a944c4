#pragma once
// Drawing in twips on any QPainter: a picture area's pixmap, a printer's page or a PDF page. The screen
// snaps every position to whole pixels (15 twips each), so that grid lines stay one pixel wide and stones
// sit on the middle of a pixel; paper takes the positions as they are.
#include <QFont>
#include <QPainter>

#include "platform/surface.h"

namespace rupora {

// The Qt font of a font named the program's way, sized in points.
QFont ToQFont(const SurfaceFont& font);
QColor ToQColor(Colour c);

class PainterSurface : public Surface {
public:
    enum class Kind {
        // The painter draws in logical screen pixels: 15 twips to a unit, positions on whole pixels.
        Screen,
        // The painter has been scaled to draw in twips (`scale(resolution / 1440)`); a pen pixel is a pixel
        // of a 600-dpi printer, 2.4 twips, on every printer and in every PDF.
        Paper,
    };

    // Draws with `painter`, which stays active and unchanged in its state for as long as this surface.
    PainterSurface(QPainter& painter, Kind kind) : p_(painter), kind_(kind) {}

    void clear(Colour background) override;
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override;
    void line(double x1, double y1, double x2, double y2, Colour colour, int penPixels = 1) override;
    void circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) override;
    void circleWithPen(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill,
                       int penPixels) override;
    void text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) override;
    void textInCircle(double x, double y, const QString& s, const SurfaceFont& font, Colour colour, double cx,
                      double cy, double radius) override;
    void columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& font, Colour colour,
                         bool turned) override;
    double textHeight(const SurfaceFont& font) const override;
    // The width of `text` in `font`, in twips.
    double textWidth(const QString& text, const SurfaceFont& font) const;

    // The height of a line of text in `font` on a screen device, in twips; what a Screen surface says.
    static double screenTextHeight(const SurfaceFont& font, const QPaintDevice* device);

private:
    // Painter units of one twips value, and of one pen pixel.
    double unit(double twips) const;
    double pixelWidth() const;
    QFont fontOf(const SurfaceFont& font) const;

    QPainter& p_;
    Kind kind_;
};

} // namespace rupora
