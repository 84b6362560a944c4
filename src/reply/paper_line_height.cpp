/*
 * Measures a font's line height on a throwaway PDF page held in memory, so neither a printer nor a
 * file is needed.
 */
#include "reply/paper_line_height.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "platform/painter_surface.h"

namespace rupora {

double PaperLineHeight(const SurfaceFont& font) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    QPainter painter(&pdf);
    // Drawing units become twips, 1440 to the inch: at 1200 dots per inch one twip is 0.833 dots.
    painter.scale(pdf.resolution() / 1440.0, pdf.resolution() / 1440.0);
    const double height = PainterSurface(painter, PainterSurface::Kind::Paper).textHeight(font);
    painter.end();
    return std::round(height);
}

} // namespace rupora
