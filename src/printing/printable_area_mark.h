#pragma once
// A card preview's mark of where the printer stops printing: a thin dashed grey line around the part of
// the card the card's printer prints on (its driver's unprintable margins kept off), over the card and under
// its text, taking no clicks. Nothing is shown for a printer that prints the whole card, or none.
#include <QRectF>
#include <QWidget>
#include <optional>

namespace rupora {

class PrintableAreaMark : public QWidget {
    Q_OBJECT
public:
    // Covers `card` (the preview, whose size is the card's in twips) and lies below its other children.
    explicit PrintableAreaMark(QWidget* card);

    // The printable part of the card in twips from its corner, and the printer's name for the tooltip.
    void showArea(const std::optional<QRectF>& area, const QString& printerName);
    const std::optional<QRectF>& area() const { return area_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QRectF> area_;
};

} // namespace rupora
