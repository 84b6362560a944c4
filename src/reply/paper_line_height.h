#pragma once
// The height of one printed line of the reply, in twips: measured once per font and size on a PDF page,
// the way the printer service draws on paper. On Linux a print job goes through the same PDF engine, so
// the printer and a saved PDF use this height, and the preview spaces its lines by it too: what the preview
// shows is what prints.
#include "platform/surface.h"

namespace rupora {

// Whole twips.
double PaperLineHeight(const SurfaceFont& font);

} // namespace rupora
