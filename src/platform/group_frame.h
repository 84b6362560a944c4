#pragma once
// The grey frame with a bold caption that the postcard windows group their controls in.
#include <QGroupBox>

#include "platform/twips.h"
#include "platform/widget_look.h"

namespace rupora {

inline QGroupBox* MakeGroupFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                                 double captionPoints) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceTw(frame, x, y, width, height);
    SetFont(frame, QStringLiteral("ＭＳ Ｐゴシック"), captionPoints, true);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: rgb(224,224,224); border: 1px solid rgb(160,160,160); margin-top: 9px;"
        " background-clip: margin; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 "
        "2px; color: rgb(64,64,64); background-color: rgb(224,224,224); }"));
    return frame;
}

} // namespace rupora
