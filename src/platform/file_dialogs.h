#pragma once
// Asking the user which file to write or read.
#include <QString>
#include <QStringList>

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
    // The paths of the existing SGF files to read, one or several chosen at once; empty when the user
    // cancels.
    virtual QStringList sgfOpenPaths() = 0;
    // An existing folder to write files into, `title` naming what is written; empty when the user cancels.
    virtual QString folderPath(const QString& title) = 0;
    // An existing zip file to read; empty when the user cancels.
    virtual QString zipOpenPath() = 0;
};

} // namespace rupora
