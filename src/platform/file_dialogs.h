#pragma once
// Asking the user where to save a file.
#include <QString>

namespace rupora {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The path of a PDF file to write, proposed as `suggested`; empty when the user cancels. The path
    // ends in ".pdf".
    virtual QString pdfSavePath(const QString& suggested) = 0;
};

} // namespace rupora
