#pragma once
// Drawing in twips on any QPainter: a picture area's pixmap, a printer's page or a PDF page. The screen
// draws at the display size in force (drawing/twips.h: 15 twips to a pixel at 100 %) and snaps every
// position to whole pixels, so that grid lines stay whole pixels wide and stones sit on the middle of a
// pixel; its fonts and pens grow with the display size. Paper takes the positions as they are and never
// depends on the display size.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <optional>

#include "drawing/surface.h"

namespace rupora {

// The Qt font of a font named the program's way, sized in points.
QFont ToQFont(const SurfaceFont& font);
QColor ToQColor(Colour c);

class PainterSurface : public Surface {
public:
    enum class Kind {
        // The painter draws in logical screen pixels: 15 twips to a unit at 100 %, positions on whole
        // pixels, fonts and pens at the display size.
        Screen,
        // The painter has been scaled to draw in twips (`scale(resolution / 1440)`); a pen pixel is a pixel
        // of a 600-dpi printer, 2.4 twips, on every printer and in every PDF.
        Paper,
    };

    // Draws with `painter`, which stays active and unchanged in its state for as long as this surface.
    PainterSurface(QPainter& painter, Kind kind) : p_(painter), kind_(kind) {}
    // Draws nothing: every call adds the box of the ink it would put on paper (letters by their outlines,
    // lines with their width and caps, circles with their outline) to `ink`, in twips. `painter` only
    // lends its device for measuring text.
    PainterSurface(QPainter& painter, std::optional<QRectF>& ink)
        : p_(painter), kind_(Kind::Paper), ink_(&ink) {}

    void clear(Colour background) override;
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override;
    void line(double x1, double y1, double x2, double y2, Colour colour, int penPixels = 1) override;
    void circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) override;
    void circleWithPen(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill,
                       int penPixels) override;
    void text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) override;
    void textInCircle(double x, double y, const QString& s, const SurfaceFont& font, Colour colour, double cx,
                      double cy, double radius) override;
    void textInBox(double left, double top, double width, double height, const QString& s,
                   const SurfaceFont& font, Colour colour) override;
    void columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& font, Colour colour,
                         bool turned) override;
    double textHeight(const SurfaceFont& font) const override;
    // The width of `text` in `font`, in twips.
    double textWidth(const QString& text, const SurfaceFont& font) const;

    // The Qt font a Paper surface draws `font` in: its size in twips as pixels.
    static QFont paperFont(const SurfaceFont& font);
    // The height of a line of text in `font` on a screen device, in twips; what a Screen surface says.
    static double screenTextHeight(const SurfaceFont& font, const QPaintDevice* device);

private:
    // Painter units of one twips value (on the screen on a whole pixel), painter units to a twip, and
    // the width of a pen of `penPixels` (screen: whole pixels at the zoom; paper: 600-dpi pixels).
    double unit(double twips) const;
    double scale() const;
    double penWidth(int penPixels) const;
    QFont fontOf(const SurfaceFont& font) const;
    // `ink` centred on `centre` and scaled by `across` and `down` (painter units): drawn, or measured.
    void centredText(QPointF centre, const QString& ink, const QFont& font, Colour colour, double across,
                     double down);
    // Adds a box in painter units to what is measured.
    void addInk(const QRectF& box);

    QPainter& p_;
    Kind kind_;
    std::optional<QRectF>* ink_ = nullptr; // measuring, not drawing
};

} // namespace rupora
