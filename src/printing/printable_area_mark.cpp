/*
 * Keeps a click-through overlay as large as its parent card and draws a dashed rectangle on it.
 * showArea stores the area and shows or hides the widget; the area stays in twips and becomes
 * pixels only at painting, so a resize needs nothing but new geometry.
 */
#include "printing/printable_area_mark.h"

#include <QEvent>
#include <QPainter>

#include "drawing/twips.h"

namespace rupora {

PrintableAreaMark::PrintableAreaMark(QWidget* card) : QWidget(card) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("印字できる範囲"));
    setGeometry(card->rect());
    lower();
    hide();
    // The card is laid out again at every zoom: the mark keeps covering it.
    card->installEventFilter(this);
}

bool PrintableAreaMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // The base result is passed on so that the card still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void PrintableAreaMark::showArea(const std::optional<QRectF>& area, const QString& printerName) {
    area_ = area;
    setGeometry(parentWidget()->rect());
    lower();
    setToolTip(area ? QStringLiteral("点線の内側が、プリンタ「%1」の印字できる範囲です。").arg(printerName)
                    : QString());
    setVisible(area.has_value());
    update();
}

void PrintableAreaMark::paintEvent(QPaintEvent*) {
    if (!area_) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    const QRectF r(PxF(area_->left()), PxF(area_->top()), PxF(area_->width()), PxF(area_->height()));
    // A one-pixel pen is centred on its path: half a pixel inwards keeps the whole line within the
    // area.
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace rupora
