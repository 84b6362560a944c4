#pragma once
// Asking the user which file to write or read.
#include <QString>

namespace rupora {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The path of a PDF file to write, proposed as `suggested`; empty when the user cancels. The path
    // ends in ".pdf".
    virtual QString pdfSavePath(const QString& suggested) = 0;
    // The path of an SGF file to write, proposed as `suggested`; empty when the user cancels. The path
    // ends in ".sgf".
    virtual QString sgfSavePath(const QString& suggested) = 0;
    // The path of an existing SGF file to read; empty when the user cancels.
    virtual QString sgfOpenPath() = 0;
};

} // namespace rupora
