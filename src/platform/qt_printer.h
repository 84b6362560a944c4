#pragma once
// The printer service on Qt: QPrinter on the system's default printer or the one named (CUPS), or a PDF
// written in memory and saved whole. The page is drawn through a paper PainterSurface on a painter scaled to
// twips.
#include "platform/printer.h"

namespace rupora {

// The height of one line of text on a PDF page, in whole twips (what QtPrinter::lineHeight gives).
double PaperLineHeight(const SurfaceFont& font);
// The width of `text` on a PDF page, in twips (what QtPrinter::textWidth gives).
double PaperTextWidth(const QString& text, const SurfaceFont& font);

class QtPrinter : public Printer {
public:
    bool hasPrinter() const override;
    QString defaultPrinterName() const override;
    QStringList printerNames() const override;
    bool offersPaper(PageKind kind, const QString& printerName = QString()) const override;
    QStringList fontNames() const override;
    double lineHeight(const SurfaceFont& font) const override;
    double textWidth(const QString& text, const SurfaceFont& font) const override;

private:
    PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) override;
    PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) override;
};

} // namespace rupora
