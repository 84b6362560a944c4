#pragma once
// Drawing in twips (1440 per inch, 15 per screen pixel). The board, the small boards, the colour
// preview, the game figure and both postcards draw through this interface; the screen, the printer and
// the tests' recorder implement it.
#include <QString>
#include <optional>

#include "drawing/colour.h"

namespace rupora {

struct SurfaceFont {
    QString family; // as the program names it, e.g. "ＭＳ Ｐゴシック" (substituted at start-up)
    double points = 9;
    bool bold = false;
    bool operator==(const SurfaceFont&) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;
    // Everything drawn so far is dropped; the surface shows `background`.
    virtual void clear(Colour background) = 0;
    // The rectangle between two corners, both included, filled without an outline.
    virtual void fillRect(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A line `penPixels` device pixels wide: screen pixels on the screen, pixels of a 600-dpi printer on
    // paper (2.4 twips each), whatever the printer.
    virtual void line(double x1, double y1, double x2, double y2, Colour colour, int penPixels = 1) = 0;
    // A circle with a one-pixel outline; filled when `fill` holds a colour, else transparent inside.
    virtual void circle(double cx, double cy, double radius, Colour outline, std::optional<Colour> fill) = 0;
    // Text whose top-left corner is (x, y), transparent background.
    virtual void text(double x, double y, const QString& text, const SurfaceFont& font, Colour colour) = 0;
    // Height of one line of text in `font`, in twips.
    virtual double textHeight(const SurfaceFont& font) const = 0;

    // A circle whose outline is `penPixels` device pixels wide (as line() counts them), as the printed game
    // figure draws its stones and star points; filled when `fill` holds a colour. A surface that has only
    // one-pixel outlines need not override it: it then draws circle() above.
    virtual void circleWithPen(double cx, double cy, double radius, Colour outline,
                               std::optional<Colour> fill, int penPixels) {
        (void)penPixels;
        circle(cx, cy, radius, outline, fill);
    }

    // Text in the size of `font` with its ink (blanks left out) centred on (cx, cy), kept inside the circle
    // of `radius` there: when the ink's box would reach outside the circle, it is condensed, then made
    // smaller, until it fits. (x, y) is where text() would put it: a surface that cannot measure text draws
    // text() there.
    virtual void textInCircle(double x, double y, const QString& s, const SurfaceFont& font, Colour colour,
                              double cx, double cy, double radius) {
        (void)cx;
        (void)cy;
        (void)radius;
        text(x, y, s, font, colour);
    }

    // Text whose ink (the letters' own outlines, blanks at its ends left out) is centred in the box of
    // `width` × `height` from (left, top): at `font`'s size while the ink fits in the box, else condensed
    // (to 60 % of its width at most), then made smaller until it does. A surface that cannot measure text
    // draws text() at the box's top left.
    virtual void textInBox(double left, double top, double width, double height, const QString& s,
                           const SurfaceFont& font, Colour colour) {
        (void)width;
        (void)height;
        text(left, top, s, font, colour);
    }

    // One character of a column of vertical writing: `ch` centred across the column whose middle is `cx`,
    // in the line whose top is `y` (as text() takes it); when `turned`, a quarter turn to the right about
    // the middle of the em square below `y` (a long vowel mark or a bracket, as vertical writing sets
    // them). A surface that cannot measure text draws text() half an em left of `cx`, unturned.
    virtual void columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& font,
                                 Colour colour, bool turned) {
        (void)turned;
        text(cx - font.points * 10, y, ch, font, colour);
    }

    // Many calls in a row: a surface that sets up for every call (a picture on the screen opens a painter)
    // may keep the set-up until the batch ends. Batches nest; use SurfaceBatch.
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

// Draws through `surface` as one batch for as long as it lives.
class SurfaceBatch {
public:
    explicit SurfaceBatch(Surface& surface) : s_(surface) { s_.beginBatch(); }
    ~SurfaceBatch() { s_.endBatch(); }
    SurfaceBatch(const SurfaceBatch&) = delete;
    SurfaceBatch& operator=(const SurfaceBatch&) = delete;

private:
    Surface& s_;
};

} // namespace rupora
