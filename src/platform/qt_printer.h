#pragma once
// The printer service on Qt: QPrinter on the system's default printer (CUPS), or a PDF written in memory
// and saved whole. The page is drawn through a paper PainterSurface on a painter scaled to twips.
#include "platform/printer.h"

namespace rupora {

class QtPrinter : public Printer {
public:
    bool hasPrinter() const override;
    QString defaultPrinterName() const override;
    QStringList fontNames() const override;

private:
    PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) override;
    PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) override;
};

} // namespace rupora
