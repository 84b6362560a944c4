#pragma once
// Where a page saved as PDF goes: the user picks the file in a save dialog. Behind this small interface so
// that tests answer the dialog themselves.
#include <QString>
#include <optional>

class QWidget;

namespace rupora {

class PdfFileChooser {
public:
    virtual ~PdfFileChooser() = default;
    // The file the user chose, starting from `suggested` (a full path); nothing when the dialog was
    // cancelled.
    virtual std::optional<QString> choose(QWidget* parent, const QString& suggested) = 0;
};

// The desktop's save dialog (QFileDialog), asking before a file is replaced.
class QtPdfFileChooser : public PdfFileChooser {
public:
    std::optional<QString> choose(QWidget* parent, const QString& suggested) override;
};

} // namespace rupora
